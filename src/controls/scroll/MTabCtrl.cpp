/*
 * Runs a strip of tabs, across or down, in which each tab may point to a page and only the
 * selected tab's page is shown. The vector owns the tab records, while pages are child controls
 * the records merely point to. Selection, hover, slide origin and tooltip are kept as indices into
 * that vector, so a deletion has to adjust them. Deleting, hiding or resizing ends in
 * RefreshItems, which places tabs, repairs the selection and synchronises pages. A click uses the
 * hover index from the last mouse move and goes to SetSelectItem, which may start a slide that
 * OnControlTimer advances.
 */
#include "SarvUI/controls/scroll/MTabCtrl.h"
#include <algorithm>
#include <cwchar>
#include <oleacc.h>
#include "SarvUI/model/AccessibleItem.h"
#include "SarvUI/controls/scroll/MTabLayout.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/runtime/Manager.h"

namespace SarvUI {

namespace {
const int kDefaultCellCount = 3;
const int kSlideSteps = 10;
const UINT kSlideInterval = 30; // milliseconds

// Index bookkeeping when the tab at `removed` goes: later indices move down,
// the removed one names nothing.
void ShiftIndex(int& index, int removed)
{
    // With tab 1 removed, index 3 becomes 2, index 1 becomes -1, and 0 and -1 stay as they are.
    if (index == removed)
        index = -1;
    else if (index > removed)
        --index;
}
} // namespace

TabItemInfo::TabItemInfo()
    : visible(1), image(nullptr), cellWidth(0), imageHeight(0), cellCount(kDefaultCellCount), id(0), buttonState(0),
      reserved(0), page(nullptr)
{
}

// The record owns its image but not its page, which is a child control with its own lifetime.
TabItemInfo::~TabItemInfo() { delete image; }

MTabCtrl::MTabCtrl(MObject* parent, UINT id, CRect rect, int visible, int enabled)
    : MControlFont(parent, id, rect, L"", visible, enabled, 1), m_nType(TAB_TYPE_HORIZONTAL), m_nRowTabWidth(0),
      m_nPreferredWidth(0), m_nMinimumWidth(0), m_nTabHeight(0), m_nFittedHeight(0), m_nPreferredHeight(0),
      m_nMinimumHeight(0), m_nVerticalTabWidth(0), m_nTooltipItem(-1), m_nHover(-1), m_nSelected(-1), m_bAnimate(0),
      m_nPrevious(-1), m_nAnimateSteps(kSlideSteps), m_nSlideX(0), m_nSlideY(0), m_nLeftPadding(0),
      m_nRightPadding(0), m_nTopPadding(0), m_nBottomPadding(0), m_nLastTabTooltip(-1), m_bMouseDown(0)
{
    m_uAlignment = 1;
    m_uVAlignment = 4;
    m_nImageCount = kDefaultCellCount;
}

MTabCtrl::~MTabCtrl()
{
    // The timer is stopped first, so that it does not fire for a control that is going away.
    StopSlide();
    for (TabItemInfo* item : m_vecItems)
        delete item;
    m_vecItems.clear();
}

// --- notifications -------------------------------------------------------------

long MTabCtrl::OnBaseMessage(UINT id, UINT code, UINT wParam, long lParam)
{
    return OnMessage(id, code, wParam, lParam);
}

long MTabCtrl::OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam)
{
    return m_pParent ? m_pParent->OnBaseMessage(id, code, static_cast<UINT>(wParam), static_cast<long>(lParam)) : 0;
}

// Pages ask their parent, this control, for repaints; the request goes on up
// to the host.
long MTabCtrl::OnControlUpdate(CRect rect, int update, MControl* control)
{
    if (!control)
        return 0;
    if (update)
        control->SetUpdate(0, 0);
    // The parent knows this control and not its pages, so `this` replaces the page in the request.
    // MPanel, for one, looks the control up among its own children.
    return m_pParent ? m_pParent->OnControlUpdate(rect, 0, this) : 0;
}

