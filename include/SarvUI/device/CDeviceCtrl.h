#pragma once
#include <vector>
#include "../Lock.h"
#include "../model/MControlFont.h"

namespace SarvUI {

// One device of a CDeviceCtrl.
struct SARVUI_API DeviceItem {
    CString name;
    int value1;     // kept for the host program
    int value2;     // kept for the host program
    int deviceType; // key of SetDeviceState
    int state;      // 0 hidden, 1 connected, 2 known but offline
    bool keepVisible;
    CRect rowRect;  // relative to the control, set when the row is drawn
};

// The host's devices as stacked rows: connected devices first, then the
// known but offline ones in grey. A press on a row makes its device the
// current one and sends code 1 with its index in the list. The device list
// is guarded by a lock, so states may change from another thread.
class SARVUI_API CDeviceCtrl : public MControlFont {
public:
    enum : int { STATE_HIDDEN = 0, STATE_CONNECTED = 1, STATE_OFFLINE = 2 };

    CDeviceCtrl(MObject* parent, unsigned id, CRect rect, int visible, int enabled);
    ~CDeviceCtrl() override;
    const wchar_t* GetClassNameW() const override { return L"CDeviceCtrl"; }

    void DrawControl(HDC& dc, CRect paint) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;

    // Appends a device, offline when keepVisible, else hidden. No repaint.
    void AddDevice(CString name, int value1, int value2, int deviceType, bool keepVisible);
    // The first device of the type takes the state (0, 1 or 2) and, unless
    // hidden, becomes the current device; repaints.
    void SetDeviceState(int deviceType, int state);
    // Hides every device; repaints.
    void ResetAllState();
    void ClearList();
    // The current device's type; 0 without one or without a connected device.
    int GetCurDeviceType();
    int GetConnectCount();

    int GetDeviceCount();
    // A copy of a device, false for an index outside the list.
    bool GetDevice(int index, DeviceItem& item);
    int GetHoverIndex() const { return m_nHoverIndex; }
    int GetCurIndex() const { return m_nCurIndex; }
    int GetRowPitch() const { return m_nRowPitch; }
    // The shown rows, as drawn (connected first), as list items named by the
    // device, with "connected" or "offline" as value; none while nothing
    // is drawn (no device connected).
    int GetAccessibleItemCount() override;
    int GetAccessibleItem(int index, AccessibleItem& item) override;

protected:
    void Recount();
    // List indices of the shown devices, in drawn order; empty while no
    // device is connected. Takes the lock.
    std::vector<int> ShownOrder();
    void RenderRows(HDC cache, int width, int height);
    // The row of a shown device under a point of the window, or -1.
    int RowAt(CPoint point);

    std::vector<DeviceItem*> m_vecDevices;
    CriticalSection m_csDevices;
    int m_nConnectCount;
    int m_nHoverIndex;
    int m_nCurIndex;
    int m_nRowPitch;
};

} // namespace SarvUI
