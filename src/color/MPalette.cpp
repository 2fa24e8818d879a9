/*
 * Lets the user choose a colour from a field of hue across and lightness down, plus a bar for
 * saturation. InitControl builds the field's source pixels once; RenderLayers stretches them and
 * the bar into a layer bitmap when a stale flag is set, and DrawControl copies that layer to the
 * cache and adds the marker and arrow. The selection is held as whole steps in m_nHue,
 * m_nSaturation and m_nLightness, from which GetSelectColor computes the colour. A non-null
 * m_pPixels means the source is ready, and much of the class does nothing before that. m_clrLast
 * is the colour that new ones are compared with before a message is sent.
 */
#include "SarvUI/color/MPalette.h"
#include "model/AccessibleColour.h"
#include <algorithm>
#include "SarvUI/render/MRender.h"
#include "SarvUI/runtime/Manager.h"
#include "AlphaSprite.h"

namespace SarvUI {

namespace {

const int kFieldColumns = 360;   // one column per degree of hue
const int kGradientRows = 200;   // lightness (field) or saturation (bar) in 1/200 steps
const int kFieldFirstRow = 20;   // the field shows lightness 20/200 and up
const int kSourceWidth = 400;
const int kDefaultHue = 180;
const int kDefaultSaturation = 200;
const int kDefaultLightness = 120;
const int kDefaultHeight = 150;
const int kDefaultBarWidth = 16;
const int kFieldGap = 22;        // between the field and the bar's gradient, thumb column included
const int kBarColumnWidth = 16;  // the thumb column right of the gradient
const int kMinLightness = 20;
const int kMaxValue = 200;
const int kThumbFrames = 4;
const UINT kCodeColour = 27;
const Gdiplus::ARGB kMarkerLight = 0xFEFFFFFF;
const Gdiplus::ARGB kMarkerShade = 0xFE808080;
const unsigned long kDisabledVeil = 0x0A808080;

// Gives one colour channel for a position t on the hue circle, where 1 is a full turn. The value
// climbs from p to q in the first sixth, stays at q until one half, falls back until two thirds
// and then stays at p. With p 0 and q 1, t = 1/12 gives 0.5. Callers pass t up to a third outside
// 0 to 1, so a single wrap is enough.
float Channel(float p, float q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (6.0f * t < 1.0f)
        return p + (q - p) * 6.0f * t;
    if (2.0f * t < 1.0f)
        return q;
    if (3.0f * t < 2.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

unsigned long Byte(float c)
{
    // The fraction is dropped, so 0.5 becomes 127. The limits catch float rounding that lands just
    // outside 0 to 1.
    const int v = static_cast<int>(c * 255.0f);
    return static_cast<unsigned long>(std::max(0, std::min(255, v)));
}

int Clamp(int v, int low, int high) { return std::max(low, std::min(high, v)); }

// Writes a colour into a 32-bit pixel (blue, green, red, unused); black is
// stored as red 1 so that no pixel of a gradient is all zero.
void PutPixel(unsigned char* pixel, unsigned long color)
{
    unsigned char red = static_cast<unsigned char>(color & 0xFF);
    const unsigned char green = static_cast<unsigned char>((color >> 8) & 0xFF);
    const unsigned char blue = static_cast<unsigned char>((color >> 16) & 0xFF);
    if (!red && !green && !blue)
        red = 1;
    pixel[0] = blue;
    pixel[1] = green;
    pixel[2] = red;
    pixel[3] = 0;
}

void ReleasePair(HDC& dc, HBITMAP& bitmap, HGDIOBJ& old)
{
    // Copes with a half-made pair, such as a bitmap without a DC, as creation can fail midway. The
    // old object is selected back first, because a bitmap still selected is not deleted. The
    // handles are passed by reference and cleared, so a second call is harmless.
    if (dc) {
        if (old)
            ::SelectObject(dc, old);
        ::DeleteDC(dc);
    }
    if (bitmap)
        ::DeleteObject(bitmap);
    dc = nullptr;
    bitmap = nullptr;
    old = nullptr;
}

} // namespace

unsigned long MPalette::HslToRgb(float h, float s, float l)
{
    // Without saturation the hue has no effect, and the result is a grey. The multiplication
    // copies one byte into three: 0x7F becomes 0x7F7F7F.
    if (s == 0.0f) {
        const unsigned long v = static_cast<unsigned long>(static_cast<int>(l * 255.0f)) % 256;
        return v * 0x010101;
    }
    // q is the strongest channel value and p the weakest; red and blue are read a third of a turn
    // either side of the hue. For h 0, s 1, l 0.5, q is 1 and p is 0, so red is 255, green and
    // blue are 0, and the result is 0x0000FF.
    const float q = l < 0.5f ? (s + 1.0f) * l : s + l - s * l;
    const float p = 2.0f * l - q;
    const float third = 1.0f / 3.0f;
    const unsigned long red = Byte(Channel(p, q, h + third));
    const unsigned long green = Byte(Channel(p, q, h));
    const unsigned long blue = Byte(Channel(p, q, h - third));
    return red | (green << 8) | (blue << 16);
}

void MPalette::RgbToHsl(unsigned long color, float& h, float& s, float& l)
{
    const float r = static_cast<float>(color & 0xFF) / 255.0f;
    const float g = static_cast<float>((color >> 8) & 0xFF) / 255.0f;
    const float b = static_cast<float>((color >> 16) & 0xFF) / 255.0f;
    const float max = std::max(r, std::max(g, b));
    const float min = std::min(r, std::min(g, b));
    l = (max + min) / 2.0f;
    // Greys leave here with hue 0, since delta would be zero in the divisions below.
    if (max == min) {
        h = s = 0.0f;
        return;
    }
    const float delta = max - min;
    s = l < 0.5f ? delta / (max + min) : delta / (2.0f - max - min);
    const float dr = ((max - r) / 6.0f + delta / 2.0f) / delta;
    const float dg = ((max - g) / 6.0f + delta / 2.0f) / delta;
    const float db = ((max - b) / 6.0f + delta / 2.0f) / delta;
    // The strongest channel decides which third of the circle the hue lies in, and the other two
    // shift it from there. For pure green, dr and db are both 2/3, so h is 1/3, or 120 degrees.
    if (r == max)
        h = db - dg;
    else if (g == max)
        h = 1.0f / 3.0f + dr - db;
    else
        h = 2.0f / 3.0f + dg - dr;
    if (h < 0.0f)
        h += 1.0f;
    if (h > 1.0f)
        h -= 1.0f;
}

MPalette::MPalette(MObject* parent, UINT id, CRect rect, int visible)
    : MControlFont(parent, id, rect, L"", visible, 1, 1),
      m_rcField(rect.left, rect.top, rect.right - kDefaultBarWidth - kFieldGap, rect.top + kDefaultHeight),
      m_rcBar(rect.right - kDefaultBarWidth - kBarColumnWidth, rect.top, rect.right, rect.top + kDefaultHeight),
      m_nHue(kDefaultHue), m_nSaturation(kDefaultSaturation), m_nLightness(kDefaultLightness),
      m_nPalletHeight(kDefaultHeight), m_nBarWidth(kDefaultBarWidth), m_clrLast(0), m_bDragField(0), m_bDragBar(0),
      m_hSourceDC(nullptr), m_hSourceBitmap(nullptr), m_hSourceOld(nullptr), m_bmSource(), m_pPixels(nullptr),
      m_hLayerDC(nullptr), m_hLayerBitmap(nullptr), m_hLayerOld(nullptr), m_pLayerPixels(nullptr),
      m_szLayer(0, 0), m_bFieldStale(1), m_bBarStale(1), m_nThumbWidth(0), m_nThumbHeight(0),
      m_pMarkerSprite(new AlphaSprite), m_pThumbSprite(new AlphaSprite)
{
    // Recorded as already known, so a first press that lands on the starting colour sends no
    // message.
    m_clrLast = GetSelectColor();
    PlaceMarker();
}

MPalette::~MPalette()
{
    ReleaseLayers();
    ReleaseSource();
}

void MPalette::ReleaseSource()
{
    ReleasePair(m_hSourceDC, m_hSourceBitmap, m_hSourceOld);
    m_pPixels = nullptr;
}

void MPalette::ReleaseLayers()
{
    ReleasePair(m_hLayerDC, m_hLayerBitmap, m_hLayerOld);
    m_pLayerPixels = nullptr;
    m_szLayer = CSize(0, 0);
}

// Hue counts in 360ths, the other two in 200ths. The starting values 180, 200 and 120 become 0.5,
// 1 and 0.6, a light cyan.
unsigned long MPalette::GetSelectColor()
{
    return HslToRgb(static_cast<float>(m_nHue) / 360.0f, static_cast<float>(m_nSaturation) / 200.0f,
                    static_cast<float>(m_nLightness) / 200.0f);
}

void MPalette::InitControl(PaintManager*)
{
    // Makes a second call harmless, as the source pixels do not depend on the control's size or
    // selection.
    if (m_pPixels)
        return;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = kSourceWidth;
    info.bmiHeader.biHeight = -kGradientRows; // top-down: row 0 first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_hSourceBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_hSourceDC = ::CreateCompatibleDC(nullptr);
    // A failure at this point frees whatever was created and leaves m_pPixels null, so the field
    // and bar are simply not painted.
    if (!m_hSourceBitmap || !m_hSourceDC || !bits ||
        !::GetObjectW(m_hSourceBitmap, sizeof(m_bmSource), &m_bmSource)) {
        ReleaseSource();
        return;
    }
    m_hSourceOld = ::SelectObject(m_hSourceDC, m_hSourceBitmap);
    // Set only after the bitmap is selected, because other methods take a non-null pointer to mean
    // that m_hSourceDC can be copied from.
    m_pPixels = static_cast<unsigned char*>(bits);
    UpdatePaletteData();
    UpdateBarData();
    PlaceMarker();
}

void MPalette::UpdatePaletteData()
{
    if (!m_pPixels)
        return;
    const int stride = m_bmSource.bmWidthBytes;
    const int step = m_bmSource.bmBitsPixel / 8;
    // Row i holds lightness i/200 and column j holds hue j at full saturation, so row 100, column
    // 120 is about pure green. The 40 columns beyond 360 are not written, and RenderLayers does
    // not copy them.
    for (int i = 0; i < kGradientRows; ++i) {
        unsigned char* row = m_pPixels + i * stride;
        const float l = static_cast<float>(i) / 200.0f;
        for (int j = 0; j < kFieldColumns; ++j)
            PutPixel(row + j * step, HslToRgb(static_cast<float>(j) / 360.0f, 1.0f, l));
    }
    ::GdiFlush();
    m_bFieldStale = 1;
}

// The bar depends on hue and lightness; it is computed at the next paint,
// once however many moves came before it.
void MPalette::UpdateBarData() { m_bBarStale = 1; }

// Turns hue and lightness into a marker position, the reverse of TakeFieldPoint. With a palette
// height of 150, lightness 120 lies (120 - 20) * 150 / 180 = 83 pixels down. SetSelectColor can
// store a lightness below 20, which the field does not show; the marker then stays at the top
// edge.
void MPalette::PlaceMarker()
{
    m_ptMarker.x = m_rcField.left + m_rcField.Width() * m_nHue / 360;
    const int y = m_rcField.top + (m_nLightness - kMinLightness) * m_nPalletHeight / 180;
    m_ptMarker.y = std::max(y, static_cast<int>(m_rcField.top));
}

CRect MPalette::MarkerBox() const
{
    // The marker sprite is 10 pixels square and is drawn 4 pixels up and left of the point. The
    // box adds one pixel on each side, so repainting it removes the whole marker.
    return CRect(m_ptMarker.x - 5, m_ptMarker.y - 5, m_ptMarker.x + 7, m_ptMarker.y + 7);
}

CRect MPalette::ArrowColumn() const
{
    // The arrow is centred on its saturation row, so at either end half of it lies beyond the bar.
    // A 9 pixel arrow gives a reach of 5.
    const int reach = m_nThumbHeight / 2 + 1;
    return CRect(m_rcBar.left, m_rcBar.top - reach, std::max(m_rcBar.right, m_rcBar.left + m_nBarWidth + m_nThumbWidth),
                 m_rcBar.bottom + reach);
}

// Must hold before TakeFieldPoint is called, which divides by the field width and the palette
// height.
bool MPalette::FieldUsable() const { return m_pPixels && m_rcField.Width() > 0 && m_nPalletHeight > 0; }
bool MPalette::BarUsable() const { return m_pPixels && m_nBarWidth > 0 && m_nPalletHeight > 0; }

void MPalette::TakeFieldPoint(CPoint point)
{
    m_ptMarker.x = Clamp(point.x, m_rcField.left, m_rcField.right);
    m_ptMarker.y = Clamp(point.y, m_rcControl.top, m_rcControl.top + m_nPalletHeight);
    // Whole-number division can lose a step: at height 150, lightness 120 is drawn at 83, and 83
    // reads back as 119. The stored values are therefore the master, and the marker should be
    // derived from them.
    m_nHue = Clamp((m_ptMarker.x - m_rcField.left) * 360 / m_rcField.Width(), 0, 360);
    m_nLightness = Clamp((m_ptMarker.y - m_rcField.top) * 180 / m_nPalletHeight + kMinLightness, kMinLightness,
                         kMaxValue);
}

void MPalette::TakeBarPoint(CPoint point)
{
    // The limits keep a drag past either end of the bar at 0 or 200. At height 150, a point 75
    // pixels down gives 100, half saturation.
    m_nSaturation = Clamp((point.y - m_rcBar.top) * 200 / m_nPalletHeight, 0, kMaxValue);
}

void MPalette::SetSelectColor(unsigned long color)
{
    // Does nothing until InitControl has built the source.
    if (!m_pPixels)
        return;
    // The exact colour is remembered here, while the selection below is cut to whole steps, so
    // GetSelectColor can return a slightly different one. No message is sent for a colour set by
    // the program.
    m_clrLast = color;
    float h = 0.0f, s = 0.0f, l = 0.0f;
    RgbToHsl(color, h, s, l);
    m_nHue = static_cast<int>(h * 360.0f);
    m_nSaturation = static_cast<int>(s * 200.0f);
    m_nLightness = static_cast<int>(l * 200.0f);
    PlaceMarker();
    UpdateBarData();
    UpdateControl(1);
}

int MPalette::SetThumbImage(const wchar_t* file)
{
    // The old thumb goes first, so an empty name or a failed load leaves the control without an
    // arrow.
    m_pThumb.reset();
    m_pThumbSprite->Release();
    m_nThumbWidth = m_nThumbHeight = 0;
    if (!file || !*file)
        return 0;
    Gdiplus::Image* image = MRender::LoadImageFromFile(Manager::GetSkinPath(file));
    if (!image)
        return 0;
    m_pThumb.reset(image);
    // The picture holds four frames side by side, and only the leftmost is drawn. A 64 pixel wide
    // file gives a 16 pixel arrow.
    m_nThumbWidth = static_cast<int>(image->GetWidth()) / kThumbFrames;
    m_nThumbHeight = static_cast<int>(image->GetHeight());
    const int width = m_nThumbWidth;
    const int height = m_nThumbHeight;
    m_pThumbSprite->Build(width, height, [image, width, height](Gdiplus::Graphics& graphics) {
        graphics.DrawImage(image, Gdiplus::Rect(0, 0, width, height), 0, 0, width, height, Gdiplus::UnitPixel);
    });
    return 0;
}

void MPalette::SetPalletHeight(int height)
{
    // Refusing heights below 1 keeps the divisions by m_nPalletHeight valid.
    if (!m_pPixels || height < 1 || height == m_nPalletHeight)
        return;
    m_nPalletHeight = height;
    m_rcField.bottom = m_rcField.top + height;
    m_rcBar.bottom = m_rcBar.top + height;
    m_bFieldStale = m_bBarStale = 1;
    PlaceMarker();
    UpdateControl(1);
}

void MPalette::SetControlRect(CRect rect)
{
    m_rcControl = rect;
    // With the default bar width of 16 and a rectangle from 0 to 300, the field runs from 0 to 262
    // and the bar area from 268 to 300. The gradient fills 268 to 284, and the arrow is drawn to
    // its right.
    m_rcField = CRect(rect.left, rect.top, rect.right - m_nBarWidth - kFieldGap, rect.top + m_nPalletHeight);
    m_rcBar = CRect(rect.right - m_nBarWidth - kBarColumnWidth, rect.top, rect.right, rect.top + m_nPalletHeight);
    m_bFieldStale = m_bBarStale = 1;
    PlaceMarker();
    UpdateControl(1);
}

void MPalette::SetControlEnabled(int enabled) { m_bEnabled = enabled; }

long MPalette::OnMessage(UINT, UINT, WPARAM, LPARAM) { return 0; }

int MPalette::OnControlScroll(int, UINT, CPoint) { return 1; }

int MPalette::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    // Each press decides anew which part is being dragged, so a flag left from an earlier drag
    // cannot carry over.
    m_bDragField = m_bDragBar = 0;
    if (!m_rcControl.PtInRect(point))
        return 1;
    if (m_rcField.PtInRect(point) && FieldUsable()) {
        TakeFieldPoint(point);
        m_bDragField = 1;
        // The bar's colours depend on the hue and lightness just taken. A press on the bar changes
        // only saturation, so its gradient stays valid.
        UpdateBarData();
    } else if (m_rcBar.PtInRect(point) && BarUsable()) {
        TakeBarPoint(point);
        m_bDragBar = 1;
    } else {
        return 1;
    }
    const unsigned long color = GetSelectColor();
    // Different positions can give the same colour: at saturation 0 a new hue yields the same
    // grey, and nothing is sent.
    if (color != m_clrLast) {
        m_clrLast = color;
        SendMessageW(kCodeColour, color, 0);
    }
    UpdateControl(1);
    return 1;
}

int MPalette::OnControlMouseMove(UINT flags, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    // A drag step changes the marker and the bar (field) or the arrow (bar):
    // only those are shown again, not the whole field.
    if (m_bDragField && (flags & MK_LBUTTON)) {
        // Points outside the field are skipped, so the marker waits at the last inside position
        // and the drag goes on when the pointer returns.
        if (!m_rcField.PtInRect(point) || !FieldUsable())
            return 1;
        // Taken before the marker moves, so that its old place is repainted too.
        const CRect before = MarkerBox();
        TakeFieldPoint(point);
        UpdateBarData();
        UpdateControl(before.Union(MarkerBox()).Union(ArrowColumn()), 0, 1);
        return 1;
    }
    if (m_bDragBar && BarUsable()) {
        TakeBarPoint(point);
        // Unlike a press, a drag step on the bar sends zeros and not the colour, and it leaves
        // m_clrLast as it was.
        SendMessageW(kCodeColour, 0, 0);
        UpdateControl(ArrowColumn(), 0, 1);
    }
    return 1;
}

int MPalette::OnControlLButtonUp(UINT, CPoint)
{
    if (!m_bEnabled)
        return 0;
    // Read before the flags are cleared, as the test below still needs it.
    const bool draggedField = m_bDragField != 0;
    m_bDragField = m_bDragBar = 0;
    // A drag through the field ends with the colour it reached reported,
    // as a press would.
    if (draggedField) {
        const unsigned long color = GetSelectColor();
        if (color != m_clrLast) {
            m_clrLast = color;
            SendMessageW(kCodeColour, color, 0);
        }
    }
    UpdateControl(0);
    return 1;
}

void MPalette::RenderLayers()
{
    // The layer spans the full control width but only the palette height. Any change of either
    // size replaces the bitmap, and both parts are marked stale because the new one is blank.
    const CSize size(m_rcControl.Width(), m_nPalletHeight);
    if (!m_hLayerDC || !(size == m_szLayer)) {
        ReleaseLayers();
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = size.cx;
        info.bmiHeader.biHeight = -size.cy;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_hLayerBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_hLayerDC = ::CreateCompatibleDC(nullptr);
        if (!m_hLayerDC || !m_hLayerBitmap || !bits) {
            ReleaseLayers();
            return;
        }
        m_hLayerOld = ::SelectObject(m_hLayerDC, m_hLayerBitmap);
        m_pLayerPixels = static_cast<unsigned char*>(bits);
        m_szLayer = size;
        m_bFieldStale = m_bBarStale = 1;
    }
    // Source rows 20 to 199 fill the height, matching PlaceMarker, which puts lightness 20 at the
    // top. HALFTONE needs the brush origin set again after the mode is chosen. The flush completes
    // the stretch before RenderBar writes to the same bitmap through its pixel pointer.
    if (m_bFieldStale && FieldUsable()) {
        ::SetStretchBltMode(m_hLayerDC, HALFTONE);
        ::SetBrushOrgEx(m_hLayerDC, 0, 0, nullptr);
        ::StretchBlt(m_hLayerDC, 0, 0, m_rcField.Width(), m_nPalletHeight, m_hSourceDC, 0, kFieldFirstRow,
                     kFieldColumns, kGradientRows - kFieldFirstRow, SRCCOPY);
        ::GdiFlush();
    }
    if (m_bBarStale && BarUsable())
        RenderBar();
    m_bFieldStale = m_bBarStale = 0;
}

// Row y of the bar shows saturation row y * 200 / height: the bar's 200
// rows stretched to the palette height.
void MPalette::RenderBar()
{
    // In a narrow control the bar can begin left of the layer, and unclipped writes would fall
    // outside a row. At width 20 and bar width 16 the bar starts at -12, so only columns 0 to 3
    // are written.
    const int first = std::max(0, static_cast<int>(m_rcBar.left - m_rcControl.left));
    const int last = std::min(static_cast<int>(m_szLayer.cx), static_cast<int>(m_rcBar.left - m_rcControl.left) + m_nBarWidth);
    if (first >= last)
        return;
    const float h = static_cast<float>(m_nHue) / 360.0f;
    const float l = static_cast<float>(m_nLightness) / 200.0f;
    const int stride = m_szLayer.cx * 4;
    for (int y = 0; y < m_szLayer.cy; ++y) {
        // Halfway down a 150 pixel palette, y 75 gives 75 * 200 / 150 = 100, half saturation. The
        // layer is as high as the palette, so j stays below 200. This is the same scale that
        // TakeBarPoint uses.
        const int j = y * kGradientRows / m_nPalletHeight;
        const unsigned long color = HslToRgb(h, static_cast<float>(j) / 200.0f, l);
        unsigned char* row = m_pLayerPixels + static_cast<size_t>(y) * stride;
        for (int x = first; x < last; ++x)
            PutPixel(row + x * 4, color);
    }
}

void MPalette::DrawControl(HDC& dc, CRect)
{
    const int width = m_rcControl.Width();
    const int height = m_rcControl.Height();
    if (width <= 0 || height <= 0)
        return;
    // The cache holds the gradients, the marker and the disabled veil, and is copied out unchanged
    // when no refill is due. The arrow is left out of it and drawn afterwards.
    if (RefillCache(dc, width, height)) {
        HDC cache = GetMemDC();
        if (m_pPixels && m_nPalletHeight > 0 && (FieldUsable() || BarUsable())) {
            RenderLayers();
            if (m_hLayerDC) {
                if (FieldUsable())
                    MRender::BitBlt(cache, 0, 0, m_rcField.Width(), m_nPalletHeight, m_hLayerDC, 0, 0);
                if (BarUsable()) {
                    const int x = m_rcBar.left - m_rcControl.left;
                    MRender::BitBlt(cache, x, 0, m_nBarWidth, m_nPalletHeight, m_hLayerDC, x, 0);
                }
            }
            if (FieldUsable()) {
                if (!m_pMarkerSprite->Ready())
                    m_pMarkerSprite->Build(10, 10, [](Gdiplus::Graphics& graphics) {
                        graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
                        Gdiplus::Pen light{Gdiplus::Color(kMarkerLight), 1.0f};
                        Gdiplus::Pen shade{Gdiplus::Color(kMarkerShade), 1.0f};
                        graphics.DrawEllipse(&light, 0, 0, 8, 8);
                        graphics.DrawEllipse(&shade, 1, 1, 8, 8);
                    });
                // The shift of 4 puts the centre of the 8 pixel ring on the marker point.
                m_pMarkerSprite->Draw(cache, m_ptMarker.x - m_rcControl.left - 4, m_ptMarker.y - m_rcControl.top - 4);
            }
        }
        if (!m_bEnabled)
            MRender::DrawColor(cache, CRect(0, 0, width, height), kDisabledVeil);
    }
    CopyCacheToControl(dc, width, height);
    // The arrow goes straight to dc because it can stick out above the control, where the cache
    // has no pixels. A 10 pixel arrow at saturation 0 starts 5 pixels above the top; at 200 and
    // height 150 it starts 145 below.
    if (m_pThumbSprite->Ready() && BarUsable()) {
        const int x = m_rcBar.left + m_nBarWidth;
        const int y = m_rcControl.top + m_nPalletHeight * m_nSaturation / 200 - m_nThumbHeight / 2;
        m_pThumbSprite->Draw(dc, x, y);
    }
}

CString MPalette::GetAccessibleValue()
{
    // Computed from the current steps, since m_clrLast lags behind while a drag is under way.
    return IsSetUp() ? AccessibleColourText(GetSelectColor()) : CString();
}

} // namespace SarvUI
