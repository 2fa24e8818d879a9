/*
 * Draws a glyph with a caption and lets one radio button be checked among those of a parent that
 * share a group string. m_toggle holds the check and the look; CheckLogic works on it for focus,
 * enabling and the mouse, and ButtonPaint does the drawing. A click or a key sets the check but
 * does not clear it. Clearing comes from the setters, or from ResetGroupCheck, which calls
 * SetControlCheck(0) on the siblings.
 */
#include "SarvUI/controls/buttons/CRadioButton.h"
#include <oleacc.h>
#include "ButtonGroup.h"
#include "ButtonPaint.h"
#include "CheckLogic.h"

namespace SarvUI {

namespace {
// Gap between the glyph and the caption.
const int kCaptionGap = 8;
// Space kept free to the right of the caption.
const int kRightPadding = 3;
// Captions sit two pixels below their aligned position.
const int kTopOffset = 2;
} // namespace

CRadioButton::CRadioButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled)
    : MControlFont(parent, id, rect, caption, visible, enabled, 1)
{
    QuietWindowMessages(typeid(CRadioButton));
    m_bTabStop = 1;
    m_nImageCount = ButtonPaint::kCheckLooks;
}

CRadioButton::~CRadioButton() = default;

void CRadioButton::DrawControl(HDC& dc, CRect)
{
    // The caption is placed by its measured size and the control's alignment.
    ButtonPaint::PaintCheckLooks(*this, dc, m_toggle.state, m_strTitle, Gdiplus::StringAlignmentNear,
                                 [this](const Gdiplus::Font& font, const Gdiplus::StringFormat& format, int width,
                                        int height) {
        // The caption is measured first because the alignment offsets are worked out from the
        // space it leaves. With an offset of 0 and a glyph 16 wide, the text starts at 0 + 16 + 8
        // = 24.
        Gdiplus::Size text = MRender::GetTextBounds(font, format, m_strTitle);
        int x0 = ButtonPaint::HorizontalOffset(m_uAlignment, width - text.Width);
        int y0 = ButtonPaint::VerticalOffset(m_uVAlignment, height - text.Height);
        return Gdiplus::RectF(static_cast<Gdiplus::REAL>(x0 + m_nImageWidth + kCaptionGap),
                              static_cast<Gdiplus::REAL>(y0 + kTopOffset),
                              static_cast<Gdiplus::REAL>(width - m_nImageWidth - x0 - kRightPadding),
                              static_cast<Gdiplus::REAL>(text.Height));
    });
}

int CRadioButton::SetControlFocus(int focus)
{
    MControlFont::SetControlFocus(focus);
    return CheckLogic::ShowFocus(*this, m_toggle, focus);
}

void CRadioButton::SetControlEnabled(int enabled)
{
    CheckLogic::Enable(*this, m_bEnabled, m_toggle, enabled);
}

int CRadioButton::OnControlMouseMove(UINT, CPoint point)
{
    return CheckLogic::Move(*this, m_toggle, point);
}

int CRadioButton::OnControlLButtonDown(UINT, CPoint point)
{
    return CheckLogic::Down(*this, m_toggle, point);
}

int CRadioButton::OnControlLButtonUp(UINT, CPoint point)
{
    // The lambda is the part special to a radio button; CheckLogic::Up decides whether it runs. A
    // click on a button already checked clears the siblings again but raises no accessibility
    // event.
    return CheckLogic::Up(*this, m_toggle, point, [this] {
        const int wasChecked = m_toggle.check;
        m_toggle.check = 1;
        ResetGroupCheck();
        if (!wasChecked)
            NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE);
    });
}

// The base class sees the key first, and its answer goes into TakesKey. When the button is already
// checked, an accepted key still sends kCodeKey, but no sibling is cleared and nothing is
// repainted.
int CRadioButton::OnControlKeyDown(UINT key, UINT repeat, UINT mods)
{
    bool hotKey = MControlFont::OnControlKeyDown(key, repeat, mods) != 0;
    if (!CheckLogic::TakesKey(hotKey, m_toggle, key, mods))
        return 0;
    if (m_bEnabled) {
        int wasChecked = m_toggle.check;
        m_toggle.check = 1;
        m_toggle.state = CheckLogic::LookOf(PushLogic::kNormal, 1);
        if (!wasChecked) {
            ResetGroupCheck();
            NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE);
            UpdateControl(0);
        }
    }
    SendMessageW(CheckLogic::kCodeKey, 0, m_toggle.check);
    return 1;
}

// The enabled test stands before Store, so a disabled button stores nothing and returns the check
// it had.
int CRadioButton::SetCheck(int check)
{
    if (m_bEnabled && CheckLogic::Store(m_toggle, check)) {
        ResetGroupCheck();
        NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE);
        UpdateControl(0);
    }
    return m_toggle.check;
}

// ResetGroupCheck calls this on the siblings, so it must not clear the group itself: the clearing
// would come back and uncheck the button that started it. It also works on a disabled button and
// repaints each time.
void CRadioButton::SetControlCheck(int check)
{
    const bool changed = (check != 0) != (m_toggle.check != 0);
    m_toggle.check = check;
    if (changed)
        NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE);
    // A disabled button keeps its disabled look.
    m_toggle.state = CheckLogic::LookOf(m_bEnabled ? PushLogic::kNormal : PushLogic::kDisabled, check);
    UpdateControl(0);
}

// Clears siblings of the same class and group string, hidden and disabled ones too; two empty
// strings match. Returns 0 without a parent, otherwise 1 even if no sibling matched.
int CRadioButton::ResetGroupCheck()
{
    ButtonGroup group(*this);
    if (!m_pParent)
        return 0;
    const wchar_t* cls = GetClassNameW();
    for (MControl* sibling : group.Copy()) {
        // Clearing a sibling repaints it, which calls out to the parent; a
        // sibling taken out of the list meanwhile is left alone.
        if (sibling == this || !group.StillThere(sibling) || sibling->IsRemoved() || !sibling->IsClass(cls))
            continue;
        CRadioButton* radio = dynamic_cast<CRadioButton*>(sibling);
        if (radio && radio->m_strGroup == m_strGroup)
            radio->SetControlCheck(0);
    }
    return 1;
}

// Without a manager the record is null; AdoptSkin is still called and supplies the result.
int CRadioButton::SetImage(const wchar_t* file, int count)
{
    ImgResInfo* record = m_pManager ? m_pManager->AddImgResInfo(file, count) : nullptr;
    return ButtonPaint::AdoptSkin(m_pImage, m_nImageWidth, m_nImageHeight, m_nImageCount, record, count);
}

int CRadioButton::SetImage(unsigned id, CString type, int count)
{
    ImgResInfo* record = m_pManager ? m_pManager->AddImgResInfo(id, type, count, 1) : nullptr;
    return ButtonPaint::AdoptSkin(m_pImage, m_nImageWidth, m_nImageHeight, m_nImageCount, record, count);
}

DWORD CRadioButton::GetAccessibleState()
{
    return MControlFont::GetAccessibleState() | (m_toggle.check ? STATE_SYSTEM_CHECKED : 0);
}

} // namespace SarvUI
