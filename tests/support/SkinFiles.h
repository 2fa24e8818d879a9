#pragma once
// Skin images written by the tests themselves, and pixel helpers for frames
// read back from a host. Header-only.
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>
#include <SarvUI.h>

namespace sarvtest {

// The PNG encoder's class id; false when GDI+ has none.
inline bool PngEncoder(CLSID& clsid)
{
    UINT count = 0, size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0)
        return false;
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

// Full path of a skin file beside the test program (skins\theme1\name).
inline std::wstring SkinPath(const wchar_t* name) { return SarvUI::Manager::GetSkinPath(name).GetString(); }

// Writes a strip of cells of solid ARGB colours side by side, each
// cellWidth x height, as skins\theme1\name. True when written.
inline bool WriteSkin(const wchar_t* name, std::initializer_list<DWORD> colors, int cellWidth, int height)
{
    std::wstring folder = SarvUI::Manager::GetExeFolder().GetString();
    ::CreateDirectoryW((folder + L"skins").c_str(), nullptr);
    ::CreateDirectoryW((folder + L"skins\\theme1").c_str(), nullptr);
    const int cells = static_cast<int>(colors.size());
    Gdiplus::Bitmap bitmap(cellWidth * cells, height, PixelFormat32bppARGB);
    {
        Gdiplus::Graphics graphics(&bitmap);
        int x = 0;
        for (DWORD color : colors) {
            Gdiplus::SolidBrush brush{Gdiplus::Color(color)};
            graphics.FillRectangle(&brush, x, 0, cellWidth, height);
            x += cellWidth;
        }
    }
    CLSID png;
    return PngEncoder(png) && bitmap.Save(SkinPath(name).c_str(), &png, nullptr) == Gdiplus::Ok;
}

inline void RemoveSkin(const wchar_t* name) { ::DeleteFileW(SkinPath(name).c_str()); }

// Largest difference of the red, green and blue channels of two 0x..RRGGBB values.
inline int RgbDistance(DWORD a, DWORD b)
{
    int worst = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        int d = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        if (d > worst)
            worst = d;
    }
    return worst;
}

inline int Red(DWORD argb) { return static_cast<int>((argb >> 16) & 0xFF); }
inline int Green(DWORD argb) { return static_cast<int>((argb >> 8) & 0xFF); }
inline int Blue(DWORD argb) { return static_cast<int>(argb & 0xFF); }

// Counts the pixels of the host's last kept frame inside rect that satisfy pred.
template <class Pred> int CountFramePixels(const SarvUI::PaintManager& host, const RECT& rect, Pred pred)
{
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (pred(host.GetFramePixel(x, y), x, y))
                ++n;
    return n;
}

} // namespace sarvtest
