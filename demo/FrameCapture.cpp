/*
 * Saves what a window shows as a PNG file: it has the paint manager keep its frame, forces a
 * repaint, copies the frame pixel by pixel into a bitmap and encodes that. GDI+ must already be
 * started by the caller.
 */
#include "FrameCapture.h"
#include <gdiplus.h>
#include <string>
#include <vector>

namespace demo {

namespace {

bool FindPngEncoder(CLSID& clsid)
{
    UINT count = 0, size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0)
        return false;
    // The size is in bytes and covers more than the structures, as the strings they point to lie
    // in the same buffer.
    std::vector<BYTE> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < count; ++i)
        if (std::wstring(codecs[i].MimeType) == L"image/png") {
            clsid = codecs[i].Clsid;
            return true;
        }
    return false;
}

// A frame pixel as straight ARGB. Layered frames hold premultiplied colour;
// plain windows show every pixel opaque, whatever GDI left in the alpha.
DWORD StraightPixel(DWORD pixel, bool layered)
{
    if (!layered)
        return pixel | 0xFF000000u;
    const DWORD a = pixel >> 24;
    if (a == 0)
        return 0;
    if (a == 255)
        return pixel;
    auto channel = [&](int shift) -> DWORD {
        // With a = 128, a stored 64 becomes 64 * 255 / 128 = 127. A channel above its alpha would
        // pass 255, so it is capped to stay out of the neighbouring channel's bits.
        const DWORD v = ((pixel >> shift) & 0xFF) * 255 / a;
        return (v > 255 ? 255 : v) << shift;
    };
    return (a << 24) | channel(16) | channel(8) | channel(0);
}

} // namespace

bool CaptureWindow(SarvUI::PaintManager& host, HWND hwnd, const wchar_t* path)
{
    if (!::IsWindow(hwnd) || !path || !*path)
        return false;
    // Keeping must be on before the repaint; UpdateWindow paints at once, so the frame can be read
    // right after it.
    host.SetKeepFrame(1);
    ::InvalidateRect(hwnd, nullptr, FALSE);
    ::UpdateWindow(hwnd);
    const SIZE size = host.GetFrameSize();
    if (size.cx <= 0 || size.cy <= 0)
        return false;

    Gdiplus::Bitmap image(size.cx, size.cy, PixelFormat32bppARGB);
    Gdiplus::Rect all(0, 0, size.cx, size.cy);
    Gdiplus::BitmapData data;
    if (image.LockBits(&all, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return false;
    const bool layered = host.IsLayered() != 0;
    for (int y = 0; y < size.cy; ++y) {
        auto* row = reinterpret_cast<DWORD*>(static_cast<BYTE*>(data.Scan0) + y * data.Stride);
        for (int x = 0; x < size.cx; ++x)
            row[x] = StraightPixel(host.GetFramePixel(x, y), layered);
    }
    // Unlocking hands the written pixels back to the bitmap, so it comes before Save.
    image.UnlockBits(&data);

    CLSID png;
    return FindPngEncoder(png) && image.Save(path, &png, nullptr) == Gdiplus::Ok;
}

} // namespace demo
