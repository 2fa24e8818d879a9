/*
 * A check box that keeps its look and its check value together in m_toggle. Mouse, focus and
 * enable calls are handed to CheckLogic along with that state, and DrawControl uses m_toggle.state
 * to choose among the eight looks. A change of the check value by click, key or SetCheck is
 * announced as an accessibility state change.
 */
#include "SarvUI/controls/buttons/CCheckButton.h"
#include <oleacc.h>
#include "ButtonPaint.h"
#include "CheckLogic.h"

namespace SarvUI {

namespace {
// Gap between the glyph and the caption.
const int kCaptionGap = 8;
} // namespace

CCheckButton::CCheckButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled)
    : MControlFont(parent, id, rect, caption, visible, enabled, 1)
{
    QuietWindowMessages(typeid(CCheckButton));
    m_bTabStop = 1;
    m_uVAlignment = ButtonPaint::kVAlignCentre;
    m_nImageCount = ButtonPaint::kCheckLooks;
}

CCheckButton::~CCheckButton() = default;

void CCheckButton::DrawControl(HDC& dc, CRect)
{
    // The caption is centred on the glyph's height beside it.
    ButtonPaint::PaintCheckLooks(*this, dc, m_toggle.state, m_strTitle, Gdiplus::StringAlignmentCenter,
                                 [this](const Gdiplus::Font&, const Gdiplus::StringFormat&, int width, int height) {
        // A 16 x 16 glyph in a 120 x 24 control gives a box at x 24, y 4 that is 96 wide and 16
        // high. PaintCheckLooks moves it along for the other looks.
        return Gdiplus::RectF(static_cast<Gdiplus::REAL>(m_nImageWidth + kCaptionGap),
                              static_cast<Gdiplus::REAL>((height - m_nImageHeight) * 0.5),
                              static_cast<Gdiplus::REAL>(width - m_nImageWidth - kCaptionGap),
                              static_cast<Gdiplus::REAL>(m_nImageHeight));
    });
}

int CCheckButton::SetControlFocus(int focus)
{
    MControlFont::SetControlFocus(focus);
    return CheckLogic::ShowFocus(*this, m_toggle, focus);
}

void CCheckButton::SetControlEnabled(int enabled)
{
    CheckLogic::Enable(*this, m_bEnabled, m_toggle, enabled);
}

int CCheckButton::OnControlMouseMove(UINT, CPoint point)
{
    return CheckLogic::Move(*this, m_toggle, point);
}

int CCheckButton::OnControlLButtonDown(UINT, CPoint point)
{
    return CheckLogic::Down(*this, m_toggle, point);
}

int CCheckButton::OnControlLButtonUp(UINT, CPoint point)
{
    // The callback flips the value and announces it; CheckLogic::Up decides whether the release
    // counts as a click.
    return CheckLogic::Up(*this, m_toggle, point, [this] {
        m_toggle.check = m_toggle.check ? 0 : 1;
        NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE);
    });
}

int CCheckButton::OnControlKeyDown(UINT key, UINT repeat, UINT mods)
{
    // The base class sees the key first, and its result tells TakesKey whether the hot key was
    // hit.
    bool hotKey = MControlFont::OnControlKeyDown(key, repeat, mods) != 0;
    if (!CheckLogic::TakesKey(hotKey, m_toggle, key, mods))
        return 0;
    // Toggling comes before the message, so the message carries the new value.
    SetCheck(m_toggle.check ? 0 : 1);
    SendMessageW(CheckLogic::kCodeKey, 0, m_toggle.check);
    return 1;
}

int CCheckButton::SetCheck(int check)
{
    // A disabled button ignores the call, and the event and repaint follow only when Store reports
    // success. The return value is the check value now in force, not a success flag.
    if (m_bEnabled && CheckLogic::Store(m_toggle, check)) {
        NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE);
        UpdateControl(0);
    }
    return m_toggle.check;
}

int CCheckButton::SetImage(const wchar_t* file, int count)
{
    // Without a manager the record is null, and AdoptSkin then returns 0 and keeps the current
    // skin.
    ImgResInfo* record = m_pManager ? m_pManager->AddImgResInfo(file, count) : nullptr;
    return ButtonPaint::AdoptSkin(m_pImage, m_nImageWidth, m_nImageHeight, m_nImageCount, record, count);
}

int CCheckButton::SetImage(unsigned id, CString type, int count)
{
    ImgResInfo* record = m_pManager ? m_pManager->AddImgResInfo(id, type, count, 1) : nullptr;
    return ButtonPaint::AdoptSkin(m_pImage, m_nImageWidth, m_nImageHeight, m_nImageCount, record, count);
}

DWORD CCheckButton::GetAccessibleState()
{
    return MControlFont::GetAccessibleState() | (m_toggle.check ? STATE_SYSTEM_CHECKED : 0);
}

} // namespace SarvUI