// --- tabs ------------------------------------------------------------------------

int MTabCtrl::InsertItem(UINT id, const wchar_t* text, const wchar_t* imageFile, MControl* page, int cellCount,
                         int width)
{
    auto* item = new TabItemInfo;
    item->id = id;
    item->text = text;
    // -1 asks for the usual three cells; a count below 1 names no cells, the
    // strip is then one cell.
    item->cellCount = cellCount == -1 ? kDefaultCellCount : (cellCount < 1 ? 1 : cellCount);
    if (imageFile && *imageFile)
        item->image = MRender::LoadImageFromFile(Manager::GetSkinPath(imageFile));
    // Without an image, cellWidth and imageHeight stay 0. An image 90 pixels wide with three cells
    // gives cells of 30.
    if (item->image) {
        item->imageHeight = static_cast<int>(item->image->GetHeight());
        item->cellWidth = static_cast<int>(item->image->GetWidth()) / item->cellCount;
    }
    const int tabWidth = width ? width : item->cellWidth;
    // This rectangle is provisional: PlaceItems reads its width when no common tab width is set
    // yet, and then replaces it.
    item->rect = CRect(m_rcControl.left, m_rcControl.top, m_rcControl.left + tabWidth, m_rcControl.bottom);
    item->page = page;
    m_vecItems.push_back(item);

    PlaceItems(true);
    // The fit is repeated with the stored limits, because one more tab leaves less room for each.
    if (m_nType == TAB_TYPE_HORIZONTAL)
        SetItemWidth(m_nPreferredWidth, m_nMinimumWidth, 1);
    else if (m_nType == TAB_TYPE_VERTICAL)
        SetItemHeight(m_nPreferredHeight, m_nMinimumHeight, 1);
    // A new page shows only when its tab is the selected one.
    SyncPages();
    UpdateControl(1);
    return 1;
}

void MTabCtrl::DeleteItem(int index)
{
    if (!IsValidIndex(index))
        return;
    TabItemInfo* item = m_vecItems[index];
    m_vecItems.erase(m_vecItems.begin() + index);
    // The same tab stays selected: later indices move down by one. A deleted
    // selected tab leaves its index to the tab that follows (or, at the end,
    // to the last visible tab, see RefreshItems).
    if (index < m_nSelected)
        --m_nSelected;
    // The other indices go to -1 if they named the deleted tab. The selection is handled apart,
    // because it passes to a neighbour instead.
    ShiftIndex(m_nPrevious, index);
    ShiftIndex(m_nHover, index);
    ShiftIndex(m_nTooltipItem, index);
    ShiftIndex(m_nLastTabTooltip, index);
    // A slide in progress was between two indices that may no longer name the same tabs.
    StopSlide();

    // The page pointer is taken out before the record that holds it is freed.
    MControl* page = item->page;
    delete item;
    if (page) {
        // Tabs may share a page. Every remaining reference is cleared before the page is removed,
        // so that no record is left pointing to it.
        for (TabItemInfo* other : m_vecItems)
            if (other->page == page)
                other->page = nullptr;
        RemoveControl(page);
    }
    // No relayout is asked for here, since RefreshItems follows in any case.
    if (m_nType == TAB_TYPE_HORIZONTAL)
        SetItemWidth(m_nPreferredWidth, m_nMinimumWidth, 0);
    else if (m_nType == TAB_TYPE_VERTICAL)
        SetItemHeight(m_nPreferredHeight, m_nMinimumHeight, 0);
    RefreshItems();
}

TabItemInfo* MTabCtrl::GetItemInfo(int index) { return IsValidIndex(index) ? m_vecItems[index] : nullptr; }

int MTabCtrl::SetItemText(int index, CString text)
{
    if (!IsValidIndex(index))
        return 0;
    m_vecItems[index]->text = text;
    return 1;
}

void MTabCtrl::SetItemVisible(int index, int visible)
{
    if (!IsValidIndex(index))
        return;
    m_vecItems[index]->visible = visible;
    RefreshItems();
}

