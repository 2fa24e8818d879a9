#pragma once
#include "../../model/MControlFont.h"

namespace SarvUI {

// A horizontal slider: a two-row track skin (upper row the filled part,
// lower row the rest), a four-cell thumb and an optional value label.
// Dragging or clicking sends code 8 with the new value while it changes,
// the release sends code 2, and so does a wheel notch that changed the value.
class SARVUI_API MSlider : public MControlFont {
public:
    MSlider(MObject* parent, unsigned id, CRect rect, int visible, int enabled);
    ~MSlider() override;
    const wchar_t* GetClassNameW() const override { return L"MSlider"; }

    void DrawControl(HDC& dc, CRect paint) override;
    void SetControlRect(CRect rect) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlScroll(int kind, UINT down, CPoint point) override;
    // The track skin from the host's cache; 1, or 0 without host or image.
    int SetImage(const wchar_t* file, int count) override;

    // The thumb strip (four cells) from the host's cache; its cell size
    // becomes the thumb's size. 1, or 0 without host or image.
    int SetThumbImage(const wchar_t* file);
    // Above the maximum stores the maximum, below the minimum changes
    // nothing; moves the thumb and repaints. No notification. Returns the value.
    int SetProgress(int value);
    int GetProgress() const { return m_nValue; }
    // Range ends; no repaint, the thumb stays where it is.
    void SetMaxProgress(int maximum) { m_nMax = maximum; }
    int GetMaxProgress() const { return m_nMax; }
    void SetMinProgress(int minimum) { m_nMin = minimum; }
    int GetMinProgress() const { return m_nMin; }
    void SetShowText(int show) { m_bShowText = show; }
    void SetScale(int scale) { m_nScale = scale; }
    int GetScale() const { return m_nScale; }
    // The value under a point of the window, stored with code 8 when it
    // changed. Returns the value.
    int MoveThumbPos(CPoint point);

    CRect GetThumbRect() const { return m_rcThumb; }
    int GetThumbState() const { return m_nThumbState; }
    CString GetLabelText() const;
    // The value, as text.
    CString GetAccessibleValue() override;

protected:
    // Thumb offset from the control's left edge for a value, 0 ... track.
    int ThumbOffset(int value) const;
    int TrackLength() const;
    void PlaceThumb();
    int ChangeThumbState(int state);
    void RenderSlider(HDC cache, int width, int height);

    int m_nThumbState;
    int m_nValue;
    int m_nMin;
    int m_nMax;
    int m_nThumbWidth;
    int m_nThumbHeight;
    int m_nScale;
    CRect m_rcThumb;
    int m_bShowText;
    Gdiplus::Image* m_pThumbImage; // borrowed from the host's cache
    int m_nThumbCellWidth;
    int m_nThumbImageHeight;
};

} // namespace SarvUI
