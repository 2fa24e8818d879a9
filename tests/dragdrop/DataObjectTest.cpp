// The data object and its format enumerator, the drop source's answers.
#include <gtest/gtest.h>
#include "DropFixture.h"

using namespace droptest;

namespace {

// The order matters: the enumerator test expects the DIB first and the text second. The caller
// owns the one reference and must release it.
CIDataObject* TwoFormats()
{
    return MakeData({{Format(CF_DIB, TYMED_HGLOBAL), Global(PackedDib(2, 2, 0))},
                     {Format(CF_UNICODETEXT, TYMED_HGLOBAL), Global(::GlobalAlloc(GMEM_MOVEABLE, 16))}});
}

} // namespace

TEST(DataObject, QueryAndGetData)
{
    CIDataObject* data = TwoFormats();
    struct Case {
        FORMATETC format;
        HRESULT query;
    };
    // Differs from the stored DIB format in the aspect alone, so the answer can only be about the
    // aspect.
    FORMATETC iconAspect = Format(CF_DIB, TYMED_HGLOBAL);
    iconAspect.dwAspect = DVASPECT_ICON;
    // Each failing case gets the code of the field that did not match. For the medium one shared
    // bit is enough: the text is stored as HGLOBAL and is found when HGLOBAL or ISTREAM is asked
    // for.
    const Case cases[] = {
        {Format(CF_DIB, TYMED_HGLOBAL), S_OK},
        {Format(CF_UNICODETEXT, TYMED_HGLOBAL | TYMED_ISTREAM), S_OK},
        {Format(CF_BITMAP, TYMED_HGLOBAL), DV_E_CLIPFORMAT},
        {Format(CF_DIB, TYMED_GDI), DV_E_TYMED},
        {iconAspect, DV_E_DVASPECT},
    };
    for (const Case& c : cases) {
        FORMATETC f = c.format;
        EXPECT_EQ(c.query, data->QueryGetData(&f)) << "format " << f.cfFormat << " tymed " << f.tymed;
    }
    EXPECT_EQ(E_INVALIDARG, data->QueryGetData(nullptr));

    // GetData hands out a copy: releasing it leaves the stored medium intact.
    FORMATETC dib = Format(CF_DIB, TYMED_HGLOBAL);
    for (int i = 0; i < 2; ++i) {
        STGMEDIUM medium = {};
        ASSERT_EQ(S_OK, data->GetData(&dib, &medium));
        EXPECT_EQ(DWORD(TYMED_HGLOBAL), medium.tymed);
        // A 2 x 2 picture of 32 bits has 16 bytes of pixels. GlobalSize may report more than was
        // allocated, so the size is checked only from below.
        EXPECT_GE(::GlobalSize(medium.hGlobal), sizeof(BITMAPINFOHEADER) + 16);
        ::ReleaseStgMedium(&medium);
    }
    FORMATETC missing = Format(CF_BITMAP, TYMED_GDI);
    STGMEDIUM medium = {};
    // GetData answers a missing format with one general code, where QueryGetData names the field
    // that failed.
    EXPECT_EQ(DV_E_FORMATETC, data->GetData(&missing, &medium));
    EXPECT_EQ(E_INVALIDARG, data->GetData(nullptr, &medium));
    EXPECT_EQ(E_INVALIDARG, data->SetData(nullptr, &medium, TRUE));
    EXPECT_EQ(E_NOTIMPL, data->GetDataHere(&dib, &medium));
    EXPECT_EQ(OLE_E_ADVISENOTSUPPORTED, data->DAdvise(&dib, 0, nullptr, nullptr));
    FORMATETC out;
    EXPECT_EQ(DATA_S_SAMEFORMATETC, data->GetCanonicalFormatEtc(&dib, &out));
    data->Release();

    CIDataObject* empty = MakeData({});
    FORMATETC f = Format(CF_DIB, TYMED_HGLOBAL);
    // With nothing stored the answer is DV_E_TYMED, not the clipboard format code an unknown
    // format gets from a filled object.
    EXPECT_EQ(DV_E_TYMED, empty->QueryGetData(&f));
    empty->Release();
}

