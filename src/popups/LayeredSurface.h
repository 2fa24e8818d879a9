#pragma once
// A 32-bit premultiplied ARGB bitmap selected into a memory DC, published
// to a layered window with per-pixel alpha. Internal to the popups.
#include <vector>
#include <windows.h>

namespace SarvUI {

class LayeredSurface {
public:
    LayeredSurface(int width, int height);
    ~LayeredSurface();
    LayeredSurface(const LayeredSurface&) = delete;
    LayeredSurface& operator=(const LayeredSurface&) = delete;

    bool IsValid() const { return m_hBitmap != nullptr && m_hDC != nullptr; }
    HDC GetDC() const { return m_hDC; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    // Pixels of row y (top row 0); the bitmap is stored bottom-up.
    DWORD* Row(int y) const { return m_pBits + static_cast<size_t>(m_nHeight - 1 - y) * m_nWidth; }
    void Clear();

    // Adds WS_EX_LAYERED and shows the bitmap on the window; at `position`
    // (screen) when given, else where the window is. True when shown.
    bool Publish(HWND hwnd, const POINT* position) const;
    // A top-down copy of the pixels, for reading back what was shown.
    void CopyTo(std::vector<DWORD>& pixels) const;

private:
    int m_nWidth;
    int m_nHeight;
    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
    DWORD* m_pBits;
};

// The last frame a popup published, kept for reading back.
struct LayeredFrame {
    std::vector<DWORD> pixels;
    SIZE size = {0, 0};

    void Keep(const LayeredSurface& surface)
    {
        surface.CopyTo(pixels);
        size.cx = surface.Width();
        size.cy = surface.Height();
    }
    DWORD Pixel(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= size.cx || y >= size.cy)
            return 0;
        return pixels[static_cast<size_t>(y) * size.cx + x];
    }
};

} // namespace SarvUI
