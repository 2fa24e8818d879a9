/*
 * Paints four solid cells into a bitmap and saves it as PNG in a skin folder under the program's
 * own. Saving needs the class id of the PNG encoder, which is looked up among the installed ones.
 * GDI+ must already be started.
 */
#include "BenchSkin.h"
#include <SarvUI.h>
#include <gdiplus.h>
#include <cwchar>
#include <vector>

namespace sarvbench {

const wchar_t* const kButtonSkin = L"bench_button.png";

DWORD SkinCellColor(int cell)
{
    // The mask keeps the index inside the table: cell 5 reads entry 1.
    static const DWORD colors[4] = {0xFF2060C0, 0xFF40A040, 0xFFC04020, 0xFF808080};
    return colors[cell & 3];
}

namespace {
bool FindPngEncoder(CLSID& clsid)
{
    UINT count = 0, bytes = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0)
        return false;
    // The buffer is sized in bytes, not in entries, because the strings the entries point to are
    // stored behind them. The class id is copied out before the buffer goes.
    std::vector<BYTE> buffer(bytes);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, bytes, codecs) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < count; ++i)
        if (codecs[i].MimeType && std::wcscmp(codecs[i].MimeType, L"image/png") == 0) {
            clsid = codecs[i].Clsid;
            return true;
        }
    return false;
}
} // namespace

bool WriteButtonSkin()
{
    // CreateDirectoryW makes one level at a time, so the parent comes first. Its result is
    // ignored, since it also fails when the folder exists.
    SarvUI::CString folder = SarvUI::Manager::GetExeFolder() + L"skins\\";
    ::CreateDirectoryW(folder, nullptr);
    folder += L"theme1\\";
    ::CreateDirectoryW(folder, nullptr);

    CLSID png;
    if (!FindPngEncoder(png))
        return false;
    Gdiplus::Bitmap strip(kSkinCellWidth * 4, kSkinCellHeight, PixelFormat32bppARGB);
    {
        // The inner scope destroys the Graphics, and so finishes the drawing, before the bitmap is
        // saved.
        Gdiplus::Graphics graphics(&strip);
        for (int i = 0; i < 4; ++i) {
            Gdiplus::SolidBrush brush{Gdiplus::Color(SkinCellColor(i))};
            graphics.FillRectangle(&brush, i * kSkinCellWidth, 0, kSkinCellWidth, kSkinCellHeight);
        }
    }
    SarvUI::CString path = folder + kButtonSkin;
    return strip.Save(path, &png, nullptr) == Gdiplus::Ok;
}

} // namespace sarvbench
