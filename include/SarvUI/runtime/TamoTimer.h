#pragma once
#include <vector>
#include "../CString.h"
#include "../Lock.h"

namespace SarvUI {

// Periodic high-resolution ticks from the system's multimedia timers. Ticks
// arrive on the multimedia timer's own thread. A class deriving from
// TamoTimer must call KillTimer() in its own destructor, so that no tick
// reaches an object that is half torn down.
class SARVUI_API TamoTimer {
public:
    struct TimerEntry {
        UINT id;
        CString name;
        int isApp;
    };

    TamoTimer();
    virtual ~TamoTimer();
    TamoTimer(const TamoTimer&) = delete;
    TamoTimer& operator=(const TamoTimer&) = delete;

    virtual void OnMTimer(UINT id, CString name);
    virtual void OnMTimer(UINT id) = 0;

    UINT SetTimer(UINT interval, CString name, int isApp);
    int KillTimer(UINT id);
    int KillTimer(CString name);
    void KillTimer();
    int GetTimerIsRun(UINT id);
    int GetTimerIsRun(CString name);
    CString GetTimerName(UINT id);
    int IsAppTimer(UINT id);
    int GetTimerCount();

    static TamoTimer* GetOnduTimer(UINT id);
    static void CALLBACK TimerCallProc(UINT id, UINT msg, DWORD_PTR user, DWORD_PTR, DWORD_PTR);

    static UINT m_uAccuracy;
    static int m_bIsTmierOK;

private:
    bool RequestResolution();
    static void StopTimer(UINT id);
    bool FindEntry(UINT id, TimerEntry& found);

    std::vector<TimerEntry> m_vecEntries;
    CriticalSection m_csEntries;
    int m_bPeriodHeld; // this object holds one timeBeginPeriod request
};

} // namespace SarvUI
