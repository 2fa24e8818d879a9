/*
 * Scrolls content larger than the panel with two bars that the panel creates as its own children.
 * Resizing docks the bars at the right and bottom edges and gives them the virtual content size as
 * their range; the offset functions turn a bar's position back into content pixels. Those offsets
 * are added to incoming mouse points and subtracted from repaint rectangles, so children can keep
 * content coordinates. Child notifications climb to the parent unless a derived class handles
 * them.
 */
#include "SarvUI/model/MPanel.h"
#include <algorithm>
#include <climits>
#include "SarvUI/controls/scroll/CScrollHorizontal.h"
#include "SarvUI/controls/scroll/CScrollVertical.h"
#include "SarvUI/host/PaintManager.h"
#include "host/ControlFactory.h"

namespace SarvUI {

namespace {

const int kDefaultScrollSize = 7;

// Offset into content of `content` pixels of which `shown` are visible, for
// a bar at `position` of `range`.
int ContentOffset(int content, int shown, int position, int range)
{
    // With 1000 pixels of content, 200 shown and a bar at 500 of 1000, hidden is 800 and the
    // offset 800 * 500 / 1000 = 400. A bar at the end of its range gives the full 800, which shows
    // the last 200 pixels.
    const long long hidden = static_cast<long long>(content) - shown;
    if (range < 1 || hidden <= 0)
        return 0;
    // The product is formed in 64 bits because two large ints would overflow; the result is then
    // held to the int range.
    const long long offset = hidden * position / range;
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, offset)));
}

} // namespace

MPanel::MPanel(MObject* parent, UINT id, CRect rect, int visible)
    : MControlFont(parent, id, rect, L"", visible, 1, 1), m_bHasHost(0), m_nVirtualHeight(0), m_nVirtualWidth(0),
      m_pScrollV(nullptr), m_pScrollH(nullptr), m_nScrollSize(kDefaultScrollSize), m_bEnableScroll(1)
{
    m_bDblClk = 1;
    // The bars start with no length. Their ids, 1 and 2, are what SetControlRect looks for when it
    // docks them.
    m_pScrollV = new CScrollVertical(this, 1, CRect(-kDefaultScrollSize, 0, 0, 0), 1);
    m_pScrollH = new CScrollHorizontal(this, 2, CRect(0, -kDefaultScrollSize, 0, 0), 1);
    {
        ScopedLock lock(m_csControls);
        m_vecControls.push_back(m_pScrollV);
        m_vecControls.push_back(m_pScrollH);
    }
    // This comes after the bars are in the list, since they are found there to be docked.
    MPanel::SetControlRect(rect);
}

// --- notifications -----------------------------------------------------------

long MPanel::OnBaseMessage(UINT id, UINT code, UINT wParam, long lParam)
{
    return OnMessage(id, code, wParam, lParam);
}

long MPanel::OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam)
{
    // Both parameters are narrowed to 32 bits on the way up, so a pointer passed in them would not
    // survive in a 64-bit build.
    return m_pParent ? m_pParent->OnBaseMessage(id, code, static_cast<UINT>(wParam), static_cast<long>(lParam)) : 0;
}

long MPanel::OnControlUpdate(CRect rect, int update, MControl* control)
{
    if (!control)
        return 0;
    if (update)
        control->SetUpdate(0, 0);
    const int dx = GetHorizontalOffset();
    const int dy = GetVerticalOffset();
    CRect dirty = rect;
    if (m_bHasHost) {
        // Children drawn after the changed one that overlap it hold its old
        // pixels in their caches.
        bool met = false;
        // If the control is not in the list, met stays false and no sibling is refreshed.
        for (MControl* child : SnapshotControls()) {
            if (!met) {
                met = child == control;
                continue;
            }
            if (!child->IsRemoved() && child->IsVisible() && child->GetRect().Intersects(rect)) {
                child->SetUpdate(0, 0);
                dirty = dirty.Union(child->GetRect());
            }
        }
    }
    // Child rectangles are in content coordinates; taking the scroll offset away gives the place
    // where they show.
    dirty.OffsetRect(-dx, -dy);
    dirty = dirty.Union(m_rcControl);
    InvalidateRect(&dirty, 1);
    return 0;
}

