/*
 * The COM objects for the giving side of an OLE drag. CIDropSource tells OLE when the drag goes
 * on, ends or is cancelled. CIDataObject stores the offered data through SetData, hands out copies
 * through GetData and lists its formats through a CEnumFormatEtc. CDragSourceHelper asks the shell
 * to attach a drag image to a data object. The three reference-counted classes start at a count of
 * zero and delete themselves, so they must be made with new and given an AddRef by whoever keeps
 * them.
 */
#include "SarvUI/host/DragDropObjects.h"
#include <new>

namespace SarvUI {

// --- drop source -------------------------------------------------------------

CIDropSource::CIDropSource() : m_lRefCount(0), m_bDropped(false) {}

HRESULT STDMETHODCALLTYPE CIDropSource::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDropSource) {
        *object = static_cast<IDropSource*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE CIDropSource::AddRef() { return static_cast<ULONG>(++m_lRefCount); }

// The object may be gone after this call, so the count is copied to a local before the test and
// the return.
ULONG STDMETHODCALLTYPE CIDropSource::Release()
{
    long count = --m_lRefCount;
    if (count <= 0) {
        delete this;
        return 0;
    }
    return static_cast<ULONG>(count);
}

// Escape is tested first, so it cancels even if the button is let go at the same moment.
HRESULT STDMETHODCALLTYPE CIDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState)
{
    if (escapePressed)
        return DRAGDROP_S_CANCEL;
    // Either button keeps the drag going: MK_LBUTTON with MK_CONTROL continues, MK_CONTROL alone
    // means the button was released and drops.
    if (keyState & (MK_LBUTTON | MK_RBUTTON))
        return S_OK;
    // Set when the button is released, before the target has handled the drop, so it does not say
    // that the target took the data.
    m_bDropped = true;
    return DRAGDROP_S_DROP;
}

HRESULT STDMETHODCALLTYPE CIDropSource::GiveFeedback(DWORD) { return DRAGDROP_S_USEDEFAULTCURSORS; }

// --- data object -------------------------------------------------------------

CIDataObject::CIDataObject(CIDropSource* source) : m_lRefCount(0), m_pDropSource(source) {}

CIDataObject::~CIDataObject()
{
    // Each medium's contents are released before the structure that describes them is deleted.
    for (STGMEDIUM* medium : m_vecMediums) {
        ::ReleaseStgMedium(medium);
        delete medium;
    }
    for (FORMATETC* format : m_vecFormats)
        delete format;
}

