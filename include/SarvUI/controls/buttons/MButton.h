#pragma once
#include <memory>
#include "../../model/MControlFont.h"

namespace SarvUI {

// Skinned push button. Its skin is a strip of four cells (normal, hover,
// pressed, disabled) that is stretched over the button with a nine-grid
// border; the caption is centred in it. All four looks are rendered once
// into the render cache; a paint copies the cell of the current state.
class SARVUI_API MButton : public MControlFont {
public:
    // Visual states, also the index of the skin and cache cell shown.
    enum State { STATE_NORMAL = 0, STATE_HOVER = 1, STATE_PRESSED = 2, STATE_DISABLED = 3 };

    MButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled);
    ~MButton() override;

    void DrawControl(HDC& dc, CRect paint) override;
    void SetControlEnabled(int enabled) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlKeyDown(UINT key, UINT repeat, UINT mods) override;

    // Nine-grid border in pixels used to stretch a skin cell; no repaint.
    void SetFrameSize(int pixels) { m_nFrameSize = pixels; }
    int GetFrameSize() const { return m_nFrameSize; }
    // Caption box in control coordinates; an empty one means the whole
    // button. No repaint.
    void SetTextRect(CRect rect) { m_rcText = rect; }
    CRect GetTextRect() const { return m_rcText; }
    // Loads an icon strip of `count` cells from the skin folder; the button
    // owns it. 1 on success; 0 (no icon) when the file does not load, and 0
    // with nothing changed for a count below 1.
    int SetIconImage(const wchar_t* file, int count);
    Gdiplus::Image* GetIconImage() const { return m_pIconImage.get(); }
    int GetState() const { return m_nState; }

protected:
    int m_nState;
    int m_nFrameSize;
    std::unique_ptr<Gdiplus::Image> m_pIconImage;
    int m_nIconWidth;             // width of one icon cell
    int m_nIconHeight;
    int m_nIconCount;
    CRect m_rcText;
};

} // namespace SarvUI
