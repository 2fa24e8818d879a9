/*
 * Provides both ends of a drop: a window that notes what reaches it, and builders for the data
 * that is dropped. Memory blocks made by PackedDib or DropFiles are wrapped by Global, paired with
 * a Format and passed to MakeData, which hands them over to a new data object. From then on the
 * object owns the blocks and the test must not free them. On the receiving side, DropDialog takes
 * each bitmap sent by STM_SETIMAGE, keeps its size and one sample pixel, and deletes it.
 */
#pragma once
// A window that records the pictures and releases a host sends it, and
// data objects filled with pictures for drops.
#include <vector>
#include <TestHost.h>

namespace droptest {

using namespace SarvUI;

class DropDialog : public sarvtest::TestDialog {
public:
    LRESULT OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == STM_SETIMAGE && wParam == IMAGE_BITMAP) {
            BITMAP info = {};
            HBITMAP bitmap = reinterpret_cast<HBITMAP>(lParam);
            ::GetObjectW(bitmap, sizeof(info), &info);
            pictures.push_back(SIZE{info.bmWidth, info.bmHeight});
            // Only the first bitmap is sampled, at its centre. The flag is separate because
            // CLR_INVALID is also what GetPixel returns on failure.
            if (!firstPixelKnown && bitmap) {
                HDC dc = ::CreateCompatibleDC(nullptr);
                HGDIOBJ old = ::SelectObject(dc, bitmap);
                firstPixel = ::GetPixel(dc, info.bmWidth / 2, info.bmHeight / 2);
                ::SelectObject(dc, old);
                ::DeleteDC(dc);
                firstPixelKnown = true;
            }
            ::DeleteObject(bitmap);
            return 0;
        }
        // The release is only noted; it still goes on to the base class, so the normal mouse
        // handling takes place.
        if (msg == WM_LBUTTONUP)
            releases.push_back(lParam);
        return TestDialog::OnWindowMessage(msg, wParam, lParam);
    }
    std::vector<SIZE> pictures;
    std::vector<LPARAM> releases;
    COLORREF firstPixel = CLR_INVALID;
    bool firstPixelKnown = false;
};

inline FORMATETC Format(CLIPFORMAT cf, DWORD tymed) { return FORMATETC{cf, nullptr, DVASPECT_CONTENT, -1, tymed}; }

// Packed DIB of width x height, 32 bits, one colour; extra bytes cut off
// the end (to make it malformed).
inline HGLOBAL PackedDib(int width, int height, COLORREF color, size_t cut = 0, int claimedWidth = 0)
{
    // Rows of 32-bit pixels need no padding. A 2 x 2 picture has 16 bytes of pixels after the
    // 40-byte header; with cut = 4 the block holds 52 bytes and the loop below fills just 3
    // pixels.
    const size_t pixels = static_cast<size_t>(width) * height * 4;
    const size_t bytes = sizeof(BITMAPINFOHEADER) + pixels - cut;
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    auto* header = static_cast<BITMAPINFOHEADER*>(::GlobalLock(block));
    *header = BITMAPINFOHEADER{};
    header->biSize = sizeof(BITMAPINFOHEADER);
    // A claimed width makes the header disagree with the pixels that really follow it.
    header->biWidth = claimedWidth ? claimedWidth : width;
    header->biHeight = height;
    header->biPlanes = 1;
    header->biBitCount = 32;
    header->biCompression = BI_RGB;
    auto* bits = reinterpret_cast<DWORD*>(header + 1);
    // A COLORREF keeps red in its lowest byte, a DIB pixel keeps blue there, so the two are
    // swapped: 0x0000FF becomes 0xFF0000.
    const DWORD rgb = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    for (size_t i = 0; i < (pixels - cut) / 4; ++i)
        bits[i] = rgb;
    ::GlobalUnlock(block);
    return block;
}

// A CF_HDROP block naming one file (or none).
inline HGLOBAL DropFiles(const wchar_t* path)
{
    // The list of names ends with an extra null after the last name's own, hence the 2. The zeroed
    // block supplies it, and without a path the two nulls form an empty list.
    const size_t chars = path ? wcslen(path) + 2 : 2;
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + chars * sizeof(wchar_t));
    auto* files = static_cast<DROPFILES*>(::GlobalLock(block));
    files->pFiles = sizeof(DROPFILES);
    files->fWide = TRUE;
    if (path)
        wcscpy(reinterpret_cast<wchar_t*>(files + 1), path);
    ::GlobalUnlock(block);
    return block;
}

// A data object (one reference, released by the caller) holding the media given.
inline CIDataObject* MakeData(std::initializer_list<std::pair<FORMATETC, STGMEDIUM>> items)
{
    auto* data = new CIDataObject(nullptr);
    data->AddRef();
    for (auto item : items) {
        FORMATETC format = item.first;
        STGMEDIUM medium = item.second;
        // TRUE passes ownership of the medium to the object. The local copies are needed because
        // SetData takes pointers to non-const.
        data->SetData(&format, &medium, TRUE);
    }
    return data;
}

inline STGMEDIUM Global(HGLOBAL block)
{
    // Zeroing also leaves pUnkForRelease null, which tells ReleaseStgMedium to free the block
    // itself.
    STGMEDIUM medium = {};
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = block;
    return medium;
}

inline STGMEDIUM Gdi(HBITMAP bitmap)
{
    STGMEDIUM medium = {};
    medium.tymed = TYMED_GDI;
    medium.hBitmap = bitmap;
    return medium;
}

} // namespace droptest
