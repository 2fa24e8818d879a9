#pragma once
#include <algorithm>
#include <windows.h>
// GDI+ headers expect min and max to be visible in their namespace.
namespace Gdiplus { using std::min; using std::max; }
#include <gdiplus.h>
#include "../../model/MControl.h"

namespace SarvUI {

// A coloured rectangle: translucent with a top-to-bottom fade, or opaque
// with an optional one-pixel frame. Sends no notifications.
class SARVUI_API CArea : public MControl {
public:
    CArea(MObject* parent, unsigned id, CRect rect, int visible, int enabled);
    const wchar_t* GetClassNameW() const override { return L"CArea"; }

    void DrawControl(HDC& dc, CRect paint) override;

    // Transparency percentages (0 opaque, 100 invisible) of the top and the
    // bottom row, and the fill colour; repaints.
    void SetTransparent(int startPercent, int endPercent, COLORREF fill);
    // The frame is drawn only while both percentages are 0; repaints.
    void SetFrame(int on, Gdiplus::Color frame, int unused);

    int GetStartTransparent() const { return m_nStartTransparent; }
    int GetEndTransparent() const { return m_nEndTransparent; }
    COLORREF GetFillColor() const { return m_clrFill; }
    int IsFrameOn() const { return m_bFrame; }
    DWORD GetFrameColor() const { return m_clrFrame; }

protected:
    friend struct AreaStyle; // the style setters and fills shared by the area controls

    int m_nFadeDirection; // always 1: vertical
    int m_nStartTransparent;
    int m_nEndTransparent;
    COLORREF m_clrFill;
    int m_bFrame;
    DWORD m_clrFrame; // ARGB
};

} // namespace SarvUI
