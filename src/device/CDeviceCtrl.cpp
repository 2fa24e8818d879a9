/*
 * Keeps a locked list of devices and shows them as rows, connected ones first and offline ones
 * below, with nothing drawn while no device is connected. Painting also does the layout:
 * RenderRows writes each row's rectangle into its item, and RowAt later tests the pointer against
 * those rectangles. The pointer handlers turn moves into a hover index and a press into the
 * current index, which is then sent on as a message. ShownOrder repeats the painted order for the
 * accessibility methods, so the two must change together.
 */
#include "SarvUI/device/CDeviceCtrl.h"
#include "../controls/range/LabelPaint.h"
#include <oleacc.h>
#include "SarvUI/model/AccessibleItem.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {

namespace {
// With the default pitch of 50, rows 38 high leave 12 pixels between them that belong to no row.
const int kRowHeight = 38;
const int kRowBorder = 12; // fixed corners of the row background
const int kConnectedFrame = 1;
const int kOfflineFrame = 0;
const Gdiplus::ARGB kOfflineTextColor = 0xFF808080;
const UINT kCodeRowPressed = 1;

// System cursors from LoadCursorW are shared and must not be destroyed, so one handle is kept for
// the life of the process.
HCURSOR HandCursor()
{
    static const HCURSOR hand = ::LoadCursorW(nullptr, IDC_HAND);
    return hand;
}

HCURSOR ArrowCursor()
{
    static const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    return arrow;
}

// A row to draw, copied out of the list so that drawing holds no lock.
struct ShownRow {
    CString name;
    CRect rect;
    bool connected;
};

// SetDeviceState drops other values, because a row in an unknown state would be neither painted
// nor counted.
bool IsState(int state)
{
    return state == CDeviceCtrl::STATE_HIDDEN || state == CDeviceCtrl::STATE_CONNECTED ||
           state == CDeviceCtrl::STATE_OFFLINE;
}
} // namespace

// An index of -1 means no row, for both the hover and the current index.
CDeviceCtrl::CDeviceCtrl(MObject* parent, unsigned id, CRect rect, int visible, int enabled)
    : MControlFont(parent, id, rect, L"", visible, enabled, 1), m_nConnectCount(0), m_nHoverIndex(-1),
      m_nCurIndex(-1), m_nRowPitch(50)
{
}

// The list owns its items: AddDevice creates them, and they are deleted here or in ClearList.
CDeviceCtrl::~CDeviceCtrl()
{
    ScopedLock lock(m_csDevices);
    for (DeviceItem* item : m_vecDevices)
        delete item;
    m_vecDevices.clear();
}

// --- the list ------------------------------------------------------------------

void CDeviceCtrl::AddDevice(CString name, int value1, int value2, int deviceType, bool keepVisible)
{
    // A new device starts offline or hidden, not connected, so the connected count stays right
    // without a Recount.
    auto* item = new DeviceItem{name, value1, value2, deviceType, keepVisible ? STATE_OFFLINE : STATE_HIDDEN,
                                keepVisible, CRect()};
    ScopedLock lock(m_csDevices);
    m_vecDevices.push_back(item);
}

// Under the device lock.
void CDeviceCtrl::Recount()
{
    int connected = 0;
    for (const DeviceItem* item : m_vecDevices)
        if (item->state == STATE_CONNECTED)
            ++connected;
    m_nConnectCount = connected;
}

void CDeviceCtrl::SetDeviceState(int deviceType, int state)
{
    // An unknown state returns before the lock is taken and changes nothing.
    if (!IsState(state))
        return;
    {
        ScopedLock lock(m_csDevices);
        // The first device of this type wins. Later duplicates keep their state, and a type not in
        // the list causes no repaint.
        int found = -1;
        for (size_t i = 0; i < m_vecDevices.size() && found < 0; ++i)
            if (m_vecDevices[i]->deviceType == deviceType)
                found = static_cast<int>(i);
        if (found < 0)
            return;
        m_vecDevices[found]->state = state;
        // Connecting a device or showing it as offline also makes it current. Hiding it leaves the
        // current index where it was.
        if (state != STATE_HIDDEN)
            m_nCurIndex = found;
        Recount();
    }
    // The inner block has released the lock by now, so the update runs without it.
    UpdateControl(1);
}

