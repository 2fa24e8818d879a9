#pragma once
#include <vector>
#include <ole2.h>
#include <shlobj.h>
#include "../Export.h"

namespace SarvUI {

// OLE drop target embedded in a window host. Its lifetime is the host's:
// the reference count never deletes it, and it is revoked when the window
// goes away. Of the formats it accepts, the first one a dragged data
// object offers is taken; OnDrop receives the data in that format.
class SARVUI_API CIDropTarget : public IDropTarget {
public:
    CIDropTarget();
    explicit CIDropTarget(HWND hwnd);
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

    // Called with the dropped data; true tells the target to release the medium.
    virtual bool OnDrop(FORMATETC* format, STGMEDIUM& medium, DWORD* effect);

    // The effect for the modifier keys among those the source allows
    // (effect holds them on entry); false when nothing may be dropped.
    bool QueryDrop(DWORD keyState, DWORD* effect);
    void AddSuportedFormat(const FORMATETC& format) { m_vecFormats.push_back(format); }
    void ClearSupportedFormats() { m_vecFormats.clear(); m_nChosen = -1; }
    const std::vector<FORMATETC>& GetSupportedFormats() const { return m_vecFormats; }
    // The accepted format chosen for the drag under way, or null.
    const FORMATETC* GetChosenFormat() const;
    bool IsAllowDrop() const { return m_bAllowDrop; }

    // Registers this target for the window; revoked by RevokeTarget.
    bool RegisterTarget(HWND hwnd);
    void RevokeTarget();
    HWND GetTargetWnd() const { return m_hTargetWnd; }

protected:
    IDropTargetHelper* m_pDropTargetHelper;
    HWND m_hTargetWnd;
    bool m_bAllowDrop;
    LONG m_lRefCount;
    std::vector<FORMATETC> m_vecFormats;
    int m_nChosen;
    HWND m_hHelperWnd;
};

} // namespace SarvUI