long MPanel::OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The first child that returns nonzero ends the walk, so later children do not see the
    // message.
    for (MControl* child : SnapshotControls())
        if (!child->IsRemoved() && child->OnWindowMessage(msg, wParam, lParam))
            return 1;
    return 0;
}

// --- host and factory ----------------------------------------------------------

void MPanel::InitControl(PaintManager* manager)
{
    m_bHasHost = manager ? 1 : 0;
    // Either bar may already have been removed, see OnChildRemoved.
    if (m_pScrollV)
        m_pScrollV->SetManager(manager);
    if (m_pScrollH)
        m_pScrollH->SetManager(manager);
}

MControl* MPanel::CreateControl(UINT kind, MObject* parent, const wchar_t* className, UINT id, CRect rect,
                                const wchar_t* text, int a, int b)
{
    size_t count = 0;
    const FactoryRow* rows = ContainerFactoryRows(count);
    MControl* control = CreateFromRows(rows, count, parent, className, id, rect, text, a, b);
    if (!control)
        return nullptr;
    if (m_bHasHost && m_pManager)
        control->SetManager(m_pManager);
    // The kind is 1 from CreateControl and 0 from CreateArea. The control is recorded in this
    // panel's lists even when `parent` is another object.
    RecordByKind(kind, control, m_vecAreas, m_csAreas, m_vecControls, m_csControls);
    return control;
}

MControl* MPanel::CreateControl(const wchar_t* className, UINT id, CRect rect, const wchar_t* text, int a, int b)
{
    return CreateControl(1, this, className, id, rect, text, a, b);
}

MControl* MPanel::CreateArea(const wchar_t* className, UINT id, CRect rect, const wchar_t* text, int a, int b)
{
    return CreateControl(0, this, className, id, rect, text, a, b);
}

void MPanel::OnChildRemoved(MControl* child)
{
    MControlFont::OnChildRemoved(child);
    // The panel keeps its own pointers to the bars besides the list, so they must be cleared here
    // or later scrolling would reach a removed control.
    if (child && child == m_pScrollV)
        m_pScrollV = nullptr;
    if (child && child == m_pScrollH)
        m_pScrollH = nullptr;
}

// --- content and scrolling -----------------------------------------------------

int MPanel::ContentFits() const
{
    // Both directions must fit. If only the width overflows, both offsets are still computed, and
    // ContentOffset returns 0 for the height because nothing is hidden there.
    return m_rcControl.Height() >= m_nVirtualHeight && m_rcControl.Width() >= m_nVirtualWidth ? 1 : 0;
}

int MPanel::GetVerticalOffset() const
{
    if (ContentFits() || !m_pScrollV)
        return 0;
    return ContentOffset(m_nVirtualHeight, m_rcControl.Height(), m_pScrollV->GetScrollCurrentPos(),
                         m_pScrollV->GetScrollMaxRange());
}

int MPanel::GetHorizontalOffset() const
{
    if (ContentFits() || !m_pScrollH)
        return 0;
    return ContentOffset(m_nVirtualWidth, m_rcControl.Width(), m_pScrollH->GetScrollCurrentPos(),
                         m_pScrollH->GetScrollMaxRange());
}

int MPanel::OnMousePointChange(CPoint& point)
{
    if (!m_bEnableScroll || ContentFits())
        return 0;
    // The point is changed in place from panel to content coordinates, and the result 1 tells the
    // caller so.
    point.x += GetHorizontalOffset();
    point.y += GetVerticalOffset();
    return 1;
}

int MPanel::OnControlScroll(int, UINT down, CPoint)
{
    if (!m_bEnableScroll || m_nVirtualHeight < m_rcControl.Height() || !m_pScrollV)
        return 0;
    // ScrollRow returns 0 when the position did not change, as at either end. The scroll still
    // counts as handled, but nothing needs repainting.
    if (!m_pScrollV->ScrollRow(down == 1 ? 1 : -1))
        return 1;
    if (m_bVisible && m_pParent)
        m_pParent->OnControlUpdate(m_rcControl, 1, this);
    m_pScrollV->UpdateControl(1);
    return 1;
}