int MTabCtrl::GetItemVisible(int index) { return IsValidIndex(index) ? m_vecItems[index]->visible : 0; }
UINT MTabCtrl::GetItemID(int index) { return IsValidIndex(index) ? m_vecItems[index]->id : 0; }

void MTabCtrl::SetLeftRightPading(int left, int right)
{
    // Padding is only stored, here and in SetTopBottomPading; it takes effect at the next layout.
    m_nLeftPadding = left;
    m_nRightPadding = right;
}

void MTabCtrl::SetTopBottomPading(int top, int bottom)
{
    m_nTopPadding = top;
    m_nBottomPadding = bottom;
}

// --- layout ------------------------------------------------------------------------

void MTabCtrl::PlaceItems(bool forInsert)
{
    if (m_nType != TAB_TYPE_HORIZONTAL && m_nType != TAB_TYPE_VERTICAL)
        return;
    int x = m_rcControl.left + m_nLeftPadding;
    int y = m_rcControl.top + m_nTopPadding;
    for (TabItemInfo* item : m_vecItems) {
        if (!item->visible && !forInsert) {
            // An empty rectangle contains no point, so hover and click tests pass over a hidden
            // tab without checking its flag.
            item->rect.SetRectEmpty();
            continue;
        }
        if (m_nType == TAB_TYPE_HORIZONTAL) {
            // Zero means that no common size is set yet, and the first tab placed supplies it.
            // With the control at 10, padding 5 and width 60, tabs start at 15, 75 and 135.
            if (m_nRowTabWidth == 0)
                m_nRowTabWidth = item->rect.Width();
            if (m_nTabHeight == 0)
                m_nTabHeight = item->imageHeight;
            item->rect = CRect(x, y, x + m_nRowTabWidth, y + m_nTabHeight);
            x += m_nRowTabWidth;
        } else {
            if (m_nFittedHeight == 0)
                m_nFittedHeight = item->imageHeight;
            if (m_nVerticalTabWidth == 0)
                m_nVerticalTabWidth = item->rect.Width();
            item->rect = CRect(x, y, x + m_nVerticalTabWidth, y + m_nTabHeight);
            y += m_nTabHeight + (forInsert ? 0 : 1);
        }
    }
}

void MTabCtrl::ShowPage(MControl* page, int visible)
{
    // Pages already in the wanted state are left alone, so accessibility clients hear only of real
    // changes.
    if ((page->IsVisible() != 0) == (visible != 0))
        return;
    page->SetControlVisible(visible);
    page->NotifyAccessibleEvent(visible ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE);
    page->UpdateControl(1, 1);
}

void MTabCtrl::SyncPages()
{
    // Pages are compared by pointer and not by index, so a page shared by two tabs stays visible
    // when either is selected. With no valid selection, every page is hidden.
    MControl* selected = IsValidIndex(m_nSelected) ? m_vecItems[m_nSelected]->page : nullptr;
    for (TabItemInfo* item : m_vecItems)
        if (item->page)
            ShowPage(item->page, selected && item->page == selected ? 1 : 0);
}

void MTabCtrl::RefreshItems()
{
    PlaceItems(false);
    const int count = GetItemCount();
    // The selection is out of range after the last tab was deleted while selected. The search runs
    // backwards for the nearest visible tab and leaves -1 if there is none. Unlike SetSelectItem,
    // this sends no message 2.
    if (m_nSelected >= count) {
        m_nSelected = -1;
        for (int i = count - 1; i >= 0; --i)
            if (m_vecItems[i]->visible) {
                m_nSelected = i;
                break;
            }
    }
    if (m_nHover >= count)
        m_nHover = -1;
    SyncPages();
    UpdateControl(1);
}

