/*
 * Loads pictures from skin files or module resources and paints one cell of a picture in the way a
 * show mode asks for. StoreImageCells splits a loaded image into cells and records their size.
 * Draw then takes that size, turns away empty input once, and hands the work to a helper here or
 * to MRender; the tile loops rely on that check.
 */
#include "PicturePaint.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/runtime/Manager.h"

namespace SarvUI {
namespace picturepaint {

Gdiplus::Image* LoadSkinFile(const wchar_t* file)
{
    if (!file || !*file)
        return nullptr;
    return MRender::LoadImageFromFile(Manager::GetSkinPath(file));
}

Gdiplus::Image* LoadModuleResource(unsigned id, const CString& type)
{
    if (type.IsEmpty())
        return nullptr;
    return MRender::LoadImageFromIDResource(id, type, Manager::GetInstance());
}

int ImageWidth(Gdiplus::Image* image) { return image ? static_cast<int>(image->GetWidth()) : 0; }

int ImageHeight(Gdiplus::Image* image) { return image ? static_cast<int>(image->GetHeight()) : 0; }

// Gives the top-left corner: hAlign 0 is left, 2 is right, other values centre; vAlign 0 is top, 8
// is bottom, other values centre. With W = 100 and w = 40, x is 0, 60 or 30. A cell wider than the
// control gets a negative x unless it is left-aligned, so it overhangs.
CPoint NaturalOrigin(int W, int H, int w, int h, unsigned hAlign, unsigned vAlign)
{
    int x = hAlign == 0 ? 0 : hAlign == 2 ? W - w : (W - w) / 2;
    int y = vAlign == 0 ? 0 : vAlign == 8 ? H - h : (H - h) / 2;
    return CPoint(x, y);
}

namespace {

// A part of the image at its own size.
void DrawUnscaled(Gdiplus::Graphics& graphics, Gdiplus::Image* image, int x, int y, int sx, int sy, int w, int h)
{
    if (w > 0 && h > 0)
        graphics.DrawImage(image, Gdiplus::Rect(x, y, w, h), sx, sy, w, h, Gdiplus::UnitPixel);
}

void DrawTiles(Gdiplus::Graphics& graphics, Gdiplus::Image* image, int w, int h, int W, int H)
{
    // w and h must be above zero or the loops would not advance; Draw has checked that. The last
    // column and row are cut, not scaled: W = 100 with w = 40 gives widths 40, 40 and 20.
    for (int y = 0; y < H; y += h)
        for (int x = 0; x < W; x += w)
            DrawUnscaled(graphics, image, x, y, 0, 0, std::min(w, W - x), std::min(h, H - y));
}

void DrawStretched(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const CRect& source, int W, int H)
{
    if (source.Width() <= 0 || source.Height() <= 0)
        return;
    // Whole source pixels map onto the target: no half-pixel blending with
    // what lies outside the source at the edges.
    Gdiplus::ImageAttributes clamp;
    clamp.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    graphics.DrawImage(image, Gdiplus::Rect(0, 0, W, H), source.left, source.top, source.Width(), source.Height(),
                       Gdiplus::UnitPixel, &clamp);
}

} // namespace

void Draw(Gdiplus::Graphics& graphics, Gdiplus::Image* image, int cellWidth, int cellHeight, int width, int height,
          const ShowStyle& style)
{
    if (!image || cellWidth <= 0 || cellHeight <= 0 || width <= 0 || height <= 0)
        return;
    const CRect all(0, 0, width, height);
    switch (style.mode) {
    case SHOW_MODE_NORMAL: {
        CPoint at = NaturalOrigin(width, height, cellWidth, cellHeight, style.hAlign, style.vAlign);
        DrawUnscaled(graphics, image, at.x, at.y, 0, 0, cellWidth, cellHeight);
        break;
    }
    case SHOW_MODE_TILE:
        DrawTiles(graphics, image, cellWidth, cellHeight, width, height);
        break;
    case SHOW_MODE_STRETCH:
        DrawStretched(graphics, image, CRect(0, 0, cellWidth, cellHeight), width, height);
        break;
    case SHOW_MODE_FRAME:
        MRender::DrawImageFrame(graphics, image, all, 0, 0, cellWidth, cellHeight, style.border);
        break;
    case SHOW_MODE_FRAME_MID:
        MRender::DrawImageFrameMID(graphics, image, all, 0, 0, cellWidth, cellHeight, style.left, style.top,
                                   style.right, style.bottom);
        break;
    case SHOW_MODE_CUSTOM:
        // Stretches style.source, not cell 0. PictureStyle::Of does not fill source, so the caller
        // has to.
        DrawStretched(graphics, image, style.source, width, height);
        break;
    default:
        break;
    }
}

} // namespace picturepaint

void StoreImageCells(Gdiplus::Image* image, int count, Gdiplus::Image*& field, int& cellWidth, int& height,
                     int& cells)
{
    // At least one cell, so the division below is never by zero. It rounds down: 100 pixels in 3
    // cells gives 33 each. The old pointer in field is overwritten, not deleted, so its owner
    // frees it beforehand.
    cells = count < 1 ? 1 : count;
    field = image;
    cellWidth = picturepaint::ImageWidth(image) / cells;
    height = picturepaint::ImageHeight(image);
}

} // namespace SarvUI
