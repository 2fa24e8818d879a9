#pragma once
#include <memory>
#include "../model/MControlFont.h"

namespace SarvUI {

class AlphaSprite;

// Colour field in the HSL model: a hue-lightness field (hue across,
// lightness down) with a saturation bar beside it. A press in the field
// picks hue and lightness, a press in the bar saturation; the colour is
// reported to the parent with code 27. Colours are COLORREF (0x00BBGGRR).
class SARVUI_API MPalette : public MControlFont {
public:
    MPalette(MObject* parent, UINT id, CRect rect, int visible);
    ~MPalette() override;

    void InitControl(PaintManager* manager) override;
    void DrawControl(HDC& dc, CRect paint) override;
    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override;
    void SetControlRect(CRect rect) override;
    void SetControlEnabled(int enabled) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlScroll(int kind, UINT down, CPoint point) override;
    // The selected colour as "#RRGGBB"; empty before set-up.
    CString GetAccessibleValue() override;

    // The colour of the current hue, saturation and lightness.
    unsigned long GetSelectColor();
    // Takes hue, saturation and lightness from the colour, moves the marker
    // and repaints; no notification. Does nothing before set-up.
    void SetSelectColor(unsigned long color);
    // The saturation arrow beside the bar: a strip of four frames from the
    // skin folder, of which the first is drawn. Answers 0; a file that does
    // not load leaves no arrow.
    int SetThumbImage(const wchar_t* file);
    // Height of the field and the bar in pixels. Does nothing before set-up
    // or for a height below 1.
    void SetPalletHeight(int height);
    int GetPalletHeight() const { return m_nPalletHeight; }

    int GetHue() const { return m_nHue; }
    int GetSaturation() const { return m_nSaturation; }
    int GetLightness() const { return m_nLightness; }
    CPoint GetMarker() const { return m_ptMarker; }
    CRect GetFieldRect() const { return m_rcField; }
    CRect GetBarRect() const { return m_rcBar; }
    unsigned long GetLastReportedColor() const { return m_clrLast; }
    int IsSetUp() const { return m_pPixels != nullptr; }

    // The colour conversions of the field, in single precision. h, s and l
    // run from 0 to 1; the result is a COLORREF.
    static unsigned long HslToRgb(float h, float s, float l);
    static void RgbToHsl(unsigned long color, float& h, float& s, float& l);

private:
    void UpdatePaletteData();
    void UpdateBarData();
    void PlaceMarker();
    // Hue and lightness from a point of the field (the marker).
    void TakeFieldPoint(CPoint point);
    void TakeBarPoint(CPoint point);
    bool FieldUsable() const;
    // What a drag step shows again: the marker ring, and the bar's column
    // with its arrow.
    CRect MarkerBox() const;
    CRect ArrowColumn() const;
    bool BarUsable() const;
    // Brings the gradients, at the control's size, up to date in the layer
    // cache: the field stretched from the source, the bar computed row by row.
    void RenderLayers();
    void RenderBar();
    void ReleaseSource();
    void ReleaseLayers();

    CRect m_rcField;
    CRect m_rcBar;
    int m_nHue;
    int m_nSaturation;
    int m_nLightness;
    int m_nPalletHeight;
    int m_nBarWidth;
    CPoint m_ptMarker;
    unsigned long m_clrLast;
    int m_bDragField;
    int m_bDragBar;
    // The field's gradient: a 32-bit top-down DIB section, hue in columns
    // 0..359, lightness in rows 0..199.
    HDC m_hSourceDC;
    HBITMAP m_hSourceBitmap;
    HGDIOBJ m_hSourceOld;
    BITMAP m_bmSource;
    unsigned char* m_pPixels; // the DIB section's bits, owned by the bitmap
    // The gradients at the control's size (a DIB section of the control's
    // width and the palette height), redone only when the size or the bar
    // changes, so that a marker move costs a few copies.
    HDC m_hLayerDC;
    HBITMAP m_hLayerBitmap;
    HGDIOBJ m_hLayerOld;
    unsigned char* m_pLayerPixels;
    CSize m_szLayer;
    int m_bFieldStale;
    int m_bBarStale;
    std::unique_ptr<Gdiplus::Image> m_pThumb;
    int m_nThumbWidth;
    int m_nThumbHeight;
    // The marker ring and the first frame of the thumb, ready to blend.
    std::unique_ptr<AlphaSprite> m_pMarkerSprite;
    std::unique_ptr<AlphaSprite> m_pThumbSprite;
};

} // namespace SarvUI
