// Two-colour linear gradients with alpha.
#include "SarvUI/render/MRender.h"
#include "render/GdiHolders.h"

namespace SarvUI {

namespace {

TRIVERTEX Vertex(LONG x, LONG y, unsigned long argb)
{
    TRIVERTEX v = {};
    v.x = x;
    v.y = y;
    v.Red = static_cast<COLOR16>(((argb >> 16) & 0xFF) << 8);
    v.Green = static_cast<COLOR16>(((argb >> 8) & 0xFF) << 8);
    v.Blue = static_cast<COLOR16>((argb & 0xFF) << 8);
    v.Alpha = 0xFF00;
    return v;
}

void FillGradient(HDC dc, const RECT& rect, unsigned long startArgb, unsigned long endArgb, bool vertical)
{
    TRIVERTEX vertices[2] = {Vertex(rect.left, rect.top, startArgb), Vertex(rect.right, rect.bottom, endArgb)};
    GRADIENT_RECT mesh = {0, 1};
    ::GradientFill(dc, vertices, 2, &mesh, 1, vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

} // namespace

// msimg32 is linked with the library, so GradientFill and AlphaBlend are
// always present and are called directly.
void MRender::DrawGradient(HDC dc, const RECT& rect, unsigned long startArgb, unsigned long endArgb, bool vertical,
                           int)
{
    const int alpha = static_cast<int>(((startArgb >> 24) + (endArgb >> 24)) / 2);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (!dc || alpha == 0 || width <= 0 || height <= 0)
        return;
    if (alpha == 255) {
        FillGradient(dc, rect, startArgb, endArgb, vertical);
        return;
    }

    // Drawn opaque into a 32-bit section, then blended at the working alpha.
    render::MemoryDC memory(::CreateCompatibleDC(dc));
    unsigned char* bits = nullptr;
    render::GdiObject bitmap(CreateARGB32Bitmap(dc, width, height, &bits));
    if (!memory.get() || !bitmap.get())
        return;
    render::Selection select(memory.get(), bitmap.get());
    FillGradient(memory.get(), RECT{0, 0, width, height}, startArgb, endArgb, vertical);
    ::GdiFlush();
    // GradientFill need not write the alpha byte: make every pixel opaque.
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    for (size_t i = 0; i < count; ++i)
        bits[i * 4 + 3] = 0xFF;
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(alpha), AC_SRC_ALPHA};
    ::AlphaBlend(dc, rect.left, rect.top, width, height, memory.get(), 0, 0, width, height, blend);
}

} // namespace SarvUI
