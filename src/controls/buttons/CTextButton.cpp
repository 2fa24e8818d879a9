#include "SarvUI/controls/buttons/CTextButton.h"
#include "ButtonPaint.h"
#include "PushLogic.h"

namespace SarvUI {

namespace {
const int kLooks = 4;
const int kPressedLook = 2;
// Space kept free to the right of the caption when aligning it.
const int kRightPadding = 6;
// Captions sit two pixels below their aligned position.
const int kTopOffset = 2;
} // namespace

CTextButton::CTextButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled)
    : MControlFont(parent, id, rect, caption, visible, enabled, 1), m_clrHover(0xFEFEDB00),
      m_clrPressed(0xFEA0A0A0), m_clrDisabled(0xFE808080), m_nState(PushLogic::kNormal)
{
    SetTextColor(Gdiplus::Color(0xFECCCCCC));
}

CTextButton::~CTextButton() = default;

void CTextButton::SetTextButtonColor(Gdiplus::Color normal, Gdiplus::Color hover, Gdiplus::Color pressed,
                                     Gdiplus::Color disabled)
{
    SetTextColor(normal);
    m_clrHover = hover;
    m_clrPressed = pressed;
    m_clrDisabled = disabled;
}

void CTextButton::DrawControl(HDC& dc, CRect)
{
    ButtonPaint::PaintCells(*this, dc, kLooks, m_nState, [this](Gdiplus::Graphics& graphics, int width, int height) {
        ButtonPaint::ControlFont font(*this);
        if (!font.Get() || m_strTitle.IsEmpty())
            return;
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
        auto format = ButtonPaint::MakeFormat(Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear);
        Gdiplus::Size text = MRender::GetTextBounds(*font.Get(), *format, m_strTitle);
        int d = width - text.Width - kRightPadding;
        int x0 = m_uAlignment == 1 ? d / 2 : m_uAlignment == 2 ? d : 0;
        int e = height - text.Height;
        int y0 = m_uVAlignment == 4 ? e / 2 : m_uVAlignment == 8 ? e : 0;
        const Gdiplus::Color colors[kLooks] = {m_clrText, m_clrHover, m_clrPressed, m_clrDisabled};
        for (int i = 0; i < kLooks; ++i) {
            int p = i == kPressedLook ? 1 : 0;
            Gdiplus::RectF box(static_cast<Gdiplus::REAL>(i * width + x0 + p),
                               static_cast<Gdiplus::REAL>(y0 + p + kTopOffset),
                               static_cast<Gdiplus::REAL>(width - x0), static_cast<Gdiplus::REAL>(text.Height));
            ButtonPaint::DrawTextBox(graphics, m_strTitle, *font.Get(), box, *format, colors[i]);
        }
    });
}

void CTextButton::SetControlEnabled(int enabled)
{
    if ((enabled != 0) == (m_bEnabled != 0))
        return;
    m_bEnabled = enabled;
    PushLogic::Enable(*this, m_nState, enabled);
}

int CTextButton::OnControlMouseMove(UINT, CPoint point)
{
    return PushLogic::Move(*this, m_nState, point, PushLogic::kKeepCursor);
}

int CTextButton::OnControlLButtonDown(UINT, CPoint point)
{
    return PushLogic::Down(*this, m_nState, point, PushLogic::kKeepCursor);
}

int CTextButton::OnControlLButtonUp(UINT, CPoint point)
{
    return PushLogic::Up(*this, m_nState, point, PushLogic::kClickThenRepaint);
}

} // namespace SarvUI
