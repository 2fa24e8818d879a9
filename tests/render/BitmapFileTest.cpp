// BMP files written by SaveBitmapToFile, read back byte by byte; file icons.
#include <gtest/gtest.h>
#include <cstring>
#include "RenderFixture.h"

using namespace rendertest;

namespace {

// Saves small bitmaps of known row colours to a scratch folder and checks the resulting files at
// fixed byte offsets, which Field reads as little-endian values. It also covers failed saves,
// which must leave an existing file as it was, and icons loaded from a module. Bitmaps come from
// MakeRowsBitmap and are deleted by the test that asked for them. Successful saves must leave no
// .tmp file behind in the folder.
template <typename T>
T Field(const std::vector<unsigned char>& bytes, size_t offset)
{
    // A field that would run past the end stays zero, so a short file fails a comparison instead
    // of being read out of bounds. The copy also allows unaligned offsets, such as the DWORD at 2.
    T value{};
    if (offset + sizeof(T) <= bytes.size())
        std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// A bitmap (not selected anywhere) whose rows are distinct colours.
HBITMAP MakeRowsBitmap(int width, int height)
{
    // Red is 10 * y and must fit in a byte, so heights above 26 would repeat red values.
    Surface s(width, height, 0);
    for (int y = 0; y < height; ++y)
        MRender::FillSolidRect(s.dc(), 0, y, width, 1, RGB(10 * y, 100 + y, 200 - y));
    HDC dc = ::CreateCompatibleDC(nullptr);
    unsigned char* bits = nullptr;
    HBITMAP copy = MRender::CreateARGB32Bitmap(dc, width, height, &bits);
    // The old bitmap is selected back before the DC goes, because a bitmap still selected into a
    // DC cannot be deleted or selected into another. The caller owns the returned handle.
    HGDIOBJ old = ::SelectObject(dc, copy);
    ::BitBlt(dc, 0, 0, width, height, s.dc(), 0, 0, SRCCOPY);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return copy;
}

int CountTemporaryFiles(const std::wstring& folder)
{
    // The pattern is appended directly, so folder must end with a backslash.
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW((folder + L"*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    // FindFirstFileW has already delivered the first match, so it is counted before the next one
    // is asked for.
    int count = 0;
    do
        ++count;
    while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return count;
}

} // namespace

TEST(SaveBitmapToFile, WritesHeadersThatMatchTheFile)
{
    const std::wstring path = ScratchFolder() + L"rows.bmp";
    ::DeleteFileW(path.c_str());
    // The sizes share one path, so the 58-byte file of the 1 x 1 bitmap must fully replace the
    // 174-byte one before it.
    const struct { int width, height; } sizes[] = {{7, 5}, {1, 1}, {64, 3}};
    for (const auto& size : sizes) {
        HBITMAP bitmap = MakeRowsBitmap(size.width, size.height);
        ASSERT_EQ(MRender::SaveBitmapToFile(bitmap, path.c_str()), 1);
        ::DeleteObject(bitmap);

        const std::vector<unsigned char> bytes = ReadFileBytes(path);
        const int depth = Field<WORD>(bytes, 28);
        ASSERT_EQ(depth, 24) << "display depth of the test display is 24 or 32 bits";
        // Rows are padded to a multiple of 4 bytes: 7 pixels take 21 bytes and are stored in 24,
        // while 64 pixels fill 192 with no padding.
        const size_t rowSize = ((24u * size.width + 31) / 32) * 4;
        const size_t imageSize = rowSize * size.height;
        EXPECT_EQ(Field<WORD>(bytes, 0), 0x4D42);
        // The 54 bytes are a 14-byte file header and a 40-byte info header; for 7 x 5 the total is
        // 54 + 24 * 5 = 174.
        EXPECT_EQ(Field<DWORD>(bytes, 2), 54 + imageSize);
        EXPECT_EQ(bytes.size(), 54 + imageSize);
        EXPECT_EQ(Field<DWORD>(bytes, 6), 0u);
        EXPECT_EQ(Field<DWORD>(bytes, 10), 54u);
        EXPECT_EQ(Field<DWORD>(bytes, 14), 40u);
        EXPECT_EQ(Field<LONG>(bytes, 18), size.width);
        // A positive height means the rows are stored bottom-up.
        EXPECT_EQ(Field<LONG>(bytes, 22), size.height);
        EXPECT_EQ(Field<WORD>(bytes, 26), 1);
        EXPECT_EQ(Field<DWORD>(bytes, 30), 0u);
        const DWORD sizeField = Field<DWORD>(bytes, 34);
        // The format allows a zero image size for uncompressed data, so both forms are accepted.
        EXPECT_TRUE(sizeField == 0 || sizeField == imageSize) << sizeField;

        // Bottom row first, blue green red; the top row is the last one.
        for (int y : {0, size.height - 1}) {
            // For 7 x 5 the top row starts at 54 + 24 * 4 = 150 and its last pixel at 168,
            // followed by 3 bytes of padding.
            const size_t row = 54 + rowSize * static_cast<size_t>(size.height - 1 - y);
            const size_t last = row + 3 * static_cast<size_t>(size.width - 1);
            for (size_t at : {row, last}) {
                EXPECT_EQ(bytes[at + 0], 200 - y) << "row " << y;
                EXPECT_EQ(bytes[at + 1], 100 + y);
                EXPECT_EQ(bytes[at + 2], 10 * y);
            }
        }
    }
    EXPECT_EQ(CountTemporaryFiles(ScratchFolder()), 0);
}

TEST(SaveBitmapToFile, MissingFolderFailsAndWritesNothing)
{
    const std::wstring folder = ScratchFolder() + L"no_such_folder\\";
    HBITMAP bitmap = MakeRowsBitmap(4, 4);
    EXPECT_EQ(MRender::SaveBitmapToFile(bitmap, (folder + L"out.bmp").c_str()), 0);
    EXPECT_FALSE(FileExists(folder));
    EXPECT_EQ(MRender::SaveBitmapToFile(bitmap, CString()), 0);
    ::DeleteObject(bitmap);
}

TEST(SaveBitmapToFile, FailureLeavesAnExistingFileIntact)
{
    const std::wstring path = ScratchFolder() + L"keep.bmp";
    WriteFileBytes(path, "previous content");
    HBITMAP deleted = MakeRowsBitmap(4, 4);
    ::DeleteObject(deleted);
    EXPECT_EQ(MRender::SaveBitmapToFile(nullptr, path.c_str()), 0);
    // The handle is not null but its bitmap is gone, so the failure shows up only when the handle
    // is used; the file must survive that as well.
    EXPECT_EQ(MRender::SaveBitmapToFile(deleted, path.c_str()), 0);
    const std::vector<unsigned char> kept = ReadFileBytes(path);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "previous content");

    // A good bitmap replaces it completely.
    HBITMAP bitmap = MakeRowsBitmap(3, 2);
    EXPECT_EQ(MRender::SaveBitmapToFile(bitmap, path.c_str()), 1);
    ::DeleteObject(bitmap);
    const std::vector<unsigned char> replaced = ReadFileBytes(path);
    // Three pixels take 9 bytes, padded to 12, for each of the two rows.
    EXPECT_EQ(replaced.size(), 54u + 12u * 2u);
    EXPECT_EQ(Field<WORD>(replaced, 0), 0x4D42);
    EXPECT_EQ(CountTemporaryFiles(ScratchFolder()), 0);
}

TEST(LoadIconFromFile, IconOfAModuleOrNull)
{
    wchar_t system[MAX_PATH] = {};
    ::GetSystemDirectoryW(system, MAX_PATH);
    HICON icon = MRender::LoadIconFromFile(CString(system) + L"\\shell32.dll");
    EXPECT_NE(icon, nullptr);
    // The loaded icon belongs to the caller, who must destroy it.
    if (icon)
        ::DestroyIcon(icon);

    EXPECT_EQ(MRender::LoadIconFromFile(CString(ScratchFolder().c_str()) + L"missing.exe"), nullptr);
    EXPECT_EQ(MRender::LoadIconFromFile(CString()), nullptr);
    // At 520 characters the path exceeds MAX_PATH and must give null like a missing file.
    EXPECT_EQ(MRender::LoadIconFromFile(CString(std::wstring(2 * MAX_PATH, L'a'))), nullptr);
}
