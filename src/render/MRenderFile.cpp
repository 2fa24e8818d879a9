// Bitmap files and file icons.
#include "SarvUI/render/MRender.h"
#include <memory>
#include <new>
#include <shellapi.h>

namespace SarvUI {

namespace {

// Bits per pixel of the BMP written: that of the display, as 1, 4, 8 or 24.
WORD DisplayBmpDepth()
{
    HDC display = ::CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
    int bits = 24;
    if (display) {
        // Colour depth is bits per plane times planes, so four planes of one bit count as 4.
        // Without a display context the depth stays 24.
        bits = ::GetDeviceCaps(display, BITSPIXEL) * ::GetDeviceCaps(display, PLANES);
        ::DeleteDC(display);
    }
    // Depths are rounded up to the next format, so 2 becomes 4, while 16 and 32 both end as 24,
    // which needs no colour table.
    if (bits <= 1)
        return 1;
    if (bits <= 4)
        return 4;
    if (bits <= 8)
        return 8;
    return 24;
}

// Header and colour table given to GetDIBits, apart from the pixel rows so
// that a palette format can never write past either buffer.
struct DibHeader {
    // The colours must follow the header directly, as the struct is passed to GetDIBits as a
    // BITMAPINFO. 256 entries are enough for the deepest palette format, 8 bits.
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
};

// Reads the bitmap's rows as a bottom-up DIB of the given depth.
bool ReadBitmapRows(HBITMAP bitmap, int height, DibHeader& dib, BYTE* rows)
{
    HDC screen = ::GetDC(nullptr);
    if (!screen)
        return false;
    HPALETTE oldPalette = ::SelectPalette(screen, static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)), FALSE);
    ::RealizePalette(screen);
    // The bitmap must not be selected into a device context during this call. For palette depths
    // it also fills the colour table in dib.
    const int read = ::GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), rows,
                                 reinterpret_cast<BITMAPINFO*>(&dib), DIB_RGB_COLORS);
    if (oldPalette) {
        ::SelectPalette(screen, oldPalette, TRUE);
        ::RealizePalette(screen);
    }
    ::ReleaseDC(nullptr, screen);
    // Fewer rows than asked for count as failure, so a partly read picture is not saved.
    return read == height;
}

// Writes everything or fails.
bool WriteAll(HANDLE file, const void* data, size_t size)
{
    const BYTE* p = static_cast<const BYTE*>(data);
    while (size > 0) {
        // WriteFile takes a 32-bit length, so larger data goes out in pieces of at most 1 GiB.
        const DWORD chunk = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
        DWORD written = 0;
        // A successful write of zero bytes is treated as failure, since the loop would otherwise
        // never end.
        if (!::WriteFile(file, p, chunk, &written, nullptr) || written == 0)
            return false;
        p += written;
        size -= written;
    }
    return true;
}

// A file name beside the target that no one else uses.
CString TemporaryNameFor(const CString& path)
{
    static volatile LONG counter = 0;
    // The process id fills the upper half and a counter the lower, which keeps processes and
    // threads apart. Process 0x1234 with counter 1 turns a.bmp into a.bmp.0000123400000001.tmp.
    // Staying in the target's folder lets the final move be a plain rename.
    const unsigned long long tag =
        (static_cast<unsigned long long>(::GetCurrentProcessId()) << 32) |
        static_cast<unsigned long>(::InterlockedIncrement(&counter));
    wchar_t hex[17] = {};
    for (int i = 15; i >= 0; --i)
        hex[15 - i] = L"0123456789abcdef"[(tag >> (i * 4)) & 0xF];
    return path + L"." + hex + L".tmp";
}

bool WriteBmpFile(const CString& path, const BITMAPFILEHEADER& fileHeader, const DibHeader& dib, DWORD colorBytes,
                  const BYTE* rows, size_t imageSize)
{
    // CREATE_NEW fails if the name exists, so the deletion below can only hit a file made by this
    // call.
    HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool ok = WriteAll(file, &fileHeader, sizeof(fileHeader)) && WriteAll(file, &dib.header, sizeof(dib.header)) &&
              WriteAll(file, dib.colors, colorBytes) && WriteAll(file, rows, imageSize);
    // CloseHandle stands first so that it runs even after a failed write, and its own failure
    // counts too.
    ok = ::CloseHandle(file) && ok;
    if (!ok)
        ::DeleteFileW(path);
    return ok;
}

} // namespace

int MRender::SaveBitmapToFile(HBITMAP bitmap, CString path)
{
    BITMAP info = {};
    if (!bitmap || path.IsEmpty() || !::GetObjectW(bitmap, sizeof(info), &info))
        return 0;
    const int width = info.bmWidth, height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    if (width <= 0 || height <= 0)
        return 0;

    const WORD depth = DisplayBmpDepth();
    // Each row is padded to a multiple of 4 bytes: 10 pixels at 24 bits are 30 bytes, stored as
    // 32.
    const unsigned long long rowSize = ((static_cast<unsigned long long>(depth) * width + 31) / 32) * 4;
    const unsigned long long imageSize = rowSize * static_cast<unsigned long long>(height);
    // One 4-byte entry for each colour: depth 8 gives 1024 bytes and depth 24 none. The pixels
    // then start at 54 + 1024 = 1078, or at 54.
    const DWORD colorBytes = depth <= 8 ? static_cast<DWORD>(sizeof(RGBQUAD)) << depth : 0;
    const DWORD dataOffset = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)) + colorBytes;
    // Keeps the whole file within 31 bits, so the conversions to DWORD below lose nothing.
    if (imageSize > 0x7FFFFFFFull - dataOffset)
        return 0;

    std::unique_ptr<BYTE[]> rows(new (std::nothrow) BYTE[static_cast<size_t>(imageSize)]());
    std::unique_ptr<DibHeader> dib(new (std::nothrow) DibHeader());
    if (!rows || !dib)
        return 0;
    dib->header.biSize = sizeof(BITMAPINFOHEADER);
    dib->header.biWidth = width;
    dib->header.biHeight = height;
    dib->header.biPlanes = 1;
    dib->header.biBitCount = depth;
    dib->header.biCompression = BI_RGB;
    if (!ReadBitmapRows(bitmap, height, *dib, rows.get()))
        return 0;

    BITMAPFILEHEADER fileHeader = {};
    fileHeader.bfType = 0x4D42; // "BM"
    fileHeader.bfSize = dataOffset + static_cast<DWORD>(imageSize);
    fileHeader.bfOffBits = dataOffset;

    // The new file is complete before it replaces an existing one.
    const CString temporary = TemporaryNameFor(path);
    if (!WriteBmpFile(temporary, fileHeader, *dib, colorBytes, rows.get(), static_cast<size_t>(imageSize)))
        return 0;
    // If the move fails, the existing file is left as it was and the temporary one is removed.
    if (!::MoveFileExW(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ::DeleteFileW(temporary);
        return 0;
    }
    return 1;
}

HICON MRender::LoadIconFromFile(CString path)
{
    // The shell may write the path of the icon's source into the buffer.
    wchar_t buffer[MAX_PATH] = {};
    // Leaves room for the terminating null, so the path is refused rather than cut short.
    if (path.IsEmpty() || path.GetLength() >= MAX_PATH)
        return nullptr;
    ::lstrcpynW(buffer, path, MAX_PATH);
    WORD index = 0;
    // The caller owns the returned icon and frees it with DestroyIcon.
    return ::ExtractAssociatedIconW(::GetModuleHandleW(nullptr), buffer, &index);
}

} // namespace SarvUI
