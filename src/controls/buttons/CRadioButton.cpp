#include "SarvUI/controls/buttons/CRadioButton.h"
#include "ButtonGroup.h"
#include "ButtonPaint.h"
#include "PushLogic.h"

namespace SarvUI {

namespace {
const UINT kCodeClick = 2;
const UINT kCodeKeyCheck = 7;
const int kCheckedOffset = 4;
// Gap between the glyph and the caption.
const int kCaptionGap = 8;
// Space kept free to the right of the caption.
const int kRightPadding = 3;
// Captions sit two pixels below their aligned position.
const int kTopOffset = 2;

int LookOf(int pushState, int check) { return pushState + (check ? kCheckedOffset : 0); }

int ChangeLook(MControl& button, int& state, int next)
{
    if (next == state)
        return 0;
    state = next;
    button.UpdateControl(0);
    return 1;
}
} // namespace

CRadioButton::CRadioButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled)
    : MControlFont(parent, id, rect, caption, visible, enabled, 1), m_nState(0), m_nCheck(0), m_bPressedInside(0),
      m_bFocusShown(0)
{
    m_bTabStop = 1;
    m_nImageCount = ButtonPaint::kCheckLooks;
}

CRadioButton::~CRadioButton() = default;

void CRadioButton::DrawControl(HDC& dc, CRect)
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
        auto format = ButtonPaint::MakeFormat(Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear);
        Gdiplus::Size text = MRender::GetTextBounds(*font.Get(), *format, m_strTitle);
        int x0 = m_uAlignment == 1 ? (width - text.Width) / 2 : m_uAlignment == 2 ? width - text.Width : 0;
        int y0 = m_uVAlignment == 4 ? (height - text.Height) / 2 : m_uVAlignment == 8 ? height - text.Height : 0;
        for (int i = 0; i < ButtonPaint::kCheckLooks; ++i) {
            Gdiplus::RectF box(static_cast<Gdiplus::REAL>(i * width + x0 + m_nImageWidth + kCaptionGap),
                               static_cast<Gdiplus::REAL>(y0 + kTopOffset),
                               static_cast<Gdiplus::REAL>(width - m_nImageWidth - x0 - kRightPadding),
                               static_cast<Gdiplus::REAL>(text.Height));
            ButtonPaint::DrawTextBox(graphics, m_strTitle, *font.Get(), box, *format,
                                  ButtonPaint::CheckCaptionColor(i, m_clrText));
        }
    });
}

int CRadioButton::SetControlFocus(int focus)
{
    MControlFont::SetControlFocus(focus);
    if (!m_bVisible || !m_bEnabled)
        return 0;
    m_bFocusShown = focus;
    UpdateControl(1);
    return 1;
}

void CRadioButton::SetControlEnabled(int enabled)
{
    if ((enabled != 0) == (m_bEnabled != 0))
        return;
    m_bEnabled = enabled;
    m_nState = LookOf(enabled ? PushLogic::kNormal : PushLogic::kDisabled, m_nCheck);
    UpdateControl(0);
}

int CRadioButton::OnControlMouseMove(UINT, CPoint point)
{
    if (!m_bEnabled || m_bPressedInside)
        return 0;
    bool inside = m_rcControl.PtInRect(point);
    return ChangeLook(*this, m_nState, LookOf(inside ? PushLogic::kHover : PushLogic::kNormal, m_nCheck));
}

int CRadioButton::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled || !m_rcControl.PtInRect(point))
        return 0;
    m_bPressedInside = 1;
    if (m_nCheck)
        m_bFocusShown = 1;
    return ChangeLook(*this, m_nState, LookOf(PushLogic::kPressed, m_nCheck));
}

int CRadioButton::OnControlLButtonUp(UINT, CPoint point)
{
    int pressed = m_bPressedInside;
    m_bPressedInside = 0;
    if (!m_bEnabled)
        return 0;
    bool inside = m_rcControl.PtInRect(point);
    if (inside && pressed) {
        m_nCheck = 1;
        ResetGroupCheck();
        SendMessageW(kCodeClick, 0, 0);
        // Disabled by the parent in answer to the click: keep that look.
        if (!m_bEnabled)
            return 1;
    }
    return ChangeLook(*this, m_nState, LookOf(inside ? PushLogic::kHover : PushLogic::kNormal, m_nCheck));
}

int CRadioButton::OnControlKeyDown(UINT key, UINT repeat, UINT mods)
{
    bool hotKey = MControlFont::OnControlKeyDown(key, repeat, mods) != 0;
    bool space = m_bFocusShown && key == VK_SPACE && mods == 0;
    if (!hotKey && !space)
        return 0;
    if (m_bEnabled) {
        int wasChecked = m_nCheck;
        m_nCheck = 1;
        m_nState = LookOf(PushLogic::kNormal, 1);
        if (!wasChecked) {
            ResetGroupCheck();
            UpdateControl(0);
        }
    }
    SendMessageW(kCodeKeyCheck, 0, m_nCheck);
    return 1;
}

int CRadioButton::SetCheck(int check)
{
    if (!m_bEnabled)
        return m_nCheck;
    bool changed = check != m_nCheck;
    m_nCheck = check;
    m_nState = LookOf(PushLogic::kNormal, check);
    if (changed) {
        ResetGroupCheck();
        UpdateControl(0);
    }
    return m_nCheck;
}

void CRadioButton::SetControlCheck(int check)
{
    m_nCheck = check;
    // A disabled button keeps its disabled look.
    m_nState = LookOf(m_bEnabled ? PushLogic::kNormal : PushLogic::kDisabled, check);
    UpdateControl(0);
}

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

int CRadioButton::SetImage(const wchar_t* file, int count)
{
    if (!m_pManager)
        return 0;
    ImgResInfo* record = m_pManager->AddImgResInfo(file, count);
    if (!record)
        return 0;
    ButtonPaint::AdoptSkin(m_pImage, m_nImageWidth, m_nImageHeight, m_nImageCount, *record, count);
    return 1;
}

int CRadioButton::SetImage(unsigned id, CString type, int count)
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
