#pragma once
#include <ole2.h>
#include <shlobj.h>
#include "../Export.h"

namespace SarvUI {

// OLE drop target embedded in a window host. Its lifetime is the host's:
// the reference count never deletes it, and it is revoked when the window
// goes away.
class SARVUI_API CIDropTarget : public IDropTarget {
public:
    CIDropTarget();
    virtual ~CIDropTarget();
    CIDropTarget(const CIDropTarget&) = delete;
    CIDropTarget& operator=(const CIDropTarget&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDropTarget
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL pt, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect) override;

    // Called with the dropped data; true when it was taken.
    virtual bool OnDrop(FORMATETC* format, STGMEDIUM& medium, DWORD* effect);

    // Registers this target for the window; revoked by RevokeDragDrop.
    bool RegisterTarget(HWND hwnd);
    void RevokeTarget();
    HWND GetTargetWnd() const { return m_hTargetWnd; }

protected:
    IDropTargetHelper* m_pDropTargetHelper;
    HWND m_hTargetWnd;
    bool m_bAllowDrop;
    LONG m_lRefCount;
};

} // namespace SarvUI
