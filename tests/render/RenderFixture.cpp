/*
 * Gives the rendering tests surfaces whose pixels can be read, generated colour images and small
 * file helpers. A Surface owns a memory DC and a bitmap and works directly on the bitmap's bits,
 * flushing GDI before each access so that batched drawing is not missed. Images are built pixel by
 * pixel and handed to the caller, who must delete them. Files go into a scratch folder beside the
 * test program.
 */
#include "RenderFixture.h"
#include <cstdlib>
#include <fstream>

namespace rendertest {

Surface::Surface(int width, int height, DWORD fill) : m_width(width), m_height(height)
{
    m_dc = ::CreateCompatibleDC(nullptr);
    m_bitmap = MRender::CreateARGB32Bitmap(m_dc, width, height, &m_bits);
    // The previous object is kept because a bitmap must be selected out of its DC before it can be
    // deleted; the destructor relies on this.
    m_old = ::SelectObject(m_dc, m_bitmap);
    Fill(fill);
}

Surface::~Surface()
{
    ::SelectObject(m_dc, m_old);
    ::DeleteObject(m_bitmap);
    ::DeleteDC(m_dc);
}

DWORD Surface::At(int x, int y)
{
    ::GdiFlush();
    // Rows are stored bottom-up: with height 40, y = 0 is row 39 in memory. Coordinates are not
    // range-checked, so callers must stay inside the surface.
    const DWORD* row = reinterpret_cast<const DWORD*>(m_bits) + static_cast<size_t>(m_height - 1 - y) * m_width;
    return row[x];
}

void Surface::Fill(DWORD argb)
{
    ::GdiFlush();
    // The colour is the same everywhere, so row order does not matter, and 32-bit rows have no
    // padding to skip.
    DWORD* pixels = reinterpret_cast<DWORD*>(m_bits);
    for (int i = 0; i < m_width * m_height; ++i)
        pixels[i] = argb;
}

int ChannelDistance(DWORD a, DWORD b)
{
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Alpha counts like the colours: 0xFF00FF00 against 0 gives 255 even where red and blue
        // agree.
        int d = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        if (d > worst)
            worst = d;
    }
    return worst;
}

Gdiplus::Bitmap* MakeGrid(const std::vector<std::vector<DWORD>>& colors, int cellWidth, int cellHeight)
{
    const int rows = static_cast<int>(colors.size());
    // The first row sets the column count, so there must be at least one row, and no row may be
    // shorter than the first.
    const int cols = static_cast<int>(colors[0].size());
    auto* bitmap = new Gdiplus::Bitmap(cols * cellWidth, rows * cellHeight, PixelFormat32bppARGB);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            for (int y = 0; y < cellHeight; ++y)
                for (int x = 0; x < cellWidth; ++x)
                    bitmap->SetPixel(c * cellWidth + x, r * cellHeight + y, Gdiplus::Color(colors[r][c]));
    return bitmap;
}

Gdiplus::Bitmap* MakeBands(std::initializer_list<DWORD> colors, int width, int height)
{
    return MakeGrid({std::vector<DWORD>(colors)}, width, height);
}

bool SavePng(Gdiplus::Bitmap& bitmap, const std::wstring& path)
{
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    // The size is in bytes and exceeds count times the structure size, because the strings the
    // entries point to lie in the same buffer.
    std::vector<unsigned char> buffer(size);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, size, encoders);
    for (UINT i = 0; i < count; ++i)
        if (std::wstring(encoders[i].MimeType) == L"image/png")
            return bitmap.Save(path.c_str(), &encoders[i].Clsid, nullptr) == Gdiplus::Ok;
    return false;
}

std::wstring ScratchFolder()
{
    std::wstring folder = Manager::GetExeFolder().GetString();
    // The trailing backslash lets callers append a file name directly. Creation simply fails when
    // the folder exists, so repeated calls are fine.
    folder += L"scratch\\";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

bool FileExists(const std::wstring& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<unsigned char> ReadFileBytes(const std::wstring& path)
{
    std::vector<unsigned char> bytes;
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    bytes.resize(::GetFileSize(file, nullptr));
    DWORD read = 0;
    if (!bytes.empty())
        ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    // Trims to the bytes really read. A file that cannot be opened and an empty one both give an
    // empty vector.
    bytes.resize(read);
    ::CloseHandle(file);
    return bytes;
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes)
{
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

} // namespace rendertest
