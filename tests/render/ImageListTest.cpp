// MImageList: indices, insertion, look-ups, drawing of cells, bad input.
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <thread>
#include "RenderFixture.h"

using namespace rendertest;

namespace {

// A strip of four 10x10 cells: red, green, blue, yellow.
class ImageListTest : public ::testing::Test {
protected:
    // The list is given paths, not bitmaps, so one PNG is written to disk before the first test
    // and shared by the tests that draw or measure it.
    static void SetUpTestSuite()
    {
        std::unique_ptr<Gdiplus::Bitmap> strip(
            MakeBands({0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00}, 10, 10));
        ASSERT_TRUE(SavePng(*strip, StripPath()));
    }
    static std::wstring StripPath() { return ScratchFolder() + L"list_strip.png"; }
    static std::wstring MissingPath() { return ScratchFolder() + L"no_such_icon.png"; }

    // Draws item index (state, or the three-argument form for state < -1) into 20x20 at (5, 5).
    DWORD DrawAndRead(int index, int state)
    {
        // The surface starts at 0 in every channel, so a pixel that still reads 0 was not painted.
        // The draw calls return nothing that is checked, which makes this the evidence for "draws
        // nothing".
        Surface s(40, 40, 0);
        {
            // The inner scope ends the Graphics before any pixel is read; its destruction
            // completes pending GDI+ output to the DC.
            Gdiplus::Graphics graphics(s.dc());
            if (state < -1)
                list.DrawItemIcon(graphics, CRect(5, 5, 25, 25), index);
            else
                list.DrawItemIcon(graphics, CRect(5, 5, 25, 25), index, state);
        }
        EXPECT_EQ(s.At(30, 30), 0u); // nothing outside the destination
        // (15, 15) is the centre of the 20x20 destination, away from the edges where scaling a
        // 10x10 cell could blend colours.
        return s.At(15, 15);
    }

    MImageList list;
};

// Must stay below -1: DrawAndRead passes -1 on as a real state, so that the refusal of negative
// states can be tested too.
const int kFirstCellOnly = -2;

} // namespace

TEST_F(ImageListTest, AppendAndInsertFollowTheirIndexRules)
{
    EXPECT_EQ(list.AddImage(StripPath().c_str(), 10, 4), 0);
    EXPECT_EQ(list.AddImage(StripPath().c_str(), 11, 4), 1);
    // Insertion before an existing item answers -1 but inserts.
    EXPECT_EQ(list.InsertImage(0, StripPath().c_str(), 12, 4), -1);
    // Inserting 12 at 0 shifts the others up, giving 12, 10, 11. The count is asserted because the
    // next lines dereference the records.
    ASSERT_EQ(list.GetImageCount(), 3);
    EXPECT_EQ(list.GetItemImageData(0)->id, 12);
    EXPECT_EQ(list.GetItemImageData(1)->id, 10);
    EXPECT_EQ(list.GetItemImageData(2)->id, 11);
    EXPECT_EQ(list.InsertImage(2, StripPath().c_str(), 13, 4), -1);
    EXPECT_EQ(list.GetItemImageData(2)->id, 13);
    // Inserting 13 at 2 left 12, 10, 13, 11, so the append lands at index 4, the count before the
    // call.
    EXPECT_EQ(list.AddImage(StripPath().c_str(), 14, 4), 4);

    // Positions outside -1 .. count-1 and a null path add nothing.
    for (int position : {5, 6, 100, -2, -100})
        EXPECT_EQ(list.InsertImage(position, StripPath().c_str(), 99, 4), -1) << position;
    // Refused calls use id 99, so one look-up by that id afterwards shows that none of them left a
    // record behind.
    EXPECT_EQ(list.AddImage(nullptr, 99, 4), -1);
    EXPECT_EQ(list.InsertImage(0, nullptr, 99, 4), -1);
    EXPECT_EQ(list.GetImageCount(), 5);
    EXPECT_EQ(list.GetImageDataByID(99), nullptr);

    // The answer is 1 although five records are removed, so it is not the number of deleted items.
    EXPECT_EQ(list.DelAllImages(), 1);
    EXPECT_EQ(list.GetImageCount(), 0);
    EXPECT_EQ(list.GetItemImageData(0), nullptr);
    EXPECT_EQ(list.InsertImage(0, StripPath().c_str(), 1, 1), -1); // empty list: only -1 is valid
    EXPECT_EQ(list.AddImage(StripPath().c_str(), 1, 1), 0);
}