TEST(DataObject, EnumeratorNextSkipResetClone)
{
    CIDataObject* data = TwoFormats();
    IEnumFORMATETC* list = nullptr;
    EXPECT_EQ(E_NOTIMPL, data->EnumFormatEtc(DATADIR_SET, &list));
    EXPECT_EQ(E_POINTER, data->EnumFormatEtc(DATADIR_GET, nullptr));
    ASSERT_EQ(S_OK, data->EnumFormatEtc(DATADIR_GET, &list));
    data->Release(); // the enumerator has its own copy

    FORMATETC out[3] = {};
    // Starts at a count Next cannot return here, so a call that leaves it unwritten shows.
    ULONG fetched = 99;
    // The fetched count may be null only when a single element is asked for. The call is refused
    // as a whole: the zeroed array stays untouched and the position stays at the start.
    EXPECT_EQ(S_FALSE, list->Next(2, out, nullptr)) << "two without a fetched count";
    EXPECT_EQ(0, out[0].cfFormat);
    // Skipping both of the two elements already counts as too far and, as the next call shows,
    // does not move the position.
    EXPECT_EQ(S_FALSE, list->Skip(2)) << "skip to exactly the end";
    EXPECT_EQ(S_OK, list->Next(1, out, &fetched)) << "the position did not move";
    EXPECT_EQ(1u, fetched);
    EXPECT_EQ(CF_DIB, out[0].cfFormat);

    IEnumFORMATETC* clone = nullptr;
    ASSERT_EQ(S_OK, list->Clone(&clone));
    // The clone takes over the position, here after the first element, so one of the three asked
    // for is delivered and counted.
    EXPECT_EQ(S_FALSE, clone->Next(3, out, &fetched)) << "fewer left than asked";
    EXPECT_EQ(1u, fetched);
    EXPECT_EQ(CF_UNICODETEXT, out[0].cfFormat);
    EXPECT_EQ(S_FALSE, clone->Next(1, out, &fetched));
    EXPECT_EQ(0u, fetched);
    clone->Release();

    list->Reset();
    // Skipping one of two succeeds, since an element is still left after it.
    EXPECT_EQ(S_OK, list->Skip(1));
    EXPECT_EQ(S_OK, list->Next(1, out, nullptr));
    EXPECT_EQ(CF_UNICODETEXT, out[0].cfFormat);
    EXPECT_EQ(E_POINTER, list->Clone(nullptr));
    IUnknown* unknown = nullptr;
    EXPECT_EQ(S_OK, list->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)));
    unknown->Release();
    // Starts non-null so that the check below proves a failed query clears the pointer.
    void* other = reinterpret_cast<void*>(1);
    EXPECT_EQ(E_NOINTERFACE, list->QueryInterface(IID_IDropTarget, &other));
    EXPECT_EQ(nullptr, other);
    list->Release();
}

TEST(DropSource, ContinueCancelOrDrop)
{
    auto* source = new CIDropSource;
    // The source starts without a reference. This is its only one, so the Release at the end
    // returns 0 and frees it.
    source->AddRef();
    EXPECT_EQ(DRAGDROP_S_CANCEL, source->QueryContinueDrag(TRUE, MK_LBUTTON));
    EXPECT_EQ(S_OK, source->QueryContinueDrag(FALSE, MK_LBUTTON));
    // Either mouse button keeps the drag going. Once neither is down it becomes a drop, even with
    // Ctrl still held, and IsDropped changes only then.
    EXPECT_EQ(S_OK, source->QueryContinueDrag(FALSE, MK_RBUTTON));
    EXPECT_FALSE(source->IsDropped());
    EXPECT_EQ(DRAGDROP_S_DROP, source->QueryContinueDrag(FALSE, MK_CONTROL));
    EXPECT_TRUE(source->IsDropped());
    EXPECT_EQ(DRAGDROP_S_USEDEFAULTCURSORS, source->GiveFeedback(DROPEFFECT_COPY));
    EXPECT_EQ(0u, source->Release());
}
