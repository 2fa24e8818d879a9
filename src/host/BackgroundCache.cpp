/*
 * Keeps one finished background in a memory DC: Prepare replaces it, and CopyTo blits parts of it
 * until Release.
 */
#include "BackgroundCache.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {

HDC BackgroundCache::Prepare(HDC compatible, const BackgroundKey& key)
{
    Release();
    unsigned char* bits = nullptr;
    m_bitmap = MRender::CreateARGB32Bitmap(compatible, key.width, key.height, &bits);
    m_dc = m_bitmap ? ::CreateCompatibleDC(compatible) : nullptr;
    if (!m_dc || !bits) {
        Release();
        return nullptr;
    }
    m_old = ::SelectObject(m_dc, m_bitmap);
    // From here Holds answers true for this key, so the caller must draw before copying.
    m_key = key;
    return m_dc;
}

void BackgroundCache::CopyTo(HDC dest, const CRect& area) const
{
    if (m_dc && !area.IsRectEmpty())
        ::BitBlt(dest, area.left, area.top, area.Width(), area.Height(), m_dc, area.left, area.top, SRCCOPY);
}

void BackgroundCache::Release()
{
    // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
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
    m_key = BackgroundKey();
}

} // namespace SarvUI
