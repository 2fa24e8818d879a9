/*
 * Holds one memory DC with its 32-bit bitmap, and makes it again only when another size is asked
 * for.
 */
#include "FrameBuffer.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {

bool FrameBuffer::Ensure(HDC dc, int width, int height, bool& fresh)
{
    // Asking for 800 x 600 twice keeps the pixels and leaves fresh false.
    fresh = false;
    if (m_dc && width == m_width && height == m_height)
        return true;
    Release();
    fresh = true;
    unsigned char* pixels = nullptr;
    m_bitmap = MRender::CreateARGB32Bitmap(dc, width, height, &pixels);
    m_dc = m_bitmap ? ::CreateCompatibleDC(dc) : nullptr;
    if (!m_dc || !pixels) {
        Release();
        return false;
    }
    m_old = ::SelectObject(m_dc, m_bitmap);
    m_bits = reinterpret_cast<DWORD*>(pixels);
    m_width = width;
    m_height = height;
    return true;
}

void FrameBuffer::Release()
{
    if (m_dc) {
        if (m_old)
            ::SelectObject(m_dc, m_old);
        ::DeleteDC(m_dc);
    }
    if (m_bitmap)
        ::DeleteObject(m_bitmap);
    m_dc = nullptr;
    m_bitmap = nullptr;
    m_old = nullptr;
    // The pixels belong to the bitmap, so pointers from Bits end here.
    m_bits = nullptr;
    m_width = m_height = 0;
}

} // namespace SarvUI