// --- layout and state ------------------------------------------------------------

void MPanel::PlaceBar(MControl* bar, CRect rect)
{
    // The old and new rectangles are repainted together, so a moved bar leaves no pixels behind.
    const CRect old = bar->GetRect();
    bar->SetControlRect(rect);
    bar->UpdateControl(old.Union(rect), 0, 1);
}

void MPanel::FitBar(MScroll* bar, int needed, int range)
{
    if (!bar)
        return;
    // Visibility flags are compared as truth values, because any nonzero number means visible.
    // Only a real change asks for a repaint, while the range is set either way.
    if ((bar->IsVisible() != 0) != (needed != 0)) {
        bar->SetControlVisible(needed ? 1 : 0);
        OnControlUpdate(bar->GetRect(), 1, bar);
    }
    bar->SetScrollMaxRange(range);
}

void MPanel::SetControlRect(CRect rect)
{
    m_rcControl = rect;
    for (MControl* child : SnapshotControls()) {
        if (child->IsRemoved())
            continue;
        // Docking goes by control id, so 1 and 2 are reserved for the bars: another child with one
        // of these ids would be moved to an edge as well.
        if (child->GetControlID() == 1)
            PlaceBar(child, CRect(rect.right - m_nScrollSize, rect.top, rect.right, rect.bottom));
        else if (child->GetControlID() == 2)
            PlaceBar(child, CRect(rect.left, rect.bottom - m_nScrollSize, rect.right, rect.bottom));
    }
    // The content size doubles as the range. With 500 pixels of content in a panel 300 high, the
    // bar shows with range 500, and position 500 gives the offset 200 * 500 / 500 = 200, the last
    // page.
    FitBar(m_pScrollV, rect.Height() < m_nVirtualHeight, m_nVirtualHeight);
    FitBar(m_pScrollH, rect.Width() < m_nVirtualWidth, m_nVirtualWidth);
}

void MPanel::SetControlVisible(int visible)
{
    m_bVisible = visible;
    SetControlWndVisible(visible);
}

void MPanel::SetControlWndVisible(int) {}

void MPanel::SetControlEnabled(int enabled)
{
    m_bEnabled = enabled;
    for (MControl* child : SnapshotControls()) {
        // Children already in the wanted state are skipped, which saves their repaint.
        if (child->IsRemoved() || (child->IsEnabled() != 0) == (enabled != 0))
            continue;
        child->SetControlEnabled(enabled);
        child->UpdateControl(1);
    }
}

// --- drawing -----------------------------------------------------------------------

void MPanel::DrawControl(HDC&, CRect) {}

int MPanel::DrawSubControls(HDC& dc, CRect paint)
{
    // A scrolling container's own DrawControl draws its shifted content.
    if (!m_bEnableScroll || ContentFits())
        return MControl::DrawSubControls(dc, paint);
    return 1;
}

void MPanel::SetUpdate(int update, DWORD color) { MControl::SetUpdate(update, color); }
int MPanel::SetControlFocus(int focus) { return MControl::SetControlFocus(focus); }

// --- hooks ---------------------------------------------------------------------------

int MPanel::OnCheckMouseResponse(UINT, CPoint) { return 1; }
int MPanel::OnControlTimer() { return 0; }
int MPanel::OnControlMouseMove(UINT, CPoint) { return 0; }
int MPanel::OnControlLButtonDown(UINT, CPoint) { return 0; }
int MPanel::OnControlLButtonUp(UINT, CPoint) { return 0; }
int MPanel::OnControlLButtonDblClk(UINT, CPoint) { return 0; }
int MPanel::OnControlRButtonDown(UINT, CPoint) { return 0; }
int MPanel::OnControlRButtonUp(UINT, CPoint) { return 0; }
int MPanel::OnControlRButtonDblClk(UINT, CPoint) { return 0; }
int MPanel::OnControlKeyDown(UINT, UINT, UINT) { return 0; }
int MPanel::OnControlKeyUp(UINT, UINT, UINT) { return 0; }

} // namespace SarvUI
