#pragma once
// A small picture with per-pixel alpha, drawn once with GDI+ and then
// blended onto a device context with AlphaBlend each time it is shown:
// the colour controls' marker rings and arrows, which move on every drag
// step, cost a copy instead of a GDI+ drawing.
#include <functional>
#include "SarvUI/model/MControlFont.h"

namespace SarvUI {

class AlphaSprite {
public:
    AlphaSprite() = default;
    ~AlphaSprite() { Release(); }
    AlphaSprite(const AlphaSprite&) = delete;
    AlphaSprite& operator=(const AlphaSprite&) = delete;

    // Draws the picture at width x height (transparent where draw leaves
    // nothing); false, with no picture kept, for a size below 1 or when the
    // platform gives no bitmap.
    bool Build(int width, int height, const std::function<void(Gdiplus::Graphics& graphics)>& draw);
    // Blends the picture with its top-left corner at (x, y).
    void Draw(HDC dc, int x, int y) const;
    void Release();
    bool Ready() const { return m_dc != nullptr; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    int m_width = 0;
    int m_height = 0;
};

} // namespace SarvUI
