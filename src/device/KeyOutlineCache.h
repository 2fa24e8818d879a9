#pragma once
// Ready-drawn key outlines: one premultiplied 32-bit bitmap per key size and
// colour, blended where a key is drawn. Stroking a rounded path for every key
// of every lighting frame costs many times more than a blend.
#include <map>
#include <windows.h>
#include "SarvUI/Types.h"

namespace SarvUI {

class KeyOutlineCache {
public:
    KeyOutlineCache() = default;
    ~KeyOutlineCache() { Clear(); }
    KeyOutlineCache(const KeyOutlineCache&) = delete;
    KeyOutlineCache& operator=(const KeyOutlineCache&) = delete;

    // The outline of key (rounded, 2-pixel pen) in rgb with constant alpha,
    // drawn onto dc within clip. False when its bitmap could not be made.
    bool Draw(HDC dc, const CRect& key, COLORREF rgb, BYTE alpha, const CRect& clip);
    void Clear();

    // The pen reaches this far outside the key.
    static const int kMargin = 2;

private:
    struct Ring {
        HDC dc = nullptr;
        HBITMAP bitmap = nullptr;
        HGDIOBJ old = nullptr;
    };
    Ring* Find(int width, int height, COLORREF rgb);
    static bool Render(Ring& ring, int width, int height, COLORREF rgb);
    static void Release(Ring& ring);

    std::map<unsigned long long, Ring> m_rings;
};

} // namespace SarvUI
