#include "SarvUI/controls/buttons/CCheckButton.h"
#include "ButtonPaint.h"
#include "CheckLogic.h"

namespace SarvUI {

namespace {
// Gap between the glyph and the caption.
const int kCaptionGap = 8;
} // namespace

CCheckButton::CCheckButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled)
    : MControlFont(parent, id, rect, caption, visible, enabled, 1), m_nState(0), m_nCheck(0), m_bPressedInside(0),
      m_bFocusShown(0)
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
    ButtonPaint::PaintCheckLooks(*this, dc, m_nState, m_strTitle, Gdiplus::StringAlignmentCenter,
                                 [this](const Gdiplus::Font&, const Gdiplus::StringFormat&, int width, int height) {
        return Gdiplus::RectF(static_cast<Gdiplus::REAL>(m_nImageWidth + kCaptionGap),
                              static_cast<Gdiplus::REAL>((height - m_nImageHeight) * 0.5),
                              static_cast<Gdiplus::REAL>(width - m_nImageWidth - kCaptionGap),
                              static_cast<Gdiplus::REAL>(m_nImageHeight));
    });
}

int CCheckButton::SetControlFocus(int focus)
{
    MControlFont::SetControlFocus(focus);
    return CheckLogic::ShowFocus(*this, m_bFocusShown, focus);
}

void CCheckButton::SetControlEnabled(int enabled)
{
    CheckLogic::Enable(*this, m_bEnabled, m_nState, m_nCheck, enabled);
}

int CCheckButton::OnControlMouseMove(UINT, CPoint point)
{
    return CheckLogic::Move(*this, m_nState, m_nCheck, m_bPressedInside, point);
}

int CCheckButton::OnControlLButtonDown(UINT, CPoint point)
{
    return CheckLogic::Down(*this, m_nState, m_nCheck, m_bPressedInside, m_bFocusShown, point);
}

int CCheckButton::OnControlLButtonUp(UINT, CPoint point)
{
    return CheckLogic::Up(*this, m_nState, m_nCheck, m_bPressedInside, point,
                          [this] { m_nCheck = m_nCheck ? 0 : 1; });
}

int CCheckButton::OnControlKeyDown(UINT key, UINT repeat, UINT mods)
{
    bool hotKey = MControlFont::OnControlKeyDown(key, repeat, mods) != 0;
    if (!CheckLogic::TakesKey(hotKey, m_bFocusShown, key, mods))
        return 0;
    SetCheck(m_nCheck ? 0 : 1);
    SendMessageW(CheckLogic::kCodeKey, 0, m_nCheck);
    return 1;
}

int CCheckButton::SetCheck(int check)
{
    if (m_bEnabled && CheckLogic::Store(m_nState, m_nCheck, check))
        UpdateControl(0);
    return m_nCheck;
}

int CCheckButton::SetImage(const wchar_t* file, int count)
{
    ImgResInfo* record = m_pManager ? m_pManager->AddImgResInfo(file, count) : nullptr;
    return ButtonPaint::AdoptSkin(m_pImage, m_nImageWidth, m_nImageHeight, m_nImageCount, record, count);
}

int CCheckButton::SetImage(unsigned id, CString type, int count)
{
    ImgResInfo* record = m_pManager ? m_pManager->AddImgResInfo(id, type, count, 1) : nullptr;
    return ButtonPaint::AdoptSkin(m_pImage, m_nImageWidth, m_nImageHeight, m_nImageCount, record, count);
}

} // namespace SarvUI
