#pragma once
// A container that exists to show its own scroll bars: it fills itself with
// a surface colour and draws the bars of the directions its content does not
// fit in. The scroll-bar entries of the gallery are made with it.
#include "Gallery.h"

namespace gallery {

class GalleryScrollArea : public MPanel {
public:
    GalleryScrollArea(MObject* parent, UINT id, CRect rect);

    // Content of this size: a bar shows for each direction it exceeds.
    void SetContentSize(int width, int height);

    void DrawControl(HDC& dc, CRect paint) override;
    int DrawSubControls(HDC& dc, CRect paint) override;

    // Creates one through the factory: the class is registered only for the
    // moment of creating it, so it never shows among the factory's names.
    static GalleryScrollArea* CreateIn(class GallerySite& site, CRect rect);
};

} // namespace gallery