void MTabCtrl::FitSize(int preferred, int minimum, int relayout, bool alongX)
{
    (alongX ? m_nPreferredWidth : m_nPreferredHeight) = preferred;
    (alongX ? m_nMinimumWidth : m_nMinimumHeight) = minimum;
    // The limits are stored above even when there are no tabs, so that InsertItem can apply them
    // later.
    const int count = GetItemCount();
    if (count == 0)
        return;
    int size = preferred;
    // Without a minimum the preferred size is used as it is, however little room there is.
    if (minimum > 0) {
        const int span = alongX ? m_rcControl.Width() - m_nRightPadding - m_nLeftPadding
                                : m_rcControl.Height() - m_nBottomPadding - m_nTopPadding;
        // With a span of 300, preferred 100 and minimum 50, two tabs have a share of 150 and get
        // 100, four get 75, and ten have a share of 30 and get 50, which runs past the span.
        const int share = span / count;
        size = share < minimum ? minimum : share < preferred ? share : preferred;
    }
    int& current = alongX ? m_nRowTabWidth : m_nFittedHeight;
    if (size == current)
        return;
    // A size of 0 resets the common size, and PlaceItems then takes it from the tabs again.
    current = size;
    if (relayout)
        RefreshItems();
}

void MTabCtrl::SetItemWidth(int preferred, int minimum, int relayout) { FitSize(preferred, minimum, relayout, true); }
void MTabCtrl::SetItemHeight(int preferred, int minimum, int relayout)
{
    FitSize(preferred, minimum, relayout, false);
}

void MTabCtrl::SetControlRect(CRect rect)
{
    m_rcControl = rect;
    // Tab rectangles include the control's own position, so they are placed again after each move.
    RefreshItems();
}

void MTabCtrl::SetControlVisible(int visible)
{
    m_bVisible = visible;
    // Showing the control brings back only the selected page; hiding it takes any visible page
    // along.
    if (visible) {
        SyncPages();
        return;
    }
    for (TabItemInfo* item : m_vecItems)
        if (item->page && item->page->IsVisible())
            item->page->SetControlVisible(0);
}

void MTabCtrl::SetControlWndVisible(int) {}

// --- selection and the slide ---------------------------------------------------------

int MTabCtrl::SetSelectItem(int index)
{
    // An invalid index or the current one changes nothing. The result is the selection before the
    // call in every case.
    if (index == m_nSelected || !IsValidIndex(index))
        return m_nSelected;
    const int previous = m_nSelected;
    m_nPrevious = m_nSelected;
    m_nSelected = index;
    m_nHover = -1;
    NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE);
    // The message goes out after m_nSelected is set, so a handler that reads the selection gets
    // the new tab; the pages are swapped only afterwards.
    SendMessageW(2, static_cast<UINT>(index), 0);
    SyncPages();
    if (m_bAnimate) {
        // Offsets restart at zero, so a selection made during a slide begins a fresh one.
        m_nSlideX = 0;
        m_nSlideY = 0;
        // Without a previous tab there is nothing to slide from.
        if (IsValidIndex(m_nPrevious)) {
            m_bRun = 1;
            if (m_pManager)
                m_pManager->SetTimer(this, SLIDE_TIMER, kSlideInterval);
        } else {
            StopSlide();
        }
    }
    UpdateControl(0);
    return previous;
}

void MTabCtrl::StopSlide()
{
    // The flag is cleared even without a manager, and OnControlTimer ignores ticks while it is 0.
    m_bRun = 0;
    if (m_pManager)
        m_pManager->KillTimer(this, SLIDE_TIMER);
}