void CDeviceCtrl::ResetAllState()
{
    {
        ScopedLock lock(m_csDevices);
        // The items stay in the list, only hidden. m_nCurIndex is kept too, but with a count of 0
        // GetCurDeviceType returns 0 until a device connects again.
        for (DeviceItem* item : m_vecDevices)
            item->state = STATE_HIDDEN;
        Recount();
        m_nHoverIndex = -1;
    }
    UpdateControl(1);
}

void CDeviceCtrl::ClearList()
{
    {
        ScopedLock lock(m_csDevices);
        for (DeviceItem* item : m_vecDevices)
            delete item;
        // The pointers are dead after the loop, so the list is emptied and the indices into it
        // reset under the same lock.
        m_vecDevices.clear();
        m_nConnectCount = 0;
        m_nHoverIndex = -1;
        m_nCurIndex = -1;
    }
    UpdateControl(1);
}

int CDeviceCtrl::GetCurDeviceType()
{
    ScopedLock lock(m_csDevices);
    // 0 stands for no current device. It is also returned while nothing is connected, even if the
    // current index is valid.
    if (m_nCurIndex < 0 || m_nCurIndex >= static_cast<int>(m_vecDevices.size()) || m_nConnectCount == 0)
        return 0;
    return m_vecDevices[m_nCurIndex]->deviceType;
}

int CDeviceCtrl::GetConnectCount()
{
    ScopedLock lock(m_csDevices);
    return m_nConnectCount;
}

int CDeviceCtrl::GetDeviceCount()
{
    ScopedLock lock(m_csDevices);
    return static_cast<int>(m_vecDevices.size());
}

bool CDeviceCtrl::GetDevice(int index, DeviceItem& item)
{
    ScopedLock lock(m_csDevices);
    if (index < 0 || index >= static_cast<int>(m_vecDevices.size()))
        return false;
    // The caller gets a copy, so it holds no pointer that ClearList could delete.
    item = *m_vecDevices[index];
    return true;
}

// --- pointer -----------------------------------------------------------------

int CDeviceCtrl::RowAt(CPoint point)
{
    // Row rectangles start at the control's own corner, as RenderRows draws them, so the point is
    // moved there first. For a control at (100, 40), the point (110, 95) becomes (10, 55) and hits
    // the second row, which spans 50 to 88.
    const CPoint at(point.x - m_rcControl.left, point.y - m_rcControl.top);
    ScopedLock lock(m_csDevices);
    for (size_t i = 0; i < m_vecDevices.size(); ++i) {
        const DeviceItem* item = m_vecDevices[i];
        // The state is tested as well because a rectangle stays from the last painting, and the
        // device may have been hidden since.
        if (item->state != STATE_HIDDEN && item->rowRect.PtInRect(at))
            return static_cast<int>(i);
    }
    return -1;
}

int CDeviceCtrl::OnControlMouseMove(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    const int old = m_nHoverIndex;
    if (m_rcControl.PtInRect(point)) {
        // Still on the same row: only the cursor is set again, with no repaint.
        if (old >= 0 && RowAt(point) == old) {
            ::SetCursor(HandCursor());
            return 1;
        }
        m_nHoverIndex = RowAt(point);
        ::SetCursor(m_nHoverIndex >= 0 ? HandCursor() : ArrowCursor());
    } else {
        // Only the list the pointer leaves gives the arrow back.
        if (old >= 0)
            ::SetCursor(ArrowCursor());
        m_nHoverIndex = -1;
    }
    // Repaints only when the hover index has changed, not on every move.
    if (m_nHoverIndex != old)
        UpdateControl(0);
    return 1;
}

int CDeviceCtrl::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    if (!m_rcControl.PtInRect(point) || m_nHoverIndex < 0)
        return 1;
    // The row comes from the last mouse move, not from the point of this press. Offline rows can
    // be picked as well as connected ones.
    m_nCurIndex = m_nHoverIndex;
    SendMessageW(kCodeRowPressed, static_cast<UINT>(m_nCurIndex), 0);
    return 1;
}

int CDeviceCtrl::OnControlLButtonUp(UINT, CPoint) { return m_bEnabled ? 1 : 0; }

// --- painting ----------------------------------------------------------------

