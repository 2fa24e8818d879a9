#pragma once
#include <windows.h>
#include <list>
#include "SarvUI/CString.h"
#include "SarvUI/Types.h"

namespace SarvUI {

// What one rendered look of a control was drawn from. Controls whose looks
// agree in all of it share one rendering.
struct LookKey {
    int kind = 0;              // which drawing recipe
    const void* image = nullptr; // a skin image of the host's cache
    int cellX = 0, cellWidth = 0, cellHeight = 0;
    int frame = 0;
    int width = 0, height = 0;
    int look = 0;
    CString caption;
    CString font;
    int fontSize = 0;
    int fontStyle = 0;
    DWORD textColor = 0;
    int hint = 0;
    unsigned alignment = 0, vAlignment = 0;
    CRect textRect;

    bool operator==(const LookKey& o) const;
};

// Looks rendered once per host and shared: each is a premultiplied 32-bit
// bitmap of one cell drawn on transparent black, which a control blends
// over the background under its own rectangle. The cache holds a bounded
// number of looks (the oldest go first); it is emptied whenever the skin
// images it refers to may go away.
class LookCache {
public:
    static const size_t kMaxLooks = 128;

    LookCache() = default;
    ~LookCache() { Clear(); }
    LookCache(const LookCache&) = delete;
    LookCache& operator=(const LookCache&) = delete;

    // The DC holding the look, or null.
    HDC Find(const LookKey& key);
    // A new, cleared look of key.width x key.height to draw into; null when
    // it cannot be made.
    HDC Add(const LookKey& key, HDC compatible);
    void Clear();
    size_t Count() const { return m_looks.size(); }

private:
    struct Look {
        LookKey key;
        HDC dc = nullptr;
        HBITMAP bitmap = nullptr;
        HGDIOBJ old = nullptr;
    };
    static void Release(Look& look);
    std::list<Look> m_looks; // most recently used first
};

} // namespace SarvUI