int MTabCtrl::OnControlTimer()
{
    if (!m_bRun)
        return 0;
    // The previous index becomes -1 when that tab is deleted, and then there is nothing to slide
    // from.
    if (m_nPrevious < 0) {
        StopSlide();
        return 0;
    }
    // For any other tab type this stays true, and the slide stops at its first tick.
    bool ended = true;
    if (m_nType == TAB_TYPE_HORIZONTAL || m_nType == TAB_TYPE_VERTICAL) {
        const bool alongX = m_nType == TAB_TYPE_HORIZONTAL;
        const int extent = alongX ? m_rcControl.Width() : m_rcControl.Height();
        int& offset = alongX ? m_nSlideX : m_nSlideY;
        // At least one pixel per step, so that a narrow control ends too.
        const int step = std::max(1, extent / m_nAnimateSteps);
        // The offset grows towards a later tab and falls towards an earlier one. With an extent of
        // 300 and 10 steps it changes by 30 a tick and ends after ten ticks, at 300 or -300.
        if (m_nPrevious < m_nSelected) {
            offset += step;
            ended = offset >= extent;
        } else {
            offset -= step;
            ended = extent + offset < 1;
        }
    }
    UpdateControl(m_rcUpdate.IsRectEmpty() ? m_rcControl : m_rcUpdate, 0, 0);
    if (ended)
        StopSlide();
    return 1;
}

// --- mouse and keys ------------------------------------------------------------------

int MTabCtrl::OnCheckMouseResponse(UINT, CPoint point)
{
    // Only a gap in the strip, where no visible tab lies, answers 0. Points on a tab or outside
    // the strip, such as those on a page, answer 1.
    CRect strip = m_rcControl;
    if (m_nType == TAB_TYPE_HORIZONTAL)
        strip.bottom = std::min<LONG>(strip.bottom, strip.top + m_nTabHeight);
    else if (m_nType == TAB_TYPE_VERTICAL)
        strip.right = std::min<LONG>(strip.right, strip.left + m_nVerticalTabWidth);
    else
        return 1;
    if (!strip.PtInRect(point))
        return 1;
    for (TabItemInfo* item : m_vecItems)
        if (item->visible && item->rect.PtInRect(point))
            return 1;
    return 0;
}

int MTabCtrl::OnControlMouseMove(UINT, CPoint point)
{
    const int oldHover = m_nHover;
    if (m_rcControl.PtInRect(point)) {
        if (IsValidIndex(m_nHover) && m_vecItems[m_nHover]->rect.PtInRect(point)) {
            // The tooltip is set once per tab. It comes with the second move over a tab, because
            // the first one only records the hover index below.
            if (m_nTooltipItem != m_nHover) {
                SetTooltip(m_vecItems[m_nHover]->text, m_vecItems[m_nHover]->rect);
                m_nTooltipItem = m_nHover;
            }
            return 0;
        }
        m_nHover = -1;
        m_nTooltipItem = -1;
        if (m_pManager) {
            m_pManager->ClearTooltip();
            m_pManager->SetTooltipOwner(nullptr);
        }
        for (int i = 0; i < GetItemCount(); ++i)
            if (m_vecItems[i]->rect.PtInRect(point)) {
                m_nHover = i;
                break;
            }
    } else {
        m_nHover = -1;
        m_nLastTabTooltip = -1;
        // The tooltip is cleared only if this control owns it, since another control may have set
        // its own by now.
        if (m_pManager && m_pManager->GetTooltipOwner() == this) {
            m_pManager->ClearTooltip();
            m_nTooltipItem = -1;
        }
    }
    if (m_nHover == oldHover)
        return 0;
    UpdateControl(0);
    return 1;
}

int MTabCtrl::OnControlLButtonDown(UINT, CPoint)
{
    m_bMouseDown = 1;
    return 0;
}

int MTabCtrl::OnControlLButtonUp(UINT, CPoint point)
{
    if (point.x <= 0 || point.y <= 0)
        return 0;
    // The hover index dates from the last mouse move, so the point is tested again in case the
    // tabs have moved since.
    if (IsValidIndex(m_nHover) && m_vecItems[m_nHover]->rect.PtInRect(point)) {
        SetSelectItem(m_nHover);
        UpdateControl(0);
    }
    m_bMouseDown = 0;
    UpdateControl(0);
    return 0;
}

int MTabCtrl::OnControlScroll(int kind, UINT down, CPoint point)
{
    if (!IsValidIndex(m_nSelected))
        return 0;
    TabItemInfo* item = m_vecItems[m_nSelected];
    if (!item->page || !item->rect.PtInRect(point))
        return 0;
    return item->page->OnScroll(kind, down, point);
}

