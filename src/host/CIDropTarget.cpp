/*
 * Receives OLE drags for one window and hands the dropped data to OnDrop. RegisterTarget gives
 * this object to OLE, which then calls DragEnter, DragOver, and either DragLeave or Drop.
 * DragEnter picks the first acceptable format, and m_bAllowDrop and m_nChosen carry that choice
 * through the drag until DragLeave or Drop clears it. QueryDrop turns the keys and the allowed
 * effects into one effect at each step. The shell's helper, when there is one, is told of the same
 * events so that it can draw the drag image.
 */
#include "SarvUI/host/CIDropTarget.h"

namespace SarvUI {

CIDropTarget::CIDropTarget() : CIDropTarget(nullptr) {}

CIDropTarget::CIDropTarget(HWND hwnd)
    : m_pDropTargetHelper(nullptr), m_hTargetWnd(nullptr), m_bAllowDrop(false), m_lRefCount(0), m_nChosen(-1),
      m_hHelperWnd(hwnd)
{
    // Without the helper a drop still works, only without the drag image.
    if (FAILED(::CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER, IID_IDropTargetHelper,
                                  reinterpret_cast<void**>(&m_pDropTargetHelper))))
        m_pDropTargetHelper = nullptr;
}

CIDropTarget::~CIDropTarget()
{
    // OLE holds a pointer to this object while the window is registered, so this must come before
    // anything else is torn down.
    RevokeTarget();
    if (m_pDropTargetHelper)
        m_pDropTargetHelper->Release();
    m_pDropTargetHelper = nullptr;
}

HRESULT STDMETHODCALLTYPE CIDropTarget::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDropTarget) {
        *object = static_cast<IDropTarget*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

// The target is embedded in its host: the count is kept for COM's sake
// but never deletes the object.
ULONG STDMETHODCALLTYPE CIDropTarget::AddRef() { return static_cast<ULONG>(::InterlockedIncrement(&m_lRefCount)); }

ULONG STDMETHODCALLTYPE CIDropTarget::Release()
{
    LONG count = ::InterlockedDecrement(&m_lRefCount);
    // The answer stays at 1 or more, since a caller reads 0 as the object being gone.
    return static_cast<ULONG>(count < 1 ? 1 : count);
}

const FORMATETC* CIDropTarget::GetChosenFormat() const
{
    return m_nChosen >= 0 && m_nChosen < static_cast<int>(m_vecFormats.size()) ? &m_vecFormats[m_nChosen] : nullptr;
}

// On entry effect holds what the source allows, on return the single effect chosen. False means
// that nothing can be dropped.
bool CIDropTarget::QueryDrop(DWORD keyState, DWORD* effect)
{
    if (!effect)
        return false;
    const DWORD allowed = *effect;
    if (!m_bAllowDrop) {
        *effect = DROPEFFECT_NONE;
        return false;
    }
    DWORD wanted = DROPEFFECT_NONE;
    const bool ctrl = (keyState & MK_CONTROL) != 0, shift = (keyState & MK_SHIFT) != 0;
    if (ctrl && shift)
        wanted = DROPEFFECT_LINK;
    else if (ctrl)
        wanted = DROPEFFECT_COPY;
    else if (shift)
        wanted = DROPEFFECT_MOVE;
    // Held keys demand one effect, with no fallback: Ctrl with only MOVE allowed gives NONE, not
    // MOVE.
    if (wanted != DROPEFFECT_NONE) {
        *effect = (allowed & wanted) ? wanted : DROPEFFECT_NONE;
        return (allowed & wanted) != 0;
    }
    // Without keys the first allowed effect in this order wins: MOVE and LINK allowed gives MOVE.
    for (DWORD candidate : {DWORD(DROPEFFECT_COPY), DWORD(DROPEFFECT_MOVE), DWORD(DROPEFFECT_LINK)})
        if (allowed & candidate) {
            *effect = candidate;
            return true;
        }
    *effect = DROPEFFECT_NONE;
    return false;
}

HRESULT STDMETHODCALLTYPE CIDropTarget::DragEnter(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect)
{
    if (!data)
        return E_INVALIDARG;
    POINT point = {pt.x, pt.y};
    if (m_pDropTargetHelper && effect)
        m_pDropTargetHelper->DragEnter(m_hHelperWnd ? m_hHelperWnd : m_hTargetWnd, data, &point, *effect);
    // A new drag must not inherit the choice of an earlier one.
    m_nChosen = -1;
    m_bAllowDrop = false;
    for (size_t i = 0; i < m_vecFormats.size(); ++i) {
        // Compared with S_OK, not tested by SUCCEEDED, because S_FALSE also counts as success
        // there. The order of m_vecFormats is the order of preference.
        m_bAllowDrop = data->QueryGetData(&m_vecFormats[i]) == S_OK;
        if (m_bAllowDrop) {
            m_nChosen = static_cast<int>(i);
            break;
        }
    }
    QueryDrop(keys, effect);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CIDropTarget::DragOver(DWORD keys, POINTL pt, DWORD* effect)
{
    POINT point = {pt.x, pt.y};
    if (m_pDropTargetHelper && effect)
        m_pDropTargetHelper->DragOver(&point, *effect);
    QueryDrop(keys, effect);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CIDropTarget::DragLeave()
{
    if (m_pDropTargetHelper)
        m_pDropTargetHelper->DragLeave();
    m_bAllowDrop = false;
    m_nChosen = -1;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CIDropTarget::Drop(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect)
{
    if (!data)
        return E_INVALIDARG;
    POINT point = {pt.x, pt.y};
    if (m_pDropTargetHelper && effect)
        m_pDropTargetHelper->Drop(data, &point, *effect);
    if (effect && QueryDrop(keys, effect) && m_bAllowDrop && GetChosenFormat()) {
        // OnDrop gets a pointer to this copy, so an override that changes it leaves the accepted
        // list alone.
        FORMATETC format = *GetChosenFormat();
        STGMEDIUM medium = {};
        // OnDrop decides who owns the medium: true leaves it to be released here, false means the
        // override has kept it.
        if (data->GetData(&format, &medium) == S_OK && OnDrop(&format, medium, effect))
            ::ReleaseStgMedium(&medium);
    }
    m_bAllowDrop = false;
    m_nChosen = -1;
    // The source is never told that anything was moved.
    if (effect)
        *effect = DROPEFFECT_NONE;
    return S_OK;
}

bool CIDropTarget::OnDrop(FORMATETC*, STGMEDIUM&, DWORD*) { return true; }

bool CIDropTarget::RegisterTarget(HWND hwnd)
{
    if (m_hTargetWnd == hwnd)
        return true;
    // The object serves one window at a time, so an earlier one is given up before the new one is
    // tried. If registration fails, none is left.
    RevokeTarget();
    AddRef();
    HRESULT result = ::RegisterDragDrop(hwnd, this);
    Release();
    if (FAILED(result))
        return false;
    m_hTargetWnd = hwnd;
    if (!m_hHelperWnd)
        m_hHelperWnd = hwnd;
    return true;
}

void CIDropTarget::RevokeTarget()
{
    if (m_hTargetWnd) {
        ::RevokeDragDrop(m_hTargetWnd);
        // Only a helper window borrowed from the target is forgotten; a different one given to the
        // constructor stays for the next registration.
        if (m_hHelperWnd == m_hTargetWnd)
            m_hHelperWnd = nullptr;
        m_hTargetWnd = nullptr;
    }
}

} // namespace SarvUI
