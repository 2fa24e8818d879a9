// The host's skin image caches: files, application and library resources.
#include <gtest/gtest.h>
#include "SkinFiles.h"
#include "TestHost.h"

using namespace sarvtest;

namespace {

class ImageCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(dlg.Open(), nullptr); }
    void TearDown() override { Manager::SetInstance(::GetModuleHandleW(nullptr)); }
    PaintManager& host() { return dlg.Host(); }
    TestDialog dlg;
};

TEST_F(ImageCacheTest, SameFileGivesOneRecordAndTheFirstCountStays)
{
    ASSERT_TRUE(WriteSkin(L"cache_strip.png", {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00}, 10, 8));
    ImgResInfo* first = host().AddImgResInfo(L"cache_strip.png", 4);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->image, nullptr);
    EXPECT_EQ(first->cellCount, 4);
    EXPECT_EQ(first->cellWidth, 10);
    EXPECT_EQ(first->height, 8);
    EXPECT_EQ(first->fileName, L"cache_strip.png");
    EXPECT_EQ(first->resourceId, 0u);

    ImgResInfo* again = host().AddImgResInfo(L"cache_strip.png", 4);
    ImgResInfo* otherCount = host().AddImgResInfo(L"cache_strip.png", 2);
    EXPECT_EQ(again, first);
    EXPECT_EQ(otherCount, first);
    EXPECT_EQ(otherCount->image, first->image);
    EXPECT_EQ(otherCount->cellCount, 4);
    EXPECT_EQ(otherCount->cellWidth, 10);
}

TEST_F(ImageCacheTest, CellCountBelowOneCountsAsOne)
{
    ASSERT_TRUE(WriteSkin(L"cache_single.png", {0xFF102030, 0xFF405060}, 12, 6));
    for (int count : {0, -3}) {
        host().ClearImgResInfo();
        ImgResInfo* record = host().AddImgResInfo(L"cache_single.png", count);
        ASSERT_NE(record, nullptr) << count;
        EXPECT_EQ(record->cellCount, 1) << count;
        EXPECT_EQ(record->cellWidth, 24) << count;
        EXPECT_EQ(record->height, 6) << count;
    }
}

TEST_F(ImageCacheTest, FailedLoadIsNotCached)
{
    RemoveSkin(L"cache_late.png");
    EXPECT_EQ(host().AddImgResInfo(L"cache_late.png", 1), nullptr);
    EXPECT_EQ(host().AddImgResInfo(L"cache_late.png", 1), nullptr);
    // Once the file exists the next request loads it.
    ASSERT_TRUE(WriteSkin(L"cache_late.png", {0xFF00FF00}, 5, 5));
    ImgResInfo* record = host().AddImgResInfo(L"cache_late.png", 1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->cellWidth, 5);

    EXPECT_EQ(host().AddImgResInfo(static_cast<const wchar_t*>(nullptr), 1), nullptr);
    EXPECT_EQ(host().AddImgResInfo(L"", 1), nullptr);
    EXPECT_EQ(host().AddImgResInfo(4711u, CString(L"PNG"), 1, 0), nullptr);
}

TEST_F(ImageCacheTest, FileNamesAreExactKeys)
{
    ASSERT_TRUE(WriteSkin(L"cache_case.png", {0xFF00FF00}, 4, 4));
    ImgResInfo* lower = host().AddImgResInfo(L"cache_case.png", 1);
    // The file system finds the upper-case name too, but it is another key.
    ImgResInfo* upper = host().AddImgResInfo(L"CACHE_CASE.png", 1);
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    EXPECT_NE(lower, upper);
}

TEST_F(ImageCacheTest, ClearEmptiesTheCache)
{
    ASSERT_TRUE(WriteSkin(L"cache_clear.png", {0xFF00FF00, 0xFF0000FF}, 4, 4));
    ImgResInfo* halves = host().AddImgResInfo(L"cache_clear.png", 2);
    ASSERT_NE(halves, nullptr);
    ASSERT_NE(host().AddImgResInfo(102u, CString(L"PNG"), 2, 0), nullptr);
    host().ClearImgResInfo();
    // A new record: the first request after clearing fixes the count again.
    ImgResInfo* whole = host().AddImgResInfo(L"cache_clear.png", 1);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->cellCount, 1);
    EXPECT_EQ(whole->cellWidth, 8);
    ImgResInfo* library = host().AddImgResInfo(102u, CString(L"PNG"), 1, 0);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->cellCount, 1);
}

TEST_F(ImageCacheTest, LibraryAndApplicationResourcesAreCachedApart)
{
    // The application module (this program) has no image 102; the library has.
    EXPECT_EQ(host().AddImgResInfo(102u, CString(L"PNG"), 1, 1), nullptr);
    ImgResInfo* library = host().AddImgResInfo(102u, CString(L"PNG"), 3, 0);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->resourceId, 102u);
    EXPECT_TRUE(library->fileName.IsEmpty());
    EXPECT_EQ(library->cellCount, 3);
    EXPECT_EQ(library->cellWidth, static_cast<int>(library->image->GetWidth()) / 3);
    // The type is not part of the key.
    EXPECT_EQ(host().AddImgResInfo(102u, CString(L"OTHER"), 1, 0), library);

    // With the library as the application module, the same number loads
    // again into the application cache: a record of its own.
    Manager::SetInstance(Manager::GetLibraryInstance());
    ImgResInfo* app = host().AddImgResInfo(102u, CString(L"PNG"), 1, 1);
    ASSERT_NE(app, nullptr);
    EXPECT_NE(app, library);
    EXPECT_NE(app->image, library->image);
    EXPECT_EQ(app->cellCount, 1);
    EXPECT_EQ(host().AddImgResInfo(102u, CString(L"PNG"), 3, 0), library);
}

} // namespace