void CDeviceCtrl::RenderRows(HDC cache, int width, int)
{
    std::vector<ShownRow> rows;
    {
        ScopedLock lock(m_csDevices);
        // Rows not drawn now cannot be hit either.
        for (DeviceItem* item : m_vecDevices)
            item->rowRect = CRect();
        // Leaving here, after the rectangles were cleared, makes sure that an empty picture has no
        // rows to hit.
        if (m_nConnectCount == 0)
            return;
        CRect row(0, 0, width, kRowHeight);
        // Two passes over the list give the order without sorting it. With A offline, B and C
        // connected and a pitch of 50, B gets top 0, C top 50 and A top 100.
        for (int state : {STATE_CONNECTED, STATE_OFFLINE})
            for (DeviceItem* item : m_vecDevices) {
                if (item->state != state)
                    continue;
                item->rowRect = row;
                rows.push_back(ShownRow{item->name, row, state == STATE_CONNECTED});
                row.OffsetRect(0, m_nRowPitch);
            }
    }
    Gdiplus::Graphics graphics(cache);
    for (const ShownRow& row : rows) {
        if (m_pImage && m_nImageWidth > 0) {
            const int frame = row.connected ? kConnectedFrame : kOfflineFrame;
            MRender::DrawImageFrame(graphics, m_pImage, row.rect, frame * m_nImageWidth, 0, m_nImageWidth,
                                    m_nImageHeight, kRowBorder);
        }
        const Gdiplus::Color color = row.connected ? m_clrText : Gdiplus::Color(kOfflineTextColor);
        labelpaint::DrawCentred(graphics, *this, row.name,
                                Gdiplus::RectF(static_cast<Gdiplus::REAL>(row.rect.left),
                                               static_cast<Gdiplus::REAL>(row.rect.top),
                                               static_cast<Gdiplus::REAL>(row.rect.Width()),
                                               static_cast<Gdiplus::REAL>(row.rect.Height())),
                                color, m_nTextHint);
    }
}

void CDeviceCtrl::DrawControl(HDC& dc, CRect)
{
    DrawThroughCache(dc, [this](HDC cache, int width, int height) { RenderRows(cache, width, height); });
}

std::vector<int> CDeviceCtrl::ShownOrder()
{
    // Uses the same two passes and the same test for no connection as RenderRows, and returns
    // indices into the device list.
    std::vector<int> order;
    ScopedLock lock(m_csDevices);
    if (m_nConnectCount == 0)
        return order;
    for (int state : {STATE_CONNECTED, STATE_OFFLINE})
        for (size_t i = 0; i < m_vecDevices.size(); ++i)
            if (m_vecDevices[i]->state == state)
                order.push_back(static_cast<int>(i));
    return order;
}

int CDeviceCtrl::GetAccessibleItemCount() { return static_cast<int>(ShownOrder().size()); }

int CDeviceCtrl::GetAccessibleItem(int index, AccessibleItem& item)
{
    const std::vector<int> order = ShownOrder();
    if (index < 0 || index >= static_cast<int>(order.size()))
        return 0;
    const int device = order[static_cast<size_t>(index)];
    {
        ScopedLock lock(m_csDevices);
        // The lock was free between ShownOrder and here, so the list may have become shorter and
        // the index is checked again.
        if (device >= static_cast<int>(m_vecDevices.size()))
            return 0;
        const DeviceItem* shown = m_vecDevices[static_cast<size_t>(device)];
        item.name = shown->name;
        item.value = shown->state == STATE_CONNECTED ? L"connected" : L"offline";
    }
    item.role = ROLE_SYSTEM_LISTITEM;
    // Derived from the position in the shown order, not from rowRect, so it needs no earlier
    // painting. Index 2 with a pitch of 50 starts 100 below the control's top.
    const int top = m_rcControl.top + index * m_nRowPitch;
    item.rect = CRect(m_rcControl.left, top, m_rcControl.right, top + kRowHeight);
    item.state = STATE_SYSTEM_SELECTABLE;
    if (device == m_nCurIndex)
        item.state |= STATE_SYSTEM_SELECTED;
    if (device == m_nHoverIndex)
        item.state |= STATE_SYSTEM_HOTTRACKED;
    if (!m_bEnabled)
        item.state |= STATE_SYSTEM_UNAVAILABLE;
    item.action = L"Select";
    return 1;
}

} // namespace SarvUI
