/*
 * Shows a picture from a skin file or a module resource in the chosen show mode. SetImage drops
 * the old picture and stores the new one with its cell size, and the draw callback paints it into
 * the cache with the style fields kept on the control.
 */
#include "SarvUI/controls/display/MPicture.h"
#include "PicturePaint.h"

namespace SarvUI {

MPicture::MPicture(MObject* parent, unsigned id, CRect rect, int visible, int enabled)
    : MControlFont(parent, id, rect, L"", visible, enabled, 1)
{
    PictureStyle::SetDefaults(*this);
    m_nImageCount = 1;
}

MPicture::~MPicture() { ReleasePicture(); }

void MPicture::ReleasePicture()
{
    delete m_pImage;
    // Cleared because a failed load puts nothing in its place, and later paints and the destructor
    // still read it.
    m_pImage = nullptr;
    m_nImageWidth = 0;
    m_nImageHeight = 0;
}

int MPicture::SetImage(const wchar_t* file, int count)
{
    ReleasePicture();
    Gdiplus::Image* image = picturepaint::LoadSkinFile(file);
    if (image)
        StoreImageCells(image, count, m_pImage, m_nImageWidth, m_nImageHeight, m_nImageCount);
    // Requested even after a failed load, since the old picture is already gone.
    UpdateControl(1);
    return image ? 1 : 0;
}

int MPicture::SetImage(unsigned id, CString type, int count)
{
    ReleasePicture();
    Gdiplus::Image* image = picturepaint::LoadModuleResource(id, type);
    if (!image)
        return 0;
    StoreImageCells(image, count, m_pImage, m_nImageWidth, m_nImageHeight, m_nImageCount);
    UpdateControl(1);
    return 1;
}

int MPicture::SetShowMode(enumShowMode mode, int border)
{
    return PictureStyle::SetShowMode(*this, mode, border, SHOW_MODE_CUSTOM);
}

int MPicture::SetShowModeMID(int left, int top, int right, int bottom)
{
    return PictureStyle::SetShowModeMID(*this, left, top, right, bottom);
}

void MPicture::DrawControl(HDC& dc, CRect)
{
    DrawThroughCache(dc, [this](HDC cache, int width, int height) {
        picturepaint::ShowStyle style = PictureStyle::Of(*this);
        // The custom source rectangle is set on this paint's own copy of the style.
        style.source = m_rcCustom;
        Gdiplus::Graphics graphics(cache);
        picturepaint::Draw(graphics, m_pImage, m_nImageWidth, m_nImageHeight, width, height, style);
    });
}

} // namespace SarvUI
