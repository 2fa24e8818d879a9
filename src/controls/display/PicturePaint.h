#pragma once
// Loading of pictures a control owns, and drawing a picture cell by one of
// the picture show modes. Shared by the picture controls.
#include "SarvUI/controls/display/MPicture.h"

namespace SarvUI {
namespace picturepaint {

// An image from the skin folder (a bare file name), or from a resource of the
// host program's module; null on any failure. The caller owns the image.
Gdiplus::Image* LoadSkinFile(const wchar_t* file);
Gdiplus::Image* LoadModuleResource(unsigned id, const CString& type);

// Width and height of an image, 0 x 0 for null.
int ImageWidth(Gdiplus::Image* image);
int ImageHeight(Gdiplus::Image* image);

// How a show mode lays a picture out; the fields the modes read.
struct ShowStyle {
    int mode = SHOW_MODE_NORMAL;
    int border = 4;
    int left = 0, top = 0, right = 0, bottom = 0;
    CRect source;              // mode 5
    unsigned hAlign = 0;       // mode 0
    unsigned vAlign = 4;
};

// Draws cell 0 (cellWidth x cellHeight at the image's left edge) of image
// into (0, 0, width, height) of graphics by the style's mode. A null image,
// empty cell or empty target draws nothing.
void Draw(Gdiplus::Graphics& graphics, Gdiplus::Image* image, int cellWidth, int cellHeight, int width, int height,
          const ShowStyle& style);

// Where mode 0 puts a w x h cell in a W x H control.
CPoint NaturalOrigin(int W, int H, int w, int h, unsigned hAlign, unsigned vAlign);

} // namespace picturepaint

// The picture controls keep the same show-mode fields under the same names;
// what they do with them is written once here. Each names this its friend.
struct PictureStyle {
    template <class Picture>
    static void SetDefaults(Picture& p)
    {
        p.m_nShowMode = SHOW_MODE_NORMAL;
        p.m_nBorder = 4;
        p.m_nLeft = p.m_nTop = p.m_nRight = p.m_nBottom = 0;
    }

    // 0 and no change for the current mode (mode 3: with the same border)
    // or a mode above last; else stored, repainted and 1.
    template <class Picture>
    static int SetShowMode(Picture& p, enumShowMode mode, int border, enumShowMode last)
    {
        if (mode < SHOW_MODE_NORMAL || mode > last)
            return 0;
        if (mode == p.m_nShowMode && (mode != SHOW_MODE_FRAME || border == p.m_nBorder))
            return 0;
        p.m_nShowMode = mode;
        p.m_nBorder = border;
        p.UpdateControl(1);
        return 1;
    }

    template <class Picture>
    static int SetShowModeMID(Picture& p, int left, int top, int right, int bottom)
    {
        if (left < 0 || top < 0 || right < 0 || bottom < 0)
            return 0;
        p.m_nLeft = left;
        p.m_nTop = top;
        p.m_nRight = right;
        p.m_nBottom = bottom;
        p.m_nShowMode = SHOW_MODE_FRAME_MID;
        p.UpdateControl(1);
        return 1;
    }

    template <class Picture>
    static picturepaint::ShowStyle Of(const Picture& p)
    {
        picturepaint::ShowStyle style;
        style.mode = p.m_nShowMode;
        style.border = p.m_nBorder;
        style.left = p.m_nLeft;
        style.top = p.m_nTop;
        style.right = p.m_nRight;
        style.bottom = p.m_nBottom;
        style.hAlign = p.m_uAlignment;
        style.vAlign = p.m_uVAlignment;
        return style;
    }
};

// Stores an owned image and its cell geometry (width / count, height, count).
void StoreImageCells(Gdiplus::Image* image, int count, Gdiplus::Image*& field, int& cellWidth, int& height,
                     int& cells);

} // namespace SarvUI
