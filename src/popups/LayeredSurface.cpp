/*
 * Owns an off-screen 32-bit bitmap in a memory DC and pushes it to a layered window. Drawing goes
 * through the DC, while clearing and copying touch the pixels directly, so GdiFlush runs first to
 * finish calls that GDI may still hold in a batch.
 */
#include "LayeredSurface.h"
#include <cstring>
#include "SarvUI/render/MRender.h"

namespace SarvUI {

LayeredSurface::LayeredSurface(int width, int height)
    : m_nWidth(width), m_nHeight(height), m_hDC(nullptr), m_hBitmap(nullptr), m_hOld(nullptr), m_pBits(nullptr)
{
    if (width < 1 || height < 1)
        return;
    HDC screen = ::GetDC(nullptr);
    unsigned char* bits = nullptr;
    m_hBitmap = MRender::CreateARGB32Bitmap(screen, width, height, &bits);
    m_hDC = ::CreateCompatibleDC(screen);
    ::ReleaseDC(nullptr, screen);
    // A partial set is freed here, so IsValid and the destructor find either both handles or
    // neither.
    if (!m_hBitmap || !m_hDC || !bits) {
        if (m_hBitmap)
            ::DeleteObject(m_hBitmap);
        if (m_hDC)
            ::DeleteDC(m_hDC);
        m_hBitmap = nullptr;
        m_hDC = nullptr;
        return;
    }
    m_pBits = reinterpret_cast<DWORD*>(bits);
    m_hOld = ::SelectObject(m_hDC, m_hBitmap);
    Clear();
}

LayeredSurface::~LayeredSurface()
{
    // A bitmap can't be deleted while it is selected into a DC, so the old object goes back first.
    if (m_hDC) {
        ::SelectObject(m_hDC, m_hOld);
        ::DeleteDC(m_hDC);
    }
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
}

void LayeredSurface::Clear()
{
    if (m_pBits) {
        ::GdiFlush();
        std::memset(m_pBits, 0, static_cast<size_t>(m_nWidth) * m_nHeight * sizeof(DWORD));
    }
}

bool LayeredSurface::Publish(HWND hwnd, const POINT* position) const
{
    if (!IsValid() || !hwnd || !::IsWindow(hwnd))
        return false;
    ::GdiFlush();
    LONG_PTR ex = ::GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    if (!(ex & WS_EX_LAYERED))
        ::SetWindowLongPtrW(hwnd, GWL_EXSTYLE, ex | WS_EX_LAYERED);
    SIZE size = {m_nWidth, m_nHeight};
    POINT source = {0, 0};
    // The constant alpha of 255 leaves the blending to each pixel's own alpha.
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    return ::UpdateLayeredWindow(hwnd, nullptr, const_cast<POINT*>(position), &size, m_hDC, &source, 0, &blend,
                                 ULW_ALPHA) != FALSE;
}

void LayeredSurface::CopyTo(std::vector<DWORD>& pixels) const
{
    pixels.clear();
    if (!m_pBits)
        return;
    ::GdiFlush();
    pixels.resize(static_cast<size_t>(m_nWidth) * m_nHeight);
    // Row(0) is the last row in memory, so copying through Row turns the bottom-up bitmap into
    // top-down order.
    for (int y = 0; y < m_nHeight; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * m_nWidth], Row(y), static_cast<size_t>(m_nWidth) * sizeof(DWORD));
}

} // namespace SarvUI
