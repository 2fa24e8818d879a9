#include "SarvUI/controls/buttons/CCheckButton.h"
#include "ButtonPaint.h"
#include "PushLogic.h"

namespace SarvUI {

namespace {
const UINT kCodeClick = 2;
const UINT kCodeKeyToggle = 7;
const int kCheckedOffset = 4;
// Gap between the glyph and the caption.
const int kCaptionGap = 8;
} // namespace

CCheckButton::CCheckButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled)
    : MControlFont(parent, id, rect, caption, visible, enabled, 1), m_nState(0), m_nCheck(0), m_bPressedInside(0),
      m_bFocusShown(0)
{
    m_bTabStop = 1;
    m_uVAlignment = 4;
    m_nImageCount = ButtonPaint::kCheckLooks;
}

CCheckButton::~CCheckButton() = default;

namespace {
// The look of a push state for the check: checked looks follow the four unchecked ones.
int LookOf(int pushState, int check) { return pushState + (check ? kCheckedOffset : 0); }

// Stores the new look; repaints from the cache and answers 1 when it differs.
int ChangeLook(MControl& button, int& state, int next)
{
    if (next == state)
        return 0;
    state = next;
    button.UpdateControl(0);
    return 1;
}
} // namespace

void CCheckButton::DrawControl(HDC& dc, CRect)
{
    ButtonPaint::PaintCells(*this, dc, ButtonPaint::kCheckLooks, m_nState,
                            [this](Gdiplus::Graphics& graphics, int width, int height) {
        ButtonPaint::DrawGlyphCells(graphics, *this, width, height);
        if (m_strTitle.IsEmpty())
            return;
        ButtonPaint::ControlFont font(*this);
        if (!font.Get())
            return;
        graphics.SetTextRenderingHint(m_nTextHint);
        auto format = ButtonPaint::MakeFormat(Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentCenter);
        for (int i = 0; i < ButtonPaint::kCheckLooks; ++i) {
            Gdiplus::RectF box(static_cast<Gdiplus::REAL>(i * width + m_nImageWidth + kCaptionGap),
                               static_cast<Gdiplus::REAL>((height - m_nImageHeight) * 0.5),
                               static_cast<Gdiplus::REAL>(width - m_nImageWidth - kCaptionGap),
                               static_cast<Gdiplus::REAL>(m_nImageHeight));
            ButtonPaint::DrawTextBox(graphics, m_strTitle, *font.Get(), box, *format,
                                  ButtonPaint::CheckCaptionColor(i, m_clrText));
        }
    });
}

int CCheckButton::SetControlFocus(int focus)
{
    MControlFont::SetControlFocus(focus);
    if (!m_bVisible || !m_bEnabled)
        return 0;
    m_bFocusShown = focus;
    UpdateControl(1);
    return 1;
}

void CCheckButton::SetControlEnabled(int enabled)
{
    if ((enabled != 0) == (m_bEnabled != 0))
        return;
    m_bEnabled = enabled;
    m_nState = LookOf(enabled ? PushLogic::kNormal : PushLogic::kDisabled, m_nCheck);
    UpdateControl(0);
}

int CCheckButton::OnControlMouseMove(UINT, CPoint point)
{
    if (!m_bEnabled || m_bPressedInside)
        return 0;
    bool inside = m_rcControl.PtInRect(point);
    return ChangeLook(*this, m_nState, LookOf(inside ? PushLogic::kHover : PushLogic::kNormal, m_nCheck));
}

int CCheckButton::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled || !m_rcControl.PtInRect(point))
        return 0;
    m_bPressedInside = 1;
    if (m_nCheck)
        m_bFocusShown = 1;
    return ChangeLook(*this, m_nState, LookOf(PushLogic::kPressed, m_nCheck));
}

int CCheckButton::OnControlLButtonUp(UINT, CPoint point)
{
    int pressed = m_bPressedInside;
    m_bPressedInside = 0;
    if (!m_bEnabled)
        return 0;
    bool inside = m_rcControl.PtInRect(point);
    if (inside && pressed) {
        m_nCheck = m_nCheck ? 0 : 1;
        SendMessageW(kCodeClick, 0, 0);
        // Disabled by the parent in answer to the click: keep that look.
        if (!m_bEnabled)
            return 1;
    }
    return ChangeLook(*this, m_nState, LookOf(inside ? PushLogic::kHover : PushLogic::kNormal, m_nCheck));
}

int CCheckButton::OnControlKeyDown(UINT key, UINT repeat, UINT mods)
{
    bool hotKey = MControlFont::OnControlKeyDown(key, repeat, mods) != 0;
    bool space = m_bFocusShown && key == VK_SPACE && mods == 0;
    if (!hotKey && !space)
        return 0;
    SetCheck(m_nCheck ? 0 : 1);
    SendMessageW(kCodeKeyToggle, 0, m_nCheck);
    return 1;
}

int CCheckButton::SetCheck(int check)
{
    if (!m_bEnabled)
        return m_nCheck;
    bool changed = check != m_nCheck;
    m_nCheck = check;
    m_nState = LookOf(PushLogic::kNormal, check);
    if (changed)
        UpdateControl(0);
    return m_nCheck;
}

int CCheckButton::SetImage(const wchar_t* file, int count)
{
    if (!m_pManager)
        return 0;
    ImgResInfo* record = m_pManager->AddImgResInfo(file, count);
    if (!record)
        return 0;
    ButtonPaint::AdoptSkin(m_pImage, m_nImageWidth, m_nImageHeight, m_nImageCount, *record, count);
    return 1;
}

int CCheckButton::SetImage(unsigned id, CString type, int count)
{
    if (!m_pManager)
        return 0;
    ImgResInfo* record = m_pManager->AddImgResInfo(id, type, count, 1);
    if (!record)
        return 0;
    ButtonPaint::AdoptSkin(m_pImage, m_nImageWidth, m_nImageHeight, m_nImageCount, *record, count);
    return 1;
}

} // namespace SarvUI
