/*
 * Draws a caption without a skin, in one of four colours chosen by the look. DrawControl paints
 * the looks side by side and m_nState selects the one shown. Enabling and the mouse handlers pass
 * m_nState on to PushLogic and return its result, so the class keeps no check and no press flag of
 * its own.
 */
#include "SarvUI/controls/buttons/CTextButton.h"
#include "ButtonPaint.h"
#include "PushLogic.h"

namespace SarvUI {

namespace {
// Space kept free to the right of the caption when aligning it.
const int kRightPadding = 6;
// Captions sit two pixels below their aligned position.
const int kTopOffset = 2;
} // namespace

CTextButton::CTextButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled)
    : MControlFont(parent, id, rect, caption, visible, enabled, 1), m_clrHover(0xFEFEDB00),
      m_clrPressed(0xFEA0A0A0), m_clrDisabled(0xFE808080), m_nState(PushLogic::kNormal)
{
    QuietWindowMessages(typeid(CTextButton));
    SetTextColor(Gdiplus::Color(0xFECCCCCC));
}

CTextButton::~CTextButton() = default;

// The normal colour goes to the base class as its text colour; the other three are kept here.
// DrawControl brings them together again.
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
    ButtonPaint::PaintCells(*this, dc, ButtonPaint::kPushLooks, m_nState,
                            [this](Gdiplus::Graphics& graphics, int width, int height) {
        ButtonPaint::ControlFont font(*this);
        if (!font.Get() || m_strTitle.IsEmpty())
            return;
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
        auto format = ButtonPaint::MakeFormat(Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear);
        // Measured once for all looks, so the caption keeps its place from one look to the next.
        // With a cell 100 wide and text 54 wide, 100 - 54 - 6 = 40 pixels are left for the
        // alignment to share out.
        Gdiplus::Size text = MRender::GetTextBounds(*font.Get(), *format, m_strTitle);
        int x0 = ButtonPaint::HorizontalOffset(m_uAlignment, width - text.Width - kRightPadding);
        int y0 = ButtonPaint::VerticalOffset(m_uVAlignment, height - text.Height);
        // The order must follow the look numbers in PushLogic, because the loop uses the same
        // index for the cell and the colour.
        const Gdiplus::Color colors[ButtonPaint::kPushLooks] = {m_clrText, m_clrHover, m_clrPressed, m_clrDisabled};
        for (int i = 0; i < ButtonPaint::kPushLooks; ++i) {
            // The pressed caption moves 1 pixel right and down.
            int p = i == PushLogic::kPressed ? 1 : 0;
            Gdiplus::RectF box(static_cast<Gdiplus::REAL>(i * width + x0 + p),
                               static_cast<Gdiplus::REAL>(y0 + p + kTopOffset),
                               static_cast<Gdiplus::REAL>(width - x0), static_cast<Gdiplus::REAL>(text.Height));
            ButtonPaint::DrawTextBox(graphics, m_strTitle, *font.Get(), box, *format, colors[i]);
        }
    });
}

void CTextButton::SetControlEnabled(int enabled)
{
    PushLogic::Enable(*this, m_bEnabled, m_nState, enabled);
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
