/*
 * Supplies a panel whose only visible parts are a flat surface and its own scroll bars. CreateIn
 * makes one through the site, SetContentSize then decides how far it can scroll, and the two
 * drawing overrides paint the surface and the bars.
 */
#include "GalleryScrollArea.h"
#include "GallerySite.h"

namespace gallery {

namespace {

const wchar_t* const kClassName = L"GalleryScrollArea";
const COLORREF kSurface = RGB(21, 28, 40);

MControl* MakeScrollArea(MObject* parent, UINT id, CRect rect, const wchar_t*, int, int)
{
    return new GalleryScrollArea(parent, id, rect);
}

} // namespace

GalleryScrollArea::GalleryScrollArea(MObject* parent, UINT id, CRect rect) : MPanel(parent, id, rect, 1) {}

void GalleryScrollArea::SetContentSize(int width, int height)
{
    SetVirtualWidth(width);
    SetVirtualHeight(height);
    // Setting the unchanged rectangle again, after both virtual sizes, lets the panel's layout run
    // with the new content size.
    SetControlRect(m_rcControl);
}

void GalleryScrollArea::DrawControl(HDC& dc, CRect)
{
    HBRUSH brush = ::CreateSolidBrush(kSurface);
    if (!brush)
        return;
    RECT r = m_rcControl;
    ::FillRect(dc, &r, brush);
    ::DeleteObject(brush);
}

int GalleryScrollArea::DrawSubControls(HDC& dc, CRect paint)
{
    // Either bar may be null or hidden; such a bar is skipped.
    for (MControl* bar : {static_cast<MControl*>(m_pScrollV), static_cast<MControl*>(m_pScrollH)})
        if (bar && bar->IsVisible())
            bar->Draw(dc, paint);
    return 1;
}

GalleryScrollArea* GalleryScrollArea::CreateIn(GallerySite& site, CRect rect)
{
    // The name must be registered before site.Create, which looks up the class's sources first and
    // returns null for an unknown name.
    RegisterControlClass(kClassName, MakeScrollArea);
    auto* area = static_cast<GalleryScrollArea*>(site.Create(kClassName, rect));
    UnregisterControlClass(kClassName);
    return area;
}

} // namespace gallery
