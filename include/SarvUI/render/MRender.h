#pragma once
#include <algorithm>
#include <windows.h>
// GDI+ headers expect min and max to be visible in their namespace.
namespace Gdiplus { using std::min; using std::max; }
#include <gdiplus.h>
#include "../CString.h"
#include "../Export.h"
#include "../Types.h"

namespace SarvUI {

// Stateless drawing toolbox shared by every control: solid and translucent
// fills, gradients, nine-grid skin drawing, fading transitions, text
// measurement and alignment, rounded rectangles, 32-bit bitmaps, and the
// loading of skin images from files and resources.
//
// GDI operations take COLORREF (0x00BBGGRR); DrawColor, DrawGradient and
// CheckAlphaColor take ARGB (0xAARRGGBB, the layout of Gdiplus::Color).
class SARVUI_API MRender {
public:
    // Alignment values of GetOriginPoint (the DrawText flag values).
    enum : unsigned { ALIGN_LEFT = 0, ALIGN_CENTER = 1, ALIGN_RIGHT = 2 };
    enum : unsigned { ALIGN_TOP = 0, ALIGN_VCENTER = 4, ALIGN_BOTTOM = 8 };

    // Opaque fill through ExtTextOutW; the context's background colour stays changed.
    static void FillSolidRect(HDC& dc, const RECT* rect, COLORREF color);
    static void FillSolidRect(HDC& dc, int x, int y, int width, int height, COLORREF color);

    // A colour whose RGB part is zero becomes RGB 0x000001 (keeps its alpha),
    // so black never equals a zero colour key.
    static void CheckAlphaColor(unsigned long& color);

    // Nine-grid drawing of the source rectangle (sx, sy, sw, sh) of an image
    // onto dest: corners 1:1, edges stretched along their length, centre both ways.
    static void DrawImageFrame(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const CRect& dest, int sx,
                               int sy, int sw, int sh, int border);
    static void DrawImageFrameMID(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const CRect& dest, int sx,
                                  int sy, int sw, int sh, int left, int top, int right, int bottom);

    // Copies src rows (columns) onto dest, each with its own constant alpha,
    // fading from startTransparency to endTransparency percent (0 opaque,
    // 100 invisible). Returns the alpha of the last row (column); 255 when
    // nothing was drawn.
    static int DrawVerticalTransition(HDC& dest, HDC& src, const CRect& rcDest, const CRect& rcSrc,
                                      int startTransparency, int endTransparency);
    static int DrawHorizontalTransition(HDC& dest, HDC& src, const CRect& rcDest, const CRect& rcSrc,
                                        int startTransparency, int endTransparency);
    // Fades the bottom-right square corner of the area's size radially.
    static void DrawRightBottomTransition(HDC& dest, HDC& src, CRect area, int cornerSize, unsigned long unused);

    static HDC CreateCompatibleDC(HDC dc);
    static HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
    // Bottom-up 32-bpp DIB section (blue, green, red, alpha); pixels through
    // bits (may be null). Null on failure or for a size below 1.
    static HBITMAP CreateARGB32Bitmap(HDC dc, int width, int height, unsigned char** bits);
    static int BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int sx, int sy);
    static int BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int sx, int sy, unsigned long rop);

    // Size of the text's outline (not its advance) in pixels.
    static Gdiplus::Size GetTextBounds(const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                                       const CString& text);
    static Gdiplus::Size GetTextBounds(const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                                       int layoutWidth, const CString& text);
    static Gdiplus::Size GetTextBounds(const Gdiplus::Font& font, const CString& text);

    // Offset of content inside a box for the alignment values above.
    static CPoint GetOriginPoint(int boxWidth, int boxHeight, int contentWidth, int contentHeight, unsigned hAlign,
                                 unsigned vAlign);
    // Absolute origin inside the box; the vertical origin lies 2 pixels lower.
    static CPoint GetOriginPoint(CRect box, int contentWidth, int contentHeight, unsigned hAlign, unsigned vAlign);

    // GDI text with a transparent background; text colour and font are restored.
    static void DrawTextW(HDC dc, CRect& rect, const wchar_t* text, COLORREF color, HFONT font, unsigned format);
    // Translucent solid fill with GDI+; alpha 0 draws nothing.
    static void DrawColor(HDC dc, const RECT& rect, unsigned long argb);
    // Two-colour linear gradient, top to bottom (vertical) or left to right,
    // at the average alpha of the two colours.
    static void DrawGradient(HDC dc, const RECT& rect, unsigned long startArgb, unsigned long endArgb, bool vertical,
                             int steps);
    // Draws nothing (kept for callers of the interface).
    static void DrawRectangle(HDC& dc, const CRect& rect, int a, int b, int c);
    // Filled rounded rectangle with radius on both axes.
    static void DrawRoundRectange(Gdiplus::Graphics& graphics, float x, float y, float width, float height,
                                  float radius, Gdiplus::Color fill);
    // Rounded rectangle with radii (width / divisor) / 2 and (height / divisor) / 2,
    // optionally filled, always outlined.
    static void DrawRoundRectange(Gdiplus::Graphics& graphics, float x, float y, float width, float height,
                                  float divisor, Gdiplus::Color pen, float penWidth, bool fill,
                                  Gdiplus::Color fillColor);

    // Writes the bitmap as an uncompressed BMP file; 1 when written, 0 otherwise.
    // An existing file is replaced only once the new content is complete.
    static int SaveBitmapToFile(HBITMAP bitmap, CString path);
    // The icon the shell associates with the file, or null. The caller destroys it.
    static HICON LoadIconFromFile(CString path);

    // Image from exactly this path; null on any error. The caller owns it.
    static Gdiplus::Image* LoadImageFromFile(CString path);
    // Image from a resource (integer id, type name such as "PNG") of module;
    // null when missing or not an image. The caller owns it; the memory the
    // image reads from is released with it.
    static Gdiplus::Image* LoadImageFromIDResource(unsigned id, CString type, HINSTANCE module);

    // Skin strips: cellCount equal cells side by side (a count below 1 counts
    // as 1). Cell width is imageWidth / cellCount; cell k starts at k * width.
    static int GetStripCellWidth(int imageWidth, int cellCount);
    static CRect GetStripCell(int imageWidth, int imageHeight, int cellCount, int index);
};

} // namespace SarvUI
