// Push buttons draw a look the first time it is shown, and buttons that
// look the same share one rendering of it per window.
#include "ButtonFixture.h"
#include "../../src/host/LookCache.h"

namespace buttontest {
namespace {

class SharedLookTest : public ButtonTest {
protected:
    MButton* Button(UINT id, CRect rect, const wchar_t* caption)
    {
        MButton* b = Make<MButton>(L"MButton", id, rect, caption);
        if (b) {
            b->SetFont(L"Arial", 16, Gdiplus::FontStyleBold);
            b->SetImage(L"test_shared_push.png", 4);
        }
        return b;
    }
    size_t Looks() { return host().GetLookCache() ? host().GetLookCache()->Count() : 0; }
    // Pixels that differ between two equally sized rectangles of the frame.
    int Differences(const CRect& a, const CRect& b)
    {
        int differ = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                differ += host().GetFramePixel(a.left + x, a.top + y) != host().GetFramePixel(b.left + x, b.top + y);
        return differ;
    }
};

TEST_F(SharedLookTest, LooksAreDrawnWhenShownAndSharedByButtonsThatLookAlike)
{
    Skin(L"test_shared_push.png", kPushCells, 30, 30);
    MButton* first = Button(1, CRect(10, 10, 90, 40), L"Go");
    MButton* second = Button(2, CRect(110, 10, 190, 40), L"Go");
    MButton* other = Button(3, CRect(210, 10, 290, 40), L"Stop");
    ASSERT_TRUE(first && second && other);
    Paint();
    // Only the normal look exists, once for the two alike, once for the other.
    EXPECT_EQ(first->GetDrawnLooks(), 1u);
    EXPECT_EQ(second->GetDrawnLooks(), 1u);
    EXPECT_EQ(Looks(), 2u);
    EXPECT_TRUE(Shows(12, 12, kNormal));
    EXPECT_TRUE(Shows(112, 12, kNormal));
    EXPECT_EQ(Differences(first->GetRect(), second->GetRect()), 0);
    EXPECT_GT(Differences(first->GetRect(), other->GetRect()), 0); // the captions differ

    // Hover draws the hover look for the hovered button alone.
    MoveTo(150, 25);
    Paint();
    EXPECT_EQ(second->GetDrawnLooks(), 3u);
    EXPECT_EQ(first->GetDrawnLooks(), 1u);
    EXPECT_EQ(Looks(), 3u);
    EXPECT_TRUE(Shows(112, 12, kHover));
    EXPECT_TRUE(Shows(12, 12, kNormal));
    MoveTo(50, 25);
    Paint();
    EXPECT_TRUE(Shows(12, 12, kHover));
    EXPECT_TRUE(Shows(112, 12, kNormal));
    EXPECT_EQ(Differences(first->GetRect(), second->GetRect()) > 0, true);
    EXPECT_EQ(Looks(), 3u); // the hover look of "Go" was already there

    // A new caption rebuilds the cache with the look shown now only.
    first->SetTitle(L"Stop");
    Paint();
    EXPECT_EQ(first->GetDrawnLooks(), 2u);
    EXPECT_TRUE(Shows(12, 12, kHover));
}

TEST_F(SharedLookTest, SharedLooksGoWithTheImagesTheyWereDrawnFrom)
{
    Skin(L"test_shared_push.png", kPushCells, 30, 30);
    MButton* b = Button(1, CRect(10, 10, 90, 40), L"Go");
    ASSERT_NE(b, nullptr);
    Paint();
    ASSERT_EQ(Looks(), 1u);
    host().ClearImgResInfo();
    EXPECT_EQ(Looks(), 0u);
}

} // namespace
} // namespace buttontest
