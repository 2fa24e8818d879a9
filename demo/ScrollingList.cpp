/*
 * Shows a tall column of children through a shorter panel. The children keep their content
 * coordinates, and scrolling changes only the offset at which they are drawn. While the content
 * overflows, they are painted on an off-screen surface the size of the panel, which cuts off what
 * sticks out, and the bar is drawn last. SetContentHeight sets up the scrolling, and Register has
 * to run before the class is created by name.
 */
#include "ScrollingList.h"
#include <SarvUI/controls/scroll/CScrollVertical.h>

namespace demo {

using namespace SarvUI;

namespace {

// A memory DC with a 32-bit surface, released with the holder.
class Surface {
public:
    Surface(HDC like, int width, int height)
    {
        m_dc = ::CreateCompatibleDC(like);
        m_bitmap = MRender::CreateARGB32Bitmap(like, width, height, nullptr);
        // Ok() depends on this selection, so a failure of either handle leaves m_old null, and the
        // destructor still frees the other one.
        if (m_dc && m_bitmap)
            m_old = ::SelectObject(m_dc, m_bitmap);
    }
    ~Surface()
    {
        // GDI does not delete a bitmap that is still selected, so the old one goes back first.
        if (m_old)
            ::SelectObject(m_dc, m_old);
        if (m_bitmap)
            ::DeleteObject(m_bitmap);
        if (m_dc)
            ::DeleteDC(m_dc);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    bool Ok() const { return m_old != nullptr; }
    HDC& Dc() { return m_dc; }

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

MControl* CreateScrollingList(MObject* parent, UINT id, CRect rect, const wchar_t*, int visible, int)
{
    return new ScrollingList(parent, id, rect, visible);
}

} // namespace

ScrollingList::ScrollingList(MObject* parent, UINT id, CRect rect, int visible) : MPanel(parent, id, rect, visible) {}

void ScrollingList::Register() { RegisterControlClass(L"DemoScrollList", CreateScrollingList); }

void ScrollingList::SetContentHeight(int height, int rowHeight)
{
    SetVirtualHeight(height);
    SetControlRect(m_rcControl);
    // The step is a row's share of the scroll range: with 240 pixels of content in 150, a 30-pixel
    // row is 30 of 90, a third. The 1 avoids a division by zero when nothing overflows.
    if (m_pScrollV)
        m_pScrollV->SetScrollSize(0, rowHeight * m_pScrollV->GetScrollMaxRange() /
                                         (height > m_rcControl.Height() ? height - m_rcControl.Height() : 1));
}

void ScrollingList::SetUpdate(int update, DWORD color)
{
    // Rows outside the visible part hold stale backgrounds once the content
    // moves: every row is redrawn, not only those inside the rectangle.
    MPanel::SetUpdate(update, color);
    if (update)
        return;
    for (MControl* child : SnapshotControls())
        if (!child->IsRemoved())
            child->SetUpdate(0, color);
}

int ScrollingList::DrawSubControls(HDC& dc, CRect paint)
{
    if (!GetEnableScroll() || ContentFits())
        return MPanel::DrawSubControls(dc, paint);
    DrawShiftedContent(dc, paint);
    // After the shifted content, whose copy back would otherwise cover the bar.
    if (m_pScrollV && m_pScrollV->IsVisible())
        m_pScrollV->Draw(dc, paint);
    return 1;
}

void ScrollingList::DrawShiftedContent(HDC& dc, CRect paint)
{
    const CRect area = m_rcControl;
    const int offset = GetVerticalOffset();
    Surface surface(dc, area.Width(), area.Height());
    if (!surface.Ok())
        return;
    // The rows see the window's pixels beneath them, then draw in content
    // coordinates: content y maps to surface y - top - offset.
    ::BitBlt(surface.Dc(), 0, 0, area.Width(), area.Height(), dc, area.left, area.top, SRCCOPY);
    POINT oldOrigin;
    ::SetViewportOrgEx(surface.Dc(), -area.left, -area.top - offset, &oldOrigin);
    CRect visible(area.left, area.top + offset, area.right, area.bottom + offset);
    for (MControl* child : SnapshotControls()) {
        // The bars stay put while the content moves, so they are left out of the shifted drawing.
        if (child->IsRemoved() || child == m_pScrollV || child == m_pScrollH || !child->IsVisible())
            continue;
        if (child->GetRect().Intersects(visible))
            child->Draw(surface.Dc(), visible);
    }
    ::SetViewportOrgEx(surface.Dc(), oldOrigin.x, oldOrigin.y, nullptr);
    ::BitBlt(dc, area.left, area.top, area.Width(), area.Height(), surface.Dc(), 0, 0, SRCCOPY);
}

} // namespace demo
