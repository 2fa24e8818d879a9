/*
 * Draws a button with four looks by rendering all of them side by side into a memory DC and
 * copying out the one for the current state. Registration loads one shared skin bitmap and gives
 * the factory a function that builds the control. A mouse move only changes the state and asks for
 * an update; the following paint picks another cell.
 */
#include "BenchButton.h"
#include <gdiplus.h>
#include <memory>
#include "BenchSkin.h"

namespace sarvbench {

namespace {
// One bitmap serves all the buttons. It is a GDI+ object, so it has to be released while GDI+ is
// still running.
std::unique_ptr<Gdiplus::Bitmap>& Skin()
{
    static std::unique_ptr<Gdiplus::Bitmap> skin;
    return skin;
}
} // namespace

void BenchButton::RenderCells(HDC& dc)
{
    const SarvUI::CRect& rc = m_rcControl;
    const int w = rc.Width(), h = rc.Height();
    UpdateMemDC(dc, 4 * w, h);
    if (!m_hMemDC)
        return;
    // The background under the button is copied into each cell first, so translucent skin pixels
    // blend with it and a missing skin still leaves valid cells.
    for (int i = 0; i < 4; ++i)
        ::BitBlt(m_hMemDC, i * w, 0, w, h, dc, rc.left, rc.top, SRCCOPY);
    Gdiplus::Bitmap* skin = Skin().get();
    if (!skin)
        return;
    Gdiplus::Graphics graphics(m_hMemDC);
    for (int i = 0; i < 4; ++i)
        graphics.DrawImage(skin, Gdiplus::Rect(i * w, 0, w, h), i * kSkinCellWidth, 0, kSkinCellWidth,
                           kSkinCellHeight, Gdiplus::UnitPixel);
}

void BenchButton::DrawControl(HDC& dc, SarvUI::CRect)
{
    if (!m_bUpdate)
        RenderCells(dc);
    // The state selects the source offset: state 1 of a button 60 wide is copied from x = 60.
    if (m_hMemDC)
        ::BitBlt(dc, m_rcControl.left, m_rcControl.top, m_rcControl.Width(), m_rcControl.Height(), m_hMemDC,
                 m_nState * m_rcControl.Width(), 0, SRCCOPY);
}

int BenchButton::OnControlMouseMove(UINT, SarvUI::CPoint point)
{
    if (!m_bEnabled)
        return 0;
    // Moving the mouse yields only states 0 and 1. An unchanged state returns early, so moves
    // within the button cause no repaint.
    int state = m_rcControl.PtInRect(point) ? 1 : 0;
    if (state == m_nState)
        return 0;
    m_nState = state;
    UpdateControl(0);
    return 1;
}

void RegisterBenchButton()
{
    // Only a bitmap that loaded is kept; after a failure the holder stays empty and a later
    // registration tries again.
    if (!Skin()) {
        SarvUI::CString path = SarvUI::Manager::GetSkinPath(kButtonSkin);
        std::unique_ptr<Gdiplus::Bitmap> bitmap(new Gdiplus::Bitmap(path.GetString()));
        if (bitmap->GetLastStatus() == Gdiplus::Ok)
            Skin() = std::move(bitmap);
    }
    SarvUI::RegisterControlClass(L"BenchButton",
                                 [](SarvUI::MObject* parent, UINT id, SarvUI::CRect rect, const wchar_t*, int a,
                                    int b) -> SarvUI::MControl* { return new BenchButton(parent, id, rect, a, b); });
}

void ReleaseBenchButtonSkin() { Skin().reset(); }

} // namespace sarvbench
