#include "SarvUI/runtime/TamoTimer.h"
#include <mmsystem.h>
#include <algorithm>

namespace SarvUI {

UINT TamoTimer::m_uAccuracy = 1;
int TamoTimer::m_bIsTmierOK = 0;

namespace {
// Every live timer object, in construction order.
struct Registry {
    CriticalSection lock;
    std::vector<TamoTimer*> objects;
};
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}
} // namespace

TamoTimer::TamoTimer() : m_bPeriodHeld(0)
{
    Registry& r = TheRegistry();
    ScopedLock lock(r.lock);
    r.objects.push_back(this);
}

TamoTimer::~TamoTimer()
{
    KillTimer();
    if (m_bPeriodHeld)
        timeEndPeriod(m_uAccuracy);
    Registry& r = TheRegistry();
    ScopedLock lock(r.lock);
    r.objects.erase(std::remove(r.objects.begin(), r.objects.end(), this), r.objects.end());
}

void TamoTimer::OnMTimer(UINT, CString) {}

// Reads the device's resolution once per process; each object then holds
// one period request of its own, released by its destructor, so requests
// and releases stay balanced.
bool TamoTimer::RequestResolution()
{
    if (!m_bIsTmierOK) {
        TIMECAPS caps = {};
        if (timeGetDevCaps(&caps, sizeof(caps)) != TIMERR_NOERROR)
            return false;
        UINT accuracy = std::max<UINT>(caps.wPeriodMin, 1);
        m_uAccuracy = std::min<UINT>(accuracy, caps.wPeriodMax);
        m_bIsTmierOK = 1;
    }
    if (!m_bPeriodHeld && timeBeginPeriod(m_uAccuracy) == TIMERR_NOERROR)
        m_bPeriodHeld = 1;
    return true;
}

UINT TamoTimer::SetTimer(UINT interval, CString name, int isApp)
{
    RequestResolution();
    // The entry is recorded before the first tick can look for it.
    ScopedLock lock(m_csEntries);
    UINT id = timeSetEvent(interval, m_uAccuracy, TimerCallProc, reinterpret_cast<DWORD_PTR>(this),
                           TIME_PERIODIC | TIME_KILL_SYNCHRONOUS);
    m_vecEntries.push_back(TimerEntry{id, name, isApp});
    return id;
}

// timeKillEvent with TIME_KILL_SYNCHRONOUS waits for a running tick, and a
// tick takes the entry lock: it is therefore never called under that lock.
void TamoTimer::StopTimer(UINT id)
{
    if (id != 0)
        timeKillEvent(id);
}

int TamoTimer::KillTimer(UINT id)
{
    bool found = false;
    int left;
    {
        ScopedLock lock(m_csEntries);
        auto it = std::find_if(m_vecEntries.begin(), m_vecEntries.end(),
                               [id](const TimerEntry& e) { return e.id == id; });
        if (it != m_vecEntries.end()) {
            m_vecEntries.erase(it);
            found = true;
        }
        left = static_cast<int>(m_vecEntries.size());
    }
    if (found)
        StopTimer(id);
    return left;
}

int TamoTimer::KillTimer(CString name)
{
    UINT id = 0;
    bool found = false;
    int left;
    {
        ScopedLock lock(m_csEntries);
        auto it = std::find_if(m_vecEntries.begin(), m_vecEntries.end(),
                               [&name](const TimerEntry& e) { return e.name == name; });
        if (it != m_vecEntries.end()) {
            id = it->id;
            m_vecEntries.erase(it);
            found = true;
        }
        left = static_cast<int>(m_vecEntries.size());
    }
    if (found)
        StopTimer(id);
    return left;
}

void TamoTimer::KillTimer()
{
    std::vector<TimerEntry> stopped;
    {
        ScopedLock lock(m_csEntries);
        stopped.swap(m_vecEntries);
    }
    for (const TimerEntry& e : stopped)
        StopTimer(e.id);
}

int TamoTimer::GetTimerIsRun(UINT id)
{
    ScopedLock lock(m_csEntries);
    for (const TimerEntry& e : m_vecEntries)
        if (e.id == id)
            return 1;
    return 0;
}

int TamoTimer::GetTimerIsRun(CString name)
{
    ScopedLock lock(m_csEntries);
    for (const TimerEntry& e : m_vecEntries)
        if (e.name == name)
            return 1;
    return 0;
}

CString TamoTimer::GetTimerName(UINT id)
{
    ScopedLock lock(m_csEntries);
    for (const TimerEntry& e : m_vecEntries)
        if (e.id == id)
            return e.name;
    return CString();
}

int TamoTimer::IsAppTimer(UINT id)
{
    ScopedLock lock(m_csEntries);
    for (const TimerEntry& e : m_vecEntries)
        if (e.id == id)
            return e.isApp;
    return 0;
}

int TamoTimer::GetTimerCount()
{
    ScopedLock lock(m_csEntries);
    return static_cast<int>(m_vecEntries.size());
}

TamoTimer* TamoTimer::GetOnduTimer(UINT id)
{
    Registry& r = TheRegistry();
    std::vector<TamoTimer*> objects;
    {
        ScopedLock lock(r.lock);
        objects = r.objects;
    }
    for (TamoTimer* t : objects)
        if (t->GetTimerIsRun(id))
            return t;
    return nullptr;
}

// The entry is read once, under the lock, before the first hook runs: a
// tick racing KillTimer is then delivered whole (both hooks of an app
// timer) or not at all, never half.
void CALLBACK TamoTimer::TimerCallProc(UINT id, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR)
{
    TamoTimer* timer = reinterpret_cast<TamoTimer*>(user);
    if (!timer)
        return;
    TimerEntry entry{};
    if (!timer->FindEntry(id, entry))
        return;
    timer->OnMTimer(id);
    if (entry.isApp)
        timer->OnMTimer(id, entry.name);
}

bool TamoTimer::FindEntry(UINT id, TimerEntry& found)
{
    ScopedLock lock(m_csEntries);
    for (const TimerEntry& e : m_vecEntries)
        if (e.id == id) {
            found = e;
            return true;
        }
    return false;
}

} // namespace SarvUI
