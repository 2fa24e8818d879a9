#pragma once
#include <windows.h>
#include "SarvUI/Types.h"

namespace SarvUI {

// What the window's background was drawn from; any change redraws it.
struct BackgroundKey {
    COLORREF back = 0;
    COLORREF border = 0;
    int mode = 0;
    int param = 0;
    const void* image = nullptr;
    UINT imageSerial = 0;
    int width = 0;
    int height = 0;

    bool operator==(const BackgroundKey& o) const
    {
        return back == o.back && border == o.border && mode == o.mode && param == o.param && image == o.image &&
               imageSerial == o.imageSerial && width == o.width && height == o.height;
    }
};

// The window's background, drawn once into a 32-bit bitmap of the client
// size and copied into each frame: the blended fills and the skin image
// cost far more than a copy of their result.
class BackgroundCache {
public:
    BackgroundCache() = default;
    ~BackgroundCache() { Release(); }
    BackgroundCache(const BackgroundCache&) = delete;
    BackgroundCache& operator=(const BackgroundCache&) = delete;

    // True when the cache holds the background for key.
    bool Holds(const BackgroundKey& key) const { return m_dc && m_key == key; }
    // A cleared bitmap for key, to draw the background into; null on failure.
    HDC Prepare(HDC compatible, const BackgroundKey& key);
    // Copies area of the cached background to the same place in dest.
    void CopyTo(HDC dest, const CRect& area) const;
    void Release();

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    BackgroundKey m_key;
};

} // namespace SarvUI
