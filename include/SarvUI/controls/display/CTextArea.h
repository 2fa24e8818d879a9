#pragma once
#include "../../model/MControlFont.h"

namespace SarvUI {

// An opaque coloured rectangle with an optional frame and its title
// centred in it. The transparency percentages are kept but not applied.
class SARVUI_API CTextArea : public MControlFont {
public:
    CTextArea(MObject* parent, unsigned id, CRect rect, const wchar_t* text, int visible, int enabled);
    const wchar_t* GetClassNameW() const override { return L"CTextArea"; }

    void DrawControl(HDC& dc, CRect paint) override;

    void SetTransparent(int startPercent, int endPercent, COLORREF fill);
    void SetFrame(int on, Gdiplus::Color frame, int unused);

    int GetStartTransparent() const { return m_nStartTransparent; }
    int GetEndTransparent() const { return m_nEndTransparent; }
    COLORREF GetFillColor() const { return m_clrFill; }
    int IsFrameOn() const { return m_bFrame; }
    DWORD GetFrameColor() const { return m_clrFrame; }

protected:
    friend struct AreaStyle; // the style setters and fills shared by the area controls

    void DrawTitle(HDC dc, int width, int height);

    int m_nFadeDirection; // always 1: vertical
    int m_nStartTransparent;
    int m_nEndTransparent;
    COLORREF m_clrFill;
    int m_bFrame;
    DWORD m_clrFrame; // ARGB
};

} // namespace SarvUI
