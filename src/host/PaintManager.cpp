// Host set-up, the two control lists, the factory and tear-down.
#include "SarvUI/host/PaintManager.h"
#include <algorithm>
#include "BackgroundCache.h"
#include "ControlFactory.h"
#include "DispatchScope.h"
#include "HostExtras.h"
#include "SarvUI/model/MControlFont.h"
#include "SarvUI/runtime/Manager.h"

namespace SarvUI {

PaintManager::PaintManager()
    : m_pDialog(nullptr), m_bInit(0), m_hWnd(nullptr), m_hPaintDC(nullptr), m_clrBack(0x00130D09),
      m_clrBorder(0x000000FF), m_szMax{0, 0}, m_szMin{0, 0}, m_ptDragStart{0, 0}, m_bDragArmed(0),
      m_hDropBitmap(nullptr), m_bLayered(0), m_pBackImage(nullptr), m_szBackImage{0, 0}, m_nMessageAlpha(0),
      m_nProgress(0), m_nProgressTarget(0), m_strFontName(Manager::GetFontName()), m_uMTimerID(0),
      m_uTimerSeq(4096), m_bActive(0), m_bTracking(0), m_bLButtonOnControl(0), m_bLDblClk(0),
      m_bCaptured(0), m_bWndDrag(1), m_uScrollVID(0), m_uScrollHID(0), m_clrDefaultEnabled(0x00808080),
      m_pHoverControl(nullptr), m_pFocusControl(nullptr), m_nTooltipCtrlID(0), m_hToolTip(nullptr),
      m_pAirBladder(nullptr), m_nBackMode(BACK_MODE_NORMAL), m_nBackModeParam(4), m_bCaretOn(0),
      m_bCaretShown(0), m_pCaretObject(nullptr), m_uPaintPause(15), m_pBackground(nullptr), m_uBackImageSerial(0), m_bKeepFrame(0), m_szLastFrame{0, 0}, m_pTooltipOwner(nullptr),
      m_lTickPending(0), m_nDispatchDepth(0), m_uTimersEpoch(0), m_uMTimersEpoch(0), m_pExtras(nullptr)
{
}

HostExtras& PaintManager::Extras()
{
    // Made on first use and kept until the destructor; DestroyData empties parts of it but leaves
    // the object.
    if (!m_pExtras)
        m_pExtras = new HostExtras;
    return *m_pExtras;
}

// Null outside Init and DestroyData, so that no look is cached once DestroyData has cleared them.
LookCache* PaintManager::GetLookCache() { return m_bInit ? &Extras().looks : nullptr; }

PaintManager::~PaintManager()
{
    // Ticks stop before anything they could reach goes away.
    TamoTimer::KillTimer();
    DestroyTooltipWindow();
    delete m_pAirBladder;
    m_pAirBladder = nullptr;
    if (m_hDropBitmap)
        ::DeleteObject(m_hDropBitmap);
    m_hDropBitmap = nullptr;
    // Does its full work only if the host is still initialised; after a WM_DESTROY has already run
    // it, little is left to do here.
    DestroyData();
    // Controls and cached resources gathered without Init (or after a
    // DestroyData) are owned all the same.
    ClearAllControls();
    // Controls disposed of during a dispatch are parked in m_vecDisposed, out of both lists, so
    // clearing the lists does not reach them.
    FlushDisposed();
    ReleaseResources();
    delete m_pBackground;
    m_pBackground = nullptr;
    // Goes after the controls, because disposing of one can run ForgetControl, which edits the
    // lists kept in here.
    delete m_pExtras;
    m_pExtras = nullptr;
    RevokeTarget();
}

void PaintManager::Init(HWND hwnd, MWindow* window)
{
    if (!hwnd || !::IsWindow(hwnd))
        return;
    if (hwnd != m_hWnd) {
        // The DC must be returned to the window it came from, so this happens before m_hWnd is
        // overwritten. A second Init with the same window keeps the DC it has.
        if (m_hPaintDC && m_hWnd)
            ::ReleaseDC(m_hWnd, m_hPaintDC);
        m_hWnd = hwnd;
        m_hPaintDC = ::GetDC(hwnd);
    }
    m_pDialog = window;
    Extras(); // made on the window's thread, before any control asks
    // Registers m_hWnd as drop target, so the handle must be set by now.
    InitDragDrop();
    m_bInit = 1;
    m_uScrollVID = 102;
    m_uScrollHID = 101;
    InitFonts();
}

MControl* PaintManager::CreateControl(UINT kind, MObject* parent, const wchar_t* className, UINT id, CRect rect,
                                      const wchar_t* text, int a, int b)
{
    size_t count = 0;
    const FactoryRow* rows = HostFactoryRows(count);
    MControl* control = CreateFromRows(rows, count, parent, className, id, rect, text, a, b);
    if (!control)
        return nullptr;
    // Set before the control is recorded, so that whoever takes a snapshot of the list finds it
    // with its host already in place.
    control->SetManager(this);
    RecordByKind(kind, control, m_vecAreas, m_csAreas, m_vecControls, m_csControls);
    return control;
}

MControl* PaintManager::CreateControl(MObject* parent, const wchar_t* className, UINT id, CRect rect,
                                      const wchar_t* text, int a, int b)
{
    return CreateControl(1, parent, className, id, rect, text, a, b);
}

MControl* PaintManager::CreateArea(MObject* parent, const wchar_t* className, UINT id, CRect rect,
                                   const wchar_t* text, int a, int b)
{
    return CreateControl(0, parent, className, id, rect, text, a, b);
}

MControl* PaintManager::GetControl(UINT id)
{
    // Searches depth first, controls before areas, and tests a control before its children. If an
    // id occurs twice, the first in this order wins. No lock is taken here.
    for (std::vector<MControl*>* list : {&m_vecControls, &m_vecAreas})
        for (MControl* control : *list) {
            if (control->GetControlID() == id)
                return control;
            if (MControl* found = control->GetControl(id))
                return found;
        }
    return nullptr;
}

void PaintManager::RemoveControl(MControl* control)
{
    if (!control)
        return;
    // Only the top-level control list is searched: an area or a nested child is left alone and not
    // disposed of.
    bool found = false;
    {
        ScopedLock lock(m_csControls);
        auto it = std::find(m_vecControls.begin(), m_vecControls.end(), control);
        if (it != m_vecControls.end()) {
            m_vecControls.erase(it);
            found = true;
        }
    }
    // Disposal waits until the lock is released, so the control's destructor does not run while
    // m_csControls is held.
    if (found)
        DisposeControl(control);
}

void PaintManager::ClearAreaControls()
{
    // The list is swapped out under the lock, so it is already empty when the first area is
    // disposed of, and code run by a destructor cannot meet a half-cleared list.
    std::vector<MControl*> areas;
    {
        ScopedLock lock(m_csAreas);
        areas.swap(m_vecAreas);
    }
    for (MControl* area : areas)
        DisposeControl(area);
}

void PaintManager::ClearControls()
{
    std::vector<MControl*> controls;
    {
        ScopedLock lock(m_csControls);
        controls.swap(m_vecControls);
    }
    for (MControl* control : controls)
        DisposeControl(control);
}

void PaintManager::ClearAllControls()
{
    ClearAreaControls();
    ClearControls();
}

std::vector<MControl*> PaintManager::SnapshotControls()
{
    // The copy lets a caller walk without the lock while the list changes, but it does not keep
    // the controls alive.
    ScopedLock lock(m_csControls);
    return m_vecControls;
}

std::vector<MControl*> PaintManager::SnapshotAreas()
{
    ScopedLock lock(m_csAreas);
    return m_vecAreas;
}

void PaintManager::ForgetControl(MControl* control)
{
    if (!control)
        return;
    if (m_pHoverControl == control)
        m_pHoverControl = nullptr;
    if (m_pFocusControl == control)
        m_pFocusControl = nullptr;
    // Not created here if absent: without it there are no lists to clean.
    if (m_pExtras) {
        std::vector<MControl*>& under = m_pExtras->lastUnder;
        under.erase(std::remove(under.begin(), under.end(), control), under.end());
        std::vector<MControl*>& raw = m_pExtras->rawTargets;
        raw.erase(std::remove(raw.begin(), raw.end(), control), raw.end());
        // A control made later may get this one's address (and the list its
        // old buffer): the gathered targets are gathered again.
        m_pExtras->rawSize = static_cast<size_t>(-1);
        m_pExtras->grid.MarkStale();
    }
    if (m_pTooltipOwner == control) {
        m_pTooltipOwner = nullptr;
        ClearTooltip();
    }
    if (static_cast<MControl*>(m_pCaretObject) == control)
        ForgetCaret();
    {
        ScopedLock lock(m_csMTimers);
        auto keep = std::remove(m_vecMTimers.begin(), m_vecMTimers.end(), control);
        // The epoch advances only when an entry really went, so a change of its value means the
        // list is different.
        if (keep != m_vecMTimers.end())
            ++m_uMTimersEpoch;
        m_vecMTimers.erase(keep, m_vecMTimers.end());
    }
    KillTimer(control);
}

void PaintManager::ForgetSubtree(MControl* control)
{
    // The host may point at a descendant as hover, focus or timer target, so the whole subtree is
    // forgotten, not just its top.
    ForgetControl(control);
    for (MControl* child : *control->GetControls())
        ForgetSubtree(child);
    for (MControl* area : *control->GetAreas())
        ForgetSubtree(area);
}

void PaintManager::DisposeControl(MControl* control)
{
    if (!control)
        return;
    control->DisconnectAccessible();
    // While a message is being dispatched, callers further up the stack may still use the control.
    // It is then detached from the host, marked removed and parked until FlushDisposed; otherwise
    // it is deleted at once.
    if (m_nDispatchDepth > 0) {
        ForgetSubtree(control);
        control->MarkRemoved();
        m_vecDisposed.push_back(control);
    } else {
        delete control;
    }
}

void PaintManager::FlushDisposed()
{
    // Deleting a control may park others. The swap keeps that from disturbing the inner loop, and
    // the outer loop repeats until nothing new arrives.
    while (!m_vecDisposed.empty()) {
        std::vector<MControl*> disposed;
        disposed.swap(m_vecDisposed);
        for (MControl* control : disposed)
            delete control;
    }
}

void PaintManager::GetClientRect(CRect& rect)
{
    // Stays zero without a live window, so callers get an empty rectangle and GetClientSize gives
    // 0 by 0.
    RECT rc = {};
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::GetClientRect(m_hWnd, &rc);
    rect = rc;
}

void PaintManager::GetWindowRect(CRect& rect)
{
    RECT rc = {};
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::GetWindowRect(m_hWnd, &rc);
    rect = rc;
}

void PaintManager::GetClientSize(int& width, int& height)
{
    CRect rc;
    GetClientRect(rc);
    width = rc.Width();
    height = rc.Height();
}

void PaintManager::DestroyData()
{
    ReleaseAccessibleRoot();
    // Makes a repeated call harmless: apart from the accessible root, teardown happens once for
    // each Init.
    if (!m_bInit)
        return;
    ReleaseBackImage();
    if (m_pBackground)
        m_pBackground->Release();
    if (m_pExtras) {
        m_pExtras->frame.Release();
        m_pExtras->frameShown = false;
        // Look keys hold bare image pointers. The looks go before ReleaseResources, since a later
        // image at the same address could match an old key.
        m_pExtras->looks.Clear();
    }
    // The tooltip dies with its owner window; its handle must not outlive it.
    DestroyTooltipWindow();
    // Needs the window to exist still, which it does while WM_DESTROY is handled.
    if (m_hPaintDC)
        ::ReleaseDC(m_hWnd, m_hPaintDC);
    m_hPaintDC = nullptr;
    TamoTimer::KillTimer();
    m_uMTimerID = 0;
    ClearTimers();
    ClearAreaControls();
    ClearControls();
    ReleaseResources();
    RevokeTarget();
    m_pHoverControl = nullptr;
    m_pFocusControl = nullptr;
    // Mouse state belongs to the window that is gone; a host initialised
    // again must not believe a button is still held or a leave is tracked.
    m_bTracking = m_bLButtonOnControl = m_bLDblClk = m_bCaptured = m_bDragArmed = 0;
    m_bInit = 0;
}

void PaintManager::DestroyTooltipWindow()
{
    // The system destroys an owned window along with its owner, so the handle may be dead already.
    if (m_hToolTip && ::IsWindow(m_hToolTip))
        ::DestroyWindow(m_hToolTip);
    m_hToolTip = nullptr;
    m_pTooltipOwner = nullptr;
    m_nTooltipCtrlID = 0;
}

void PaintManager::OnDestroyMessage(HWND hwnd)
{
    // Ignores the destruction of other windows, whose messages must not tear this host down.
    if (hwnd && hwnd == m_hWnd)
        DestroyData();
}

} // namespace SarvUI