HRESULT STDMETHODCALLTYPE CIDataObject::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDataObject) {
        *object = static_cast<IDataObject*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE CIDataObject::AddRef() { return static_cast<ULONG>(++m_lRefCount); }

ULONG STDMETHODCALLTYPE CIDataObject::Release()
{
    long count = --m_lRefCount;
    if (count <= 0) {
        delete this;
        return 0;
    }
    return static_cast<ULONG>(count);
}

// Fills destination with a medium the receiver can release on its own. Handles are duplicated,
// while streams and storages are shared with one more reference. Any other kind is refused.
bool CIDataObject::CopyMedium(STGMEDIUM* destination, STGMEDIUM* source, FORMATETC* format)
{
    if (!destination || !source || !format)
        return false;
    *destination = STGMEDIUM{};
    switch (source->tymed) {
    case TYMED_HGLOBAL:
    case TYMED_FILE:
    case TYMED_GDI:
    case TYMED_MFPICT:
    case TYMED_ENHMF:
        // The handle members share one union, so hGlobal reads the handle for all five kinds;
        // cfFormat tells OleDuplicateData how to copy it.
        destination->hGlobal = static_cast<HGLOBAL>(::OleDuplicateData(source->hGlobal, format->cfFormat, 0));
        if (!destination->hGlobal)
            return false;
        break;
    case TYMED_ISTREAM:
        destination->pstm = source->pstm;
        if (destination->pstm)
            destination->pstm->AddRef();
        break;
    case TYMED_ISTORAGE:
        destination->pstg = source->pstg;
        if (destination->pstg)
            destination->pstg->AddRef();
        break;
    default: return false;
    }
    // Set only once the contents are in place: after a failure tymed is still TYMED_NULL, and
    // releasing the destination frees nothing.
    destination->tymed = source->tymed;
    destination->pUnkForRelease = source->pUnkForRelease;
    if (destination->pUnkForRelease)
        destination->pUnkForRelease->AddRef();
    return true;
}

// The stored medium stays here and the caller gets a copy to release, so the same format can be
// fetched repeatedly.
HRESULT STDMETHODCALLTYPE CIDataObject::GetData(FORMATETC* format, STGMEDIUM* medium)
{
    if (!format || !medium)
        return E_INVALIDARG;
    for (size_t i = 0; i < m_vecFormats.size(); ++i) {
        const FORMATETC* stored = m_vecFormats[i];
        // tymed is a set of bits and one in common is enough, but aspect and clipboard format must
        // be equal. The first match wins.
        if ((stored->tymed & format->tymed) && stored->dwAspect == format->dwAspect &&
            stored->cfFormat == format->cfFormat)
            return CopyMedium(medium, m_vecMediums[i], m_vecFormats[i]) ? S_OK : E_OUTOFMEMORY;
    }
    return DV_E_FORMATETC;
}

HRESULT STDMETHODCALLTYPE CIDataObject::GetDataHere(FORMATETC*, STGMEDIUM*) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE CIDataObject::QueryGetData(FORMATETC* format)
{
    if (!format)
        return E_INVALIDARG;
    if (!(format->dwAspect & DVASPECT_CONTENT))
        return DV_E_DVASPECT;
    // Also the answer when nothing is stored yet.
    HRESULT result = DV_E_TYMED;
    for (const FORMATETC* stored : m_vecFormats) {
        if (stored->tymed & format->tymed) {
            if (stored->cfFormat == format->cfFormat)
                return S_OK;
            result = DV_E_CLIPFORMAT;
        } else {
            result = DV_E_TYMED;
        }
    }
    return result;
}

HRESULT STDMETHODCALLTYPE CIDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out)
{
    if (!out)
        return E_INVALIDARG;
    return DATA_S_SAMEFORMATETC;
}

