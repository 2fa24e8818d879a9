#pragma once
// The OLE objects of a drag started from a window host: the drop source,
// the data object with its format enumerator, and the shell's drag-image
// helper. They live on the window's thread; their reference counts are
// plain counters and the last Release deletes them.
#include <vector>
#include <ole2.h>
#include <shlobj.h>
#include "../Export.h"

namespace SarvUI {

class SARVUI_API CIDropSource : public IDropSource {
public:
    CIDropSource();
    virtual ~CIDropSource() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // Escape cancels; a held mouse button continues; otherwise the drop happens.
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override;

    bool IsDropped() const { return m_bDropped; }

private:
    long m_lRefCount;
    bool m_bDropped;
};

class SARVUI_API CIDataObject : public IDataObject {
public:
    explicit CIDataObject(CIDropSource* source);
    virtual ~CIDataObject();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) override;
    // Takes the medium itself when release is TRUE, else stores a copy.
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** result) override;
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override;
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override;
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** result) override;

    // Duplicates source into destination for the format's clipboard format;
    // false when the medium kind cannot be copied or the copy failed.
    static bool CopyMedium(STGMEDIUM* destination, STGMEDIUM* source, FORMATETC* format);

private:
    long m_lRefCount;
    CIDropSource* m_pDropSource;
    std::vector<FORMATETC*> m_vecFormats;
    std::vector<STGMEDIUM*> m_vecMediums;
};

class SARVUI_API CEnumFormatEtc : public IEnumFORMATETC {
public:
    explicit CEnumFormatEtc(const std::vector<FORMATETC>& formats);
    explicit CEnumFormatEtc(const std::vector<FORMATETC*>& formats);
    virtual ~CEnumFormatEtc() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE Next(ULONG count, FORMATETC* out, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumFORMATETC** result) override;

    size_t GetPosition() const { return m_nPosition; }

private:
    long m_lRefCount;
    std::vector<FORMATETC> m_vecFormats;
    size_t m_nPosition;
};

// The shell's drag-source helper; every call answers E_FAIL without it.
class SARVUI_API CDragSourceHelper {
public:
    CDragSourceHelper();
    virtual ~CDragSourceHelper();
    CDragSourceHelper(const CDragSourceHelper&) = delete;
    CDragSourceHelper& operator=(const CDragSourceHelper&) = delete;

    long InitializeFromBitmap(HBITMAP bitmap, POINT& point, RECT& rect, IDataObject* data, unsigned long colorKey);
    long InitializeFromWindow(HWND hwnd, POINT& point, IDataObject* data);
    bool IsAvailable() const { return m_pHelper != nullptr; }

private:
    IDragSourceHelper* m_pHelper;
};

} // namespace SarvUI
