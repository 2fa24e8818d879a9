/*
 * Keeps rendered pictures, each selected into a memory DC of its own, in a list ordered by last
 * use. Find moves a hit to the front, so Add evicts from the back the look unused for longest. The
 * cache owns the DCs and frees them on eviction or Clear, so a DC must not be kept across a later
 * Add.
 */
#include "LookCache.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {

bool LookKey::operator==(const LookKey& o) const
{
    return kind == o.kind && image == o.image && cellX == o.cellX && cellWidth == o.cellWidth &&
           cellHeight == o.cellHeight && frame == o.frame && width == o.width && height == o.height &&
           look == o.look && fontSize == o.fontSize && fontStyle == o.fontStyle && textColor == o.textColor &&
           hint == o.hint && alignment == o.alignment && vAlignment == o.vAlignment && textRect == o.textRect &&
           caption == o.caption && font == o.font;
}

HDC LookCache::Find(const LookKey& key)
{
    for (auto it = m_looks.begin(); it != m_looks.end(); ++it) {
        if (it->key == key) {
            // Relinks the node without copying the look or its handles.
            if (it != m_looks.begin())
                m_looks.splice(m_looks.begin(), m_looks, it);
            return m_looks.front().dc;
        }
    }
    return nullptr;
}

HDC LookCache::Add(const LookKey& key, HDC compatible)
{
    if (key.width <= 0 || key.height <= 0)
        return nullptr;
    while (m_looks.size() >= kMaxLooks) {
        Release(m_looks.back());
        m_looks.pop_back();
    }
    Look look;
    look.key = key;
    unsigned char* bits = nullptr;
    look.bitmap = MRender::CreateARGB32Bitmap(compatible, key.width, key.height, &bits);
    look.dc = look.bitmap ? ::CreateCompatibleDC(compatible) : nullptr;
    // Release copes with a half-made look, so each failure ends here.
    if (!look.dc || !bits) {
        Release(look);
        return nullptr;
    }
    look.old = ::SelectObject(look.dc, look.bitmap);
    ::GdiFlush();
    // Four bytes a pixel; the flush above finishes queued GDI work before memory is written
    // directly.
    ZeroMemory(bits, static_cast<size_t>(key.width) * static_cast<size_t>(key.height) * 4);
    m_looks.push_front(look);
    return look.dc;
}

void LookCache::Release(Look& look)
{
    if (look.dc) {
        // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
        if (look.old)
            ::SelectObject(look.dc, look.old);
        ::DeleteDC(look.dc);
    }
    if (look.bitmap)
        ::DeleteObject(look.bitmap);
    look.dc = nullptr;
    look.bitmap = nullptr;
    look.old = nullptr;
}

void LookCache::Clear()
{
    for (Look& look : m_looks)
        Release(look);
    m_looks.clear();
}

} // namespace SarvUI
