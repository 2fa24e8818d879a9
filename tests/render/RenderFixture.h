#pragma once
// Drawing surfaces and generated images for the rendering tests.
#include <initializer_list>
#include <string>
#include <vector>
#include <SarvUI.h>

namespace rendertest {

using namespace SarvUI;

// A memory DC with a 32-bit DIB section selected, pixels readable.
class Surface {
public:
    Surface(int width, int height, DWORD fill = 0);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HDC& dc() { return m_dc; }
    HBITMAP bitmap() const { return m_bitmap; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // 0xAARRGGBB at (x, y), y counted from the top.
    DWORD At(int x, int y);
    void Fill(DWORD argb);

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    unsigned char* m_bits = nullptr;
    int m_width, m_height;
};

// Channel distance: the largest difference of the four channels.
int ChannelDistance(DWORD a, DWORD b);

// Vertical bands of solid colours (ARGB), each `width` wide, all `height` high.
Gdiplus::Bitmap* MakeBands(std::initializer_list<DWORD> colors, int width, int height);
// A grid of cells of solid colours, row by row.
Gdiplus::Bitmap* MakeGrid(const std::vector<std::vector<DWORD>>& colors, int cellWidth, int cellHeight);
// Saves as PNG; true on success.
bool SavePng(Gdiplus::Bitmap& bitmap, const std::wstring& path);

// Folder beside the test program for the files a test writes (created).
std::wstring ScratchFolder();
bool FileExists(const std::wstring& path);
std::vector<unsigned char> ReadFileBytes(const std::wstring& path);
void WriteFileBytes(const std::wstring& path, const std::string& bytes);

} // namespace rendertest

#define EXPECT_COLOR_NEAR(actual, expected, tolerance)                                                          \
    EXPECT_LE(rendertest::ChannelDistance((actual), (expected)), (tolerance))                                   \
        << std::hex << "actual 0x" << (actual) << " expected 0x" << (expected)
