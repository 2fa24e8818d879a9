/*
 * Renders a picture once through GDI+, copies it into a DIB section that stays selected in a
 * memory context, and then blends that context onto a target on request. Build first drops what
 * was held, Draw does nothing until a Build has succeeded, and Release returns to the empty state
 * and may be repeated.
 */
#include "AlphaSprite.h"
#include <cstring>

namespace SarvUI {

bool AlphaSprite::Build(int width, int height, const std::function<void(Gdiplus::Graphics& graphics)>& draw)
{
    Release();
    if (width < 1 || height < 1)
        return false;
    // GDI+ draws into its own premultiplied bitmap, which is then copied
    // into a DIB section that AlphaBlend takes as it is.
    Gdiplus::Bitmap picture(width, height, PixelFormat32bppPARGB);
    if (picture.GetLastStatus() != Gdiplus::Ok)
        return false;
    {
        // The inner scope ends the Graphics object before the pixels are read, so its drawing is
        // finished by then.
        Gdiplus::Graphics graphics(&picture);
        graphics.Clear(Gdiplus::Color(0, 0, 0, 0));
        draw(graphics);
    }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run from the top down, the order in which the loop below
    // copies them.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_dc = ::CreateCompatibleDC(nullptr);
    Gdiplus::BitmapData data;
    Gdiplus::Rect all(0, 0, width, height);
    if (!m_bitmap || !m_dc || !bits ||
        picture.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) != Gdiplus::Ok) {
        Release();
        return false;
    }
    // Copies row by row because the GDI+ stride may differ from width * 4, the row size of a
    // 32-bit DIB.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<unsigned char*>(bits) + static_cast<size_t>(y) * width * 4,
                    static_cast<const unsigned char*>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride,
                    static_cast<size_t>(width) * 4);
    picture.UnlockBits(&data);
    m_old = ::SelectObject(m_dc, m_bitmap);
    m_width = width;
    m_height = height;
    return true;
}

void AlphaSprite::Draw(HDC dc, int x, int y) const
{
    if (!m_dc || !dc)
        return;
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ::AlphaBlend(dc, x, y, m_width, m_height, m_dc, 0, 0, m_width, m_height, blend);
}

void AlphaSprite::Release()
{
    if (m_dc) {
        // A bitmap must leave the context before it can be deleted. m_old is null when Build
        // failed before selecting it.
        if (m_old)
            ::SelectObject(m_dc, m_old);
        ::DeleteDC(m_dc);
    }
    if (m_bitmap)
        ::DeleteObject(m_bitmap);
    m_dc = nullptr;
    m_bitmap = nullptr;
    m_old = nullptr;
    m_width = m_height = 0;
}

} // namespace SarvUI