// With release true the object takes over the caller's medium, which the caller must then leave
// alone. With false it stores a copy and the caller still owns the original.
HRESULT STDMETHODCALLTYPE CIDataObject::SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release)
{
    if (!format || !medium)
        return E_INVALIDARG;
    FORMATETC* storedFormat = new (std::nothrow) FORMATETC(*format);
    STGMEDIUM* storedMedium = new (std::nothrow) STGMEDIUM();
    // Either allocation may have failed alone; deleting the null one does nothing.
    if (!storedFormat || !storedMedium) {
        delete storedFormat;
        delete storedMedium;
        return E_OUTOFMEMORY;
    }
    if (release) {
        *storedMedium = *medium;
    } else if (!CopyMedium(storedMedium, medium, format)) {
        delete storedFormat;
        delete storedMedium;
        return E_OUTOFMEMORY;
    }
    // The two vectors run in parallel: GetData pairs format i with medium i, so entries must be
    // added to both together.
    m_vecFormats.push_back(storedFormat);
    m_vecMediums.push_back(storedMedium);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CIDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    // Only the formats that can be fetched are listed, not those that SetData would take.
    if (direction != DATADIR_GET)
        return E_NOTIMPL;
    CEnumFormatEtc* enumerator = new (std::nothrow) CEnumFormatEtc(m_vecFormats);
    if (!enumerator)
        return E_OUTOFMEMORY;
    // The count starts at zero, so this is the reference the caller receives and must release.
    enumerator->AddRef();
    *result = enumerator;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CIDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT STDMETHODCALLTYPE CIDataObject::DUnadvise(DWORD) { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE CIDataObject::EnumDAdvise(IEnumSTATDATA**) { return OLE_E_ADVISENOTSUPPORTED; }

// --- format enumerator --------------------------------------------------------

CEnumFormatEtc::CEnumFormatEtc(const std::vector<FORMATETC>& formats)
    : m_lRefCount(0), m_vecFormats(formats), m_nPosition(0)
{
}

// Copies the structures, not the pointers, so the list stays as it was if the data object later
// gains formats or goes away.
CEnumFormatEtc::CEnumFormatEtc(const std::vector<FORMATETC*>& formats) : m_lRefCount(0), m_nPosition(0)
{
    for (const FORMATETC* format : formats)
        if (format)
            m_vecFormats.push_back(*format);
}

HRESULT STDMETHODCALLTYPE CEnumFormatEtc::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IEnumFORMATETC) {
        *object = static_cast<IEnumFORMATETC*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE CEnumFormatEtc::AddRef() { return static_cast<ULONG>(++m_lRefCount); }

ULONG STDMETHODCALLTYPE CEnumFormatEtc::Release()
{
    long count = --m_lRefCount;
    if (count <= 0) {
        delete this;
        return 0;
    }
    return static_cast<ULONG>(count);
}

HRESULT STDMETHODCALLTYPE CEnumFormatEtc::Next(ULONG count, FORMATETC* out, ULONG* fetched)
{
    if (fetched)
        *fetched = 0;
    // fetched may be null only when one item is asked for, as the caller could not otherwise learn
    // how many it got.
    if (count == 0 || !out || m_nPosition >= m_vecFormats.size() || (!fetched && count != 1))
        return S_FALSE;
    ULONG copied = 0;
    while (copied < count && m_nPosition < m_vecFormats.size())
        out[copied++] = m_vecFormats[m_nPosition++];
    if (fetched)
        *fetched = copied;
    // With three formats, Next(2) gives two and S_OK; a second Next(2) gives one, sets fetched to
    // 1 and returns S_FALSE.
    return copied == count ? S_OK : S_FALSE;
}

HRESULT STDMETHODCALLTYPE CEnumFormatEtc::Skip(ULONG count)
{
    if (m_nPosition + count >= m_vecFormats.size())
        return S_FALSE;
    m_nPosition += count;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CEnumFormatEtc::Reset()
{
    m_nPosition = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CEnumFormatEtc::Clone(IEnumFORMATETC** result)
{
    if (!result)
        return E_POINTER;
    CEnumFormatEtc* clone = new (std::nothrow) CEnumFormatEtc(m_vecFormats);
    if (!clone) {
        *result = nullptr;
        return E_OUTOFMEMORY;
    }
    // The clone goes on from the same place, and from then on the two positions move
    // independently.
    clone->m_nPosition = m_nPosition;
    clone->AddRef();
    *result = clone;
    return S_OK;
}

// --- drag-source helper ---------------------------------------------------------

CDragSourceHelper::CDragSourceHelper() : m_pHelper(nullptr)
{
    if (FAILED(::CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER, IID_IDragSourceHelper,
                                  reinterpret_cast<void**>(&m_pHelper))))
        m_pHelper = nullptr;
}

CDragSourceHelper::~CDragSourceHelper()
{
    if (m_pHelper)
        m_pHelper->Release();
}

// Only the size of rect is used: 10, 10, 106, 74 gives an image of 96 x 64. point is the cursor's
// place within the image.
long CDragSourceHelper::InitializeFromBitmap(HBITMAP bitmap, POINT& point, RECT& rect, IDataObject* data,
                                             unsigned long colorKey)
{
    // Without the shell's helper the caller gets E_FAIL and can still drag, just without an image.
    if (!m_pHelper)
        return E_FAIL;
    SHDRAGIMAGE image = {};
    image.sizeDragImage.cx = rect.right - rect.left;
    image.sizeDragImage.cy = rect.bottom - rect.top;
    image.ptOffset = point;
    image.hbmpDragImage = bitmap;
    image.crColorKey = colorKey;
    return m_pHelper->InitializeFromBitmap(&image, data);
}

long CDragSourceHelper::InitializeFromWindow(HWND hwnd, POINT& point, IDataObject* data)
{
    if (!m_pHelper)
        return E_FAIL;
    return m_pHelper->InitializeFromWindow(hwnd, &point, data);
}

} // namespace SarvUI