int MTabCtrl::OnControlKeyDown(UINT key, UINT repeat, UINT mods)
{
    // Keys go on to the selected tab's page, and its answer is returned.
    if (!IsValidIndex(m_nSelected) || !m_vecItems[m_nSelected]->page)
        return 0;
    return m_vecItems[m_nSelected]->page->OnKeyDown(key, repeat, mods);
}

int MTabCtrl::OnControlKeyUp(UINT, UINT, UINT) { return 0; }

// --- pages and tooltips ----------------------------------------------------------------

void MTabCtrl::OnChildRemoved(MControl* child)
{
    MControlFont::OnChildRemoved(child);
    if (!child)
        return;
    // The tab itself stays and merely loses its page; without this its pointer would outlive the
    // child.
    for (TabItemInfo* item : m_vecItems)
        if (item->page == child)
            item->page = nullptr;
}

MControl* MTabCtrl::CreatePanel(const wchar_t* className, UINT id, CRect rect)
{
    // MTabLayout is the one class built here; any other name, or none, gives null.
    if (!className || std::wcscmp(className, L"MTabLayout") != 0)
        return nullptr;
    auto* page = new MTabLayout(this, id, rect, 1);
    if (m_pManager)
        page->SetManager(m_pManager);
    ScopedLock lock(m_csControls);
    // The page becomes a child control but belongs to no tab until it is passed to InsertItem.
    m_vecControls.push_back(page);
    return page;
}

void MTabCtrl::SetTabTooltip(int index, CString text)
{
    if (!IsValidIndex(index))
        return;
    TabItemInfo* item = m_vecItems[index];
    // A repeated call for the same tab does nothing, so a tooltip already showing is not set anew.
    if (index != m_nLastTabTooltip && item->visible && !item->rect.IsRectEmpty()) {
        ::OutputDebugStringA("SetTooltip \n");
        SetTooltip(text, item->rect);
        m_nTooltipItem = index;
    }
    // The index is remembered even if no tooltip was set. It is forgotten when a mouse move
    // outside the control is seen.
    m_nLastTabTooltip = index;
}

int MTabCtrl::PtInTabButton(CPoint point, TabItemInfo& info)
{
    // The button rectangle is relative to the control's corner, unlike the tab rectangles, so a
    // copy is shifted and `info` stays unchanged.
    CRect button = info.buttonRect;
    button.OffsetRect(m_rcControl.left, m_rcControl.top);
    return button.PtInRect(point) ? 1 : 0;
}

// --- accessibility -------------------------------------------------------------

int MTabCtrl::GetAccessibleItemCount() { return GetItemCount(); }

int MTabCtrl::GetAccessibleItem(int index, AccessibleItem& item)
{
    if (!IsValidIndex(index))
        return 0;
    const TabItemInfo* tab = m_vecItems[index];
    item.role = ROLE_SYSTEM_PAGETAB;
    item.name = tab->text;
    item.rect = tab->rect;
    // The state starts from selectable, and the flags below are added to it, so a tab can be
    // selected, hot and unavailable at once.
    item.state = STATE_SYSTEM_SELECTABLE;
    if (index == m_nSelected)
        item.state |= STATE_SYSTEM_SELECTED;
    if (index == m_nHover)
        item.state |= STATE_SYSTEM_HOTTRACKED;
    if (!tab->visible)
        item.state |= STATE_SYSTEM_INVISIBLE;
    if (!m_bEnabled)
        item.state |= STATE_SYSTEM_UNAVAILABLE;
    item.action = L"Switch";
    return 1;
}

CString MTabCtrl::GetPageName(const MControl* page) const
{
    // A null page matches nothing, although tabs without a page hold null too. If tabs share a
    // page, the first one gives the name.
    for (const TabItemInfo* tab : m_vecItems)
        if (page && tab->page == page)
            return tab->text;
    return CString();
}

} // namespace SarvUI
