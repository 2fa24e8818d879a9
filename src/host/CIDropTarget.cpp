#include "SarvUI/host/CIDropTarget.h"

namespace SarvUI {

CIDropTarget::CIDropTarget()
    : m_pDropTargetHelper(nullptr), m_hTargetWnd(nullptr), m_bAllowDrop(false), m_lRefCount(1)
{
    if (FAILED(::CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER, IID_IDropTargetHelper,
                                  reinterpret_cast<void**>(&m_pDropTargetHelper))))
        m_pDropTargetHelper = nullptr;
}

CIDropTarget::~CIDropTarget()
{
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
    return static_cast<ULONG>(count < 1 ? 1 : count);
}

HRESULT STDMETHODCALLTYPE CIDropTarget::DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect)
{
    if (effect)
        *effect = DROPEFFECT_NONE;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CIDropTarget::DragOver(DWORD, POINTL, DWORD* effect)
{
    if (effect)
        *effect = DROPEFFECT_NONE;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CIDropTarget::DragLeave() { return S_OK; }

HRESULT STDMETHODCALLTYPE CIDropTarget::Drop(IDataObject*, DWORD, POINTL, DWORD* effect)
{
    if (effect)
        *effect = DROPEFFECT_NONE;
    return S_OK;
}

bool CIDropTarget::OnDrop(FORMATETC*, STGMEDIUM&, DWORD*) { return false; }

bool CIDropTarget::RegisterTarget(HWND hwnd)
{
    if (m_hTargetWnd == hwnd)
        return true;
    RevokeTarget();
    if (FAILED(::RegisterDragDrop(hwnd, this)))
        return false;
    m_hTargetWnd = hwnd;
    return true;
}

void CIDropTarget::RevokeTarget()
{
    if (m_hTargetWnd) {
        ::RevokeDragDrop(m_hTargetWnd);
        m_hTargetWnd = nullptr;
    }
}

} // namespace SarvUI
