// Control timers: window timers bound to controls, and the multimedia timer
// whose ticks the window thread delivers to registered controls.
#include <algorithm>
#include "DispatchScope.h"
#include "SarvUI/host/PaintManager.h"

namespace SarvUI {

namespace {
UINT MTickMessage()
{
    static const UINT message = ::RegisterWindowMessageW(L"SarvUI.MultimediaTick");
    return message;
}

bool IsFixedTimerID(UINT id)
{
    return id == 0 || id == PaintManager::TIMER_CARET || id == PaintManager::TIMER_MESSAGE_SHOW ||
           id == PaintManager::TIMER_MESSAGE_FADE || id == PaintManager::TIMER_PROGRESS;
}
} // namespace

bool PaintManager::IsTimerIDTaken(UINT id) const
{
    if (IsFixedTimerID(id))
        return true;
    for (const ControlTimer* t : m_vecTimers)
        if (t->uTimerID == id && t->hWnd == m_hWnd)
            return true;
    return false;
}

// Ids follow the sequence (seq + 1) mod 240, skipping the host's fixed ids
// and ids held by other control timers; when all of 1..239 are held, ids
// above 239 are used.
UINT PaintManager::NextTimerID()
{
    for (int tries = 0; tries < 240; ++tries) {
        m_uTimerSeq = (m_uTimerSeq + 1) % 240;
        if (!IsTimerIDTaken(m_uTimerSeq))
            return m_uTimerSeq;
    }
    for (UINT id = 240; id < 0x7FFF; ++id)
        if (!IsTimerIDTaken(id))
            return id;
    return 0;
}

int PaintManager::SetTimer(MControl* control, UINT key, UINT elapse)
{
    // Without the window, SetTimer would make a thread timer under an id of
    // its own choosing that no record could name or stop.
    if (!control || !m_hWnd || !::IsWindow(m_hWnd))
        return 0;
    ScopedLock lock(m_csTimers);
    for (ControlTimer* t : m_vecTimers) {
        if (t->pControl != control || t->uKey != key || t->hWnd != m_hWnd)
            continue;
        if (!t->bKilled)
            return 0;
        if (!::SetTimer(t->hWnd, t->uTimerID, elapse, nullptr))
            return 0;
        t->bKilled = 0;
        return 1;
    }
    UINT id = NextTimerID();
    if (id == 0 || !::SetTimer(m_hWnd, id, elapse, nullptr))
        return 0;
    m_vecTimers.push_back(new ControlTimer{m_hWnd, key, id, 0, control});
    return 1;
}

int PaintManager::KillTimer(MControl* control, UINT key)
{
    ScopedLock lock(m_csTimers);
    for (ControlTimer* t : m_vecTimers) {
        if (t->pControl == control && t->uKey == key && t->hWnd == m_hWnd && !t->bKilled) {
            if (t->hWnd && ::IsWindow(t->hWnd))
                ::KillTimer(t->hWnd, t->uTimerID);
            t->bKilled = 1;
            ++m_uTimersEpoch;
            return 1;
        }
    }
    return 0;
}

void PaintManager::KillTimer(MControl* control)
{
    if (!control)
        return;
    ScopedLock lock(m_csTimers);
    auto keep = std::remove_if(m_vecTimers.begin(), m_vecTimers.end(), [&](ControlTimer* t) {
        if (t->pControl != control)
            return false;
        if (!t->bKilled && t->hWnd && ::IsWindow(t->hWnd))
            ::KillTimer(t->hWnd, t->uTimerID);
        delete t;
        return true;
    });
    if (keep != m_vecTimers.end())
        ++m_uTimersEpoch;
    m_vecTimers.erase(keep, m_vecTimers.end());
}

void PaintManager::ClearTimers()
{
    ScopedLock lock(m_csTimers);
    for (ControlTimer* t : m_vecTimers) {
        if (t->hWnd == m_hWnd && !t->bKilled && t->hWnd && ::IsWindow(t->hWnd))
            ::KillTimer(t->hWnd, t->uTimerID);
        delete t;
    }
    m_vecTimers.clear();
    ++m_uTimersEpoch;
}

UINT PaintManager::GetControlTimerID(MControl* control, UINT key)
{
    ScopedLock lock(m_csTimers);
    for (const ControlTimer* t : m_vecTimers)
        if (t->pControl == control && t->uKey == key && t->hWnd == m_hWnd)
            return t->uTimerID;
    return 0;
}

void PaintManager::SetMTimer(UINT interval) { m_uMTimerID = TamoTimer::SetTimer(interval, CString(), 0); }

void PaintManager::KillMTimer(UINT id)
{
    TamoTimer::KillTimer(id);
    if (id == m_uMTimerID)
        m_uMTimerID = 0;
}

void PaintManager::KillMTimer()
{
    TamoTimer::KillTimer();
    m_uMTimerID = 0;
}

int PaintManager::AddMTimer(MControl* control)
{
    if (!control)
        return 0;
    ScopedLock lock(m_csMTimers);
    m_vecMTimers.push_back(control);
    return 1;
}

int PaintManager::DeleteOnduTimer(MControl* control)
{
    ScopedLock lock(m_csMTimers);
    auto it = std::find(m_vecMTimers.begin(), m_vecMTimers.end(), control);
    if (it == m_vecMTimers.end())
        return 0;
    m_vecMTimers.erase(it);
    ++m_uMTimersEpoch;
    return 1;
}

void PaintManager::OnTimer(UINT id)
{
    if (OnHostTimer(id))
        return;
    std::vector<MControl*> due;
    {
        ScopedLock lock(m_csTimers);
        for (const ControlTimer* t : m_vecTimers)
            if (t->hWnd == m_hWnd && t->uTimerID == id && !t->bKilled)
                due.push_back(t->pControl);
    }
    // Controls are called outside the lock; one destroyed by an earlier tick
    // in this loop has already left the list and is skipped.
    const UINT epoch = m_uTimersEpoch;
    for (MControl* control : due) {
        if (control->IsRemoved())
            continue;
        if (epoch != m_uTimersEpoch) {
            ScopedLock lock(m_csTimers);
            bool live = std::any_of(m_vecTimers.begin(), m_vecTimers.end(), [&](const ControlTimer* t) {
                return t->pControl == control && t->uTimerID == id && !t->bKilled;
            });
            if (!live)
                continue;
        }
        control->OnTimer();
    }
}

// On the multimedia timer's thread: only post one tick to the window; the
// window thread ticks the controls. A tick not yet delivered absorbs later
// ones.
void PaintManager::OnMTimer(UINT id)
{
    if (id != m_uMTimerID || !m_hWnd)
        return;
    if (::InterlockedCompareExchange(&m_lTickPending, 1, 0) != 0)
        return;
    if (!::PostMessageW(m_hWnd, MTickMessage(), id, 0))
        ::InterlockedExchange(&m_lTickPending, 0);
}

void PaintManager::TickMTimerControls(UINT id)
{
    ::InterlockedExchange(&m_lTickPending, 0);
    // The tick may have waited in the queue while its timer was stopped.
    if (id == 0 || id != m_uMTimerID || !GetTimerIsRun(id))
        return;
    std::vector<MControl*> controls;
    {
        ScopedLock lock(m_csMTimers);
        controls = m_vecMTimers;
    }
    const UINT epoch = m_uMTimersEpoch;
    for (MControl* control : controls) {
        if (control->IsRemoved())
            continue;
        // A control taken off the list by an earlier tick is not ticked.
        if (epoch != m_uMTimersEpoch) {
            ScopedLock lock(m_csMTimers);
            if (std::find(m_vecMTimers.begin(), m_vecMTimers.end(), control) == m_vecMTimers.end())
                continue;
        }
        if (control->IsRunTimer() && control->IsVisible() && control->IsParentVisible())
            control->OnTimer();
    }
}

} // namespace SarvUI
