/*
 * Draws small test skins with GDI+, saves them as PNG where skins are loaded from, and compares
 * frame pixels within a tolerance. WriteSkin and WriteFrameSkin each fill a bitmap and pass it to
 * Save, which gets the encoder from PngEncoder; a failure there comes back as false. GDI+ must be
 * running before either is called. Repaint leaves frame keeping on, so pixels can be read after
 * it.
 */
#include "PaintSupport.h"
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace painttest {

namespace {
bool PngEncoder(CLSID& clsid)
{
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    if (size == 0)
        return false;
    // GDI+ stores the strings behind the structures, so size exceeds count *
    // sizeof(ImageCodecInfo) and a byte buffer is needed.
    std::vector<BYTE> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, size, codecs);
    for (UINT i = 0; i < count; ++i)
        if (std::wstring(codecs[i].MimeType) == L"image/png") {
            clsid = codecs[i].Clsid;
            return true;
        }
    return false;
}

bool Save(Gdiplus::Bitmap& bitmap, const wchar_t* name)
{
    CLSID png;
    if (!PngEncoder(png))
        return false;
    SarvUI::CString path = SarvUI::Manager::GetSkinPath(name);
    // CreateDirectoryW makes one level at a time, so the parent comes first. Its result is ignored
    // because an existing folder also reports failure.
    SarvUI::CString folder = SarvUI::Manager::GetExeFolder() + L"skins";
    ::CreateDirectoryW(folder, nullptr);
    ::CreateDirectoryW(folder + L"\\theme1", nullptr);
    return bitmap.Save(path, &png, nullptr) == Gdiplus::Ok;
}
} // namespace

bool WriteSkin(const wchar_t* name, std::initializer_list<DWORD> cells, int cellWidth, int height)
{
    Gdiplus::Bitmap bitmap(cellWidth * static_cast<int>(cells.size()), height, PixelFormat32bppARGB);
    {
        // The inner scope ends the drawing before the bitmap is saved.
        Gdiplus::Graphics graphics(&bitmap);
        int x = 0;
        for (DWORD argb : cells) {
            Gdiplus::SolidBrush brush{Gdiplus::Color(argb)};
            graphics.FillRectangle(&brush, x, 0, cellWidth, height);
            x += cellWidth;
        }
    }
    return Save(bitmap, name);
}

bool WriteFrameSkin(const wchar_t* name, int size, int border, DWORD borderColor, DWORD centreColor)
{
    Gdiplus::Bitmap bitmap(size, size, PixelFormat32bppARGB);
    {
        Gdiplus::Graphics graphics(&bitmap);
        Gdiplus::SolidBrush outer{Gdiplus::Color(borderColor)};
        Gdiplus::SolidBrush inner{Gdiplus::Color(centreColor)};
        graphics.FillRectangle(&outer, 0, 0, size, size);
        // Drawn over the outer colour, so a translucent centre would blend with it. Size 30 with
        // border 8 leaves a centre of 14.
        graphics.FillRectangle(&inner, border, border, size - 2 * border, size - 2 * border);
    }
    return Save(bitmap, name);
}

bool RgbNear(DWORD pixel, DWORD rgb, int tol)
{
    // Shifts for blue, green and red; alpha is ignored.
    for (int shift : {0, 8, 16}) {
        int a = static_cast<int>((pixel >> shift) & 0xFF);
        int b = static_cast<int>((rgb >> shift) & 0xFF);
        if (std::abs(a - b) > tol)
            return false;
    }
    return true;
}

int Alpha(DWORD pixel) { return static_cast<int>(pixel >> 24); }

std::string Hex(DWORD value)
{
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08lX", static_cast<unsigned long>(value));
    return text;
}

void Repaint(sarvtest::TestDialog& dialog)
{
    // Has to precede the paint, or that frame would not be kept.
    dialog.Host().SetKeepFrame(1);
    ::InvalidateRect(dialog.GetSafeHwnd(), nullptr, FALSE);
    ::UpdateWindow(dialog.GetSafeHwnd());
}

} // namespace painttest