TEST_F(ImageListTest, RecordsCarryGeometryOnlyWhenLoaded)
{
    ASSERT_EQ(list.AddImage(StripPath().c_str(), 1, 4), 0);
    // A file that cannot be loaded still takes an index. The record keeps its path and id with a
    // null image, so later items do not move up.
    ASSERT_EQ(list.AddImage(MissingPath().c_str(), 2, 4), 1);
    ASSERT_EQ(list.AddImage(StripPath().c_str(), 3, 0), 2);
    ASSERT_EQ(list.AddImage(StripPath().c_str(), 4, -5), 3);
    // 40 columns do not divide by 3: each cell gets 13, which leaves one column outside the cells.
    ASSERT_EQ(list.AddImage(StripPath().c_str(), 5, 3), 4);

    // Record pointers are fetched after the last append, so the test does not depend on an address
    // staying valid while the list grows.
    const _M_IAMGELIST* loaded = list.GetItemImageData(0);
    ASSERT_NE(loaded->image, nullptr);
    EXPECT_EQ(loaded->cellWidth, 10);
    EXPECT_EQ(loaded->height, 10);
    EXPECT_EQ(loaded->cellCount, 4);
    EXPECT_EQ(loaded->path, CString(StripPath().c_str()));

    const _M_IAMGELIST* missing = list.GetItemImageData(1);
    EXPECT_EQ(missing->image, nullptr);
    EXPECT_EQ(missing->cellWidth, 0);
    EXPECT_EQ(missing->height, 0);
    EXPECT_EQ(missing->path, CString(MissingPath().c_str()));

    // Counts below 1 are one cell: the whole strip.
    for (int index : {2, 3}) {
        EXPECT_EQ(list.GetItemImageData(index)->cellCount, 1);
        EXPECT_EQ(list.GetItemImageData(index)->cellWidth, 40);
    }
    EXPECT_EQ(list.GetItemImageData(4)->cellWidth, 13); // 40 / 3
}

TEST_F(ImageListTest, DrawsTheCellOfTheStateAndNothingForBadInput)
{
    list.AddImage(StripPath().c_str(), 1, 4);
    list.AddImage(MissingPath().c_str(), 2, 4);

    EXPECT_COLOR_NEAR(DrawAndRead(0, kFirstCellOnly), 0xFFFF0000u, 4);
    const DWORD cells[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
    for (int state = 0; state < 4; ++state)
        EXPECT_COLOR_NEAR(DrawAndRead(0, state), cells[state], 4) << "state " << state;

    // States outside the strip, bad indices and missing images draw nothing.
    EXPECT_EQ(DrawAndRead(0, 4), 0u);
    EXPECT_EQ(DrawAndRead(0, 9), 0u);
    EXPECT_EQ(DrawAndRead(0, -1), 0u);
    // Two records exist, so 2 is the first index past the end. Each bad index goes through both
    // drawing forms.
    for (int index : {-1, 2, 1000})
        for (int state : {kFirstCellOnly, 0})
            EXPECT_EQ(DrawAndRead(index, state), 0u) << index;
    // Index 1 is valid here, but its record has no image, which is a different case from the bad
    // indices above.
    EXPECT_EQ(DrawAndRead(1, kFirstCellOnly), 0u);
    EXPECT_EQ(DrawAndRead(1, 0), 0u);
}

TEST_F(ImageListTest, LookUpsAnswerEmptyForUnknownEntries)
{
    // Look-ups need just the id and the path, so these names do not have to be loadable files. Id
    // 7 is used twice on purpose: ids need not be unique.
    list.AddImage(L"first.png", 7, 1);
    list.AddImage(L"second.png", 7, 1);
    list.AddImage(L"third.png", 8, 1);

    ASSERT_NE(list.GetImageDataByID(7), nullptr);
    EXPECT_EQ(list.GetImageDataByID(7), list.GetItemImageData(0)); // the earlier of two
    EXPECT_EQ(list.GetImageDataByID(8), list.GetItemImageData(2));
    EXPECT_EQ(list.GetImageDataByID(9), nullptr);
    EXPECT_EQ(list.GetImagePathByID(7), CString(L"first.png"));
    EXPECT_EQ(list.GetImagePathByID(9), CString());
    EXPECT_EQ(list.GetImagePath(1), CString(L"second.png"));
    // With three records, 3 is the nearest index past the end; the other two cover a negative and
    // a very large one.
    for (int bad : {-1, 3, 1 << 30}) {
        EXPECT_EQ(list.GetImagePath(bad), CString()) << bad;
        EXPECT_EQ(list.GetItemImageData(bad), nullptr) << bad;
    }

    EXPECT_EQ(list.GetIconSize(), CSize(0, 0));
    EXPECT_EQ(list.SetDrawImgSize(24, 16), 1);
    EXPECT_EQ(list.GetIconSize(), CSize(24, 16));
}

TEST_F(ImageListTest, ConcurrentAppendsKeepEveryItem)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([this, t] {
            // Each thread has its own id range, 0..49, 1000..1049 and so on up to 3049, so no two
            // appends share an id.
            for (int i = 0; i < 50; ++i)
                list.AddImage(MissingPath().c_str(), t * 1000 + i, 1);
        });
    // The threads are joined before anything is read, so the checks below see the finished list.
    for (auto& thread : threads)
        thread.join();
    ASSERT_EQ(list.GetImageCount(), 200);
    std::set<int> ids;
    for (int i = 0; i < 200; ++i)
        ids.insert(list.GetItemImageData(i)->id);
    // The count alone could hide an item stored twice in place of a lost one; 200 distinct ids
    // rule that out. The order between threads is left unchecked because it can differ from run to
    // run.
    EXPECT_EQ(ids.size(), 200u);
}
