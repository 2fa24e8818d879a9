// Fills, bitmaps, blits, alignment and GDI text of the drawing toolbox.
#include "SarvUI/render/MRender.h"

namespace SarvUI {

// Fills by drawing zero characters with an opaque background, which needs no brush. The context
// keeps the new background colour afterwards.
void MRender::FillSolidRect(HDC& dc, const RECT* rect, COLORREF color)
{
    if (!dc || !rect)
        return;
    ::SetBkColor(dc, color);
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, rect, L"", 0, nullptr);
}

void MRender::FillSolidRect(HDC& dc, int x, int y, int width, int height, COLORREF color)
{
    RECT rect = {x, y, x + width, y + height};
    FillSolidRect(dc, &rect, color);
}

void MRender::CheckAlphaColor(unsigned long& color)
{
    // Turns pure black into the nearest non-black and leaves alpha alone: 0xFF000000 becomes
    // 0xFF000001. The low 24 bits are zero here, so the addition cannot carry into the alpha byte.
    if ((color & 0x00FFFFFFul) == 0)
        color += 1;
}

HDC MRender::CreateCompatibleDC(HDC dc)
{
    return ::CreateCompatibleDC(dc);
}

HBITMAP MRender::CreateCompatibleBitmap(HDC dc, int width, int height)
{
    return ::CreateCompatibleBitmap(dc, width, height);
}

// The caller owns the bitmap and frees it with DeleteObject. The pixel memory belongs to the
// bitmap, so the pointer in bits is good only as long as the bitmap exists.
HBITMAP MRender::CreateARGB32Bitmap(HDC dc, int width, int height, unsigned char** bits)
{
    // Cleared first, so a failure at any later step leaves the caller with null.
    if (bits)
        *bits = nullptr;
    if (width <= 0 || height <= 0)
        return nullptr;
    // Counted in 64 bits so that large sizes do not wrap: 30000 by 30000 needs 3600000000 bytes
    // and is refused. Rows of 32-bit pixels need no padding, so four bytes per pixel is exact.
    const unsigned long long bytes = 4ull * static_cast<unsigned long long>(width) * static_cast<unsigned>(height);
    if (bytes > 0x7FFFFFFFull)
        return nullptr;

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height; // bottom row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = static_cast<DWORD>(bytes);

    void* pixels = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!bitmap || !pixels) {
        if (bitmap)
            ::DeleteObject(bitmap);
        return nullptr;
    }
    if (bits)
        *bits = static_cast<unsigned char*>(pixels);
    return bitmap;
}

int MRender::BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int sx, int sy)
{
    return ::BitBlt(dest, x, y, width, height, src, sx, sy, SRCCOPY);
}

int MRender::BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int sx, int sy, unsigned long rop)
{
    return ::BitBlt(dest, x, y, width, height, src, sx, sy, rop);
}

CPoint MRender::GetOriginPoint(int boxWidth, int boxHeight, int contentWidth, int contentHeight, unsigned hAlign,
                               unsigned vAlign)
{
    // In a box 100 wide, content of 40 starts at 30 when centred and at 60 when right-aligned. An
    // unknown alignment gives 0, and content larger than the box gives a negative offset.
    int x = 0;
    if (hAlign == ALIGN_CENTER)
        x = (boxWidth - contentWidth) / 2;
    else if (hAlign == ALIGN_RIGHT)
        x = boxWidth - contentWidth;
    int y = 0;
    if (vAlign == ALIGN_VCENTER)
        y = (boxHeight - contentHeight) / 2;
    else if (vAlign == ALIGN_BOTTOM)
        y = boxHeight - contentHeight;
    return CPoint(x, y);
}

CPoint MRender::GetOriginPoint(CRect box, int contentWidth, int contentHeight, unsigned hAlign, unsigned vAlign)
{
    CPoint offset = GetOriginPoint(box.Width(), box.Height(), contentWidth, contentHeight, hAlign, vAlign);
    // Moves the result into the box's coordinates and 2 pixels further down, whatever the
    // alignment. For a box at (10, 20) of 100 by 50, centred content of 40 by 20 lands at (40,
    // 37).
    return CPoint(box.left + offset.x, box.top + offset.y + 2);
}

// The rectangle is passed by reference because DrawText writes the measured size into it when
// format contains DT_CALCRECT.
void MRender::DrawTextW(HDC dc, CRect& rect, const wchar_t* text, COLORREF color, HFONT font, unsigned format)
{
    if (!dc || !text)
        return;
    // The text is read-only: DrawText must not write an ellipsis into it.
    format &= ~static_cast<unsigned>(DT_MODIFYSTRING);
    ::SetBkMode(dc, TRANSPARENT);
    COLORREF oldColor = ::SetTextColor(dc, color);
    // A null font draws with the one already selected. Font and text colour are put back
    // afterwards, while the background mode stays transparent.
    HGDIOBJ oldFont = font ? ::SelectObject(dc, font) : nullptr;
    ::DrawTextW(dc, text, -1, &rect, format);
    if (oldFont)
        ::SelectObject(dc, oldFont);
    ::SetTextColor(dc, oldColor);
}

void MRender::DrawColor(HDC dc, const RECT& rect, unsigned long argb)
{
    // Below this value the alpha byte is zero and nothing would show: 0x00FF0000 is skipped, while
    // 0x80FF0000 is blended as half-transparent red.
    if (!dc || argb < 0x01000000ul)
        return;
    Gdiplus::Graphics graphics(dc);
    Gdiplus::SolidBrush brush{Gdiplus::Color(static_cast<Gdiplus::ARGB>(argb))};
    graphics.FillRectangle(&brush, static_cast<INT>(rect.left), static_cast<INT>(rect.top),
                           static_cast<INT>(rect.right - rect.left), static_cast<INT>(rect.bottom - rect.top));
}

void MRender::DrawRectangle(HDC&, const CRect&, int, int, int) {}

int MRender::GetStripCellWidth(int imageWidth, int cellCount)
{
    if (imageWidth <= 0)
        return 0;
    // The division rounds down: a strip 100 wide with 3 cells has cells of 33, and its last pixel
    // column belongs to none.
    return imageWidth / (cellCount < 1 ? 1 : cellCount);
}

CRect MRender::GetStripCell(int imageWidth, int imageHeight, int cellCount, int index)
{
    if (cellCount < 1)
        cellCount = 1;
    // An index outside the strip gives an empty rectangle. For the strip of 100 with 3 cells,
    // index 2 spans 66 to 99.
    if (index < 0 || index >= cellCount || imageHeight <= 0)
        return CRect();
    const int width = GetStripCellWidth(imageWidth, cellCount);
    const int left = index * width;
    return CRect(left, 0, left + width, imageHeight);
}

} // namespace SarvUI
