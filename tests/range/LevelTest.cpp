// MLevelCtrl: block geometry, level picked by real clicks, and the filled
// blocks painted.
#include <gtest/gtest.h>
#include "AnimationKit.h"
#include "DisplayFixture.h"

using namespace sarvtest;

namespace {

// Drives a level control in a test dialog through its setters and through mouse clicks, then
// compares its state, notifications and painted pixels with worked values. The tests build their
// control with Make at the same rectangle. With the starting 16 blocks, block k begins at
// rect.left + 12 * k in window coordinates, while GetBlockRect counts from the control's own
// corner. The background is given as a COLORREF but frame pixels are read as 0xRRGGBB, so it
// appears in the checks as 0x00005A.
const COLORREF kBack = RGB(0, 0, 90);

class LevelTest : public FrameTest {
protected:
    LevelTest() : FrameTest(300, 200, kBack) {}
    MLevelCtrl* Make(CRect rect)
    {
        MControl* c = dlg.CreateControl(L"MLevelCtrl", 71, rect, nullptr, 1, 1);
        // The class check must come before the downcast; a missing or different control gives
        // null, and the tests stop there.
        return c && c->IsClass(L"MLevelCtrl") ? static_cast<MLevelCtrl*>(c) : nullptr;
    }
    DWORD At(int x, int y) { return host().GetFramePixel(x, y) & 0xFFFFFF; }
    const CRect rect{20, 30, 220, 70}; // 200 wide: 16 blocks of (200 - 80) / 16 = 7
};

TEST_F(LevelTest, AClickOnABlockPicksItsLevelAndAClickBetweenBlocksNothing)
{
    MLevelCtrl* level = Make(rect);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->GetBlockCount(), 16);
    EXPECT_EQ(level->GetBlockRect(0), CRect(0, 0, 7, 12));
    // Blocks of 7 with gaps of 5 repeat every 12 pixels, so block 15 starts at 15 * 12 = 180. An
    // index past the last block gives an empty rectangle.
    EXPECT_EQ(level->GetBlockRect(15), CRect(180, 0, 187, 12));
    EXPECT_EQ(level->GetBlockRect(16), CRect());

    Click(hwnd, rect.left + 3 * 12 + 2, rect.top + 5); // inside block 3
    EXPECT_EQ(level->GetLevelValue(), 3);
    EXPECT_EQ(dlg.notifications, (std::vector<std::pair<UINT, UINT>>{{71, 2}}));
    dlg.notifications.clear();
    // Block 4 covers offsets 48 to 54, so offset 56 lies in its gap. The third click picks level 3
    // again, which shows that only a change of level is notified.
    for (CPoint p : {CPoint(rect.left + 4 * 12 + 8, rect.top + 5),  // the gap after block 4
                     CPoint(rect.left + 3 * 12 + 2, rect.top + 20),  // below the blocks
                     CPoint(rect.left + 3 * 12 + 2, rect.top + 5)})  // the level it has
        Click(hwnd, p.x, p.y);
    EXPECT_EQ(level->GetLevelValue(), 3);
    EXPECT_TRUE(dlg.notifications.empty());

    level->SetEnabled(0);
    Click(hwnd, rect.left + 2, rect.top + 5);
    EXPECT_EQ(level->GetLevelValue(), 3);
}

TEST_F(LevelTest, BlocksUpToTheLevelAreFilled)
{
    MLevelCtrl* level = Make(rect);
    ASSERT_NE(level, nullptr);
    level->SetShowText(0);
    level->SetLevelValue(2);
    Paint();
    for (int k = 0; k < 5; ++k) {
        const DWORD inner = At(rect.left + k * 12 + 3, rect.top + 6);
        // The level's own block is filled too: level 2 lights blocks 0, 1 and 2.
        EXPECT_LE(RgbDistance(inner, k <= 2 ? 0xFFE100 : 0xA0A0A0), 3) << "block " << k << std::hex << " " << inner;
        EXPECT_LE(RgbDistance(At(rect.left + k * 12, rect.top + 6), 0xA0A0A0), 3); // the block's rim
        EXPECT_LE(RgbDistance(At(rect.left + k * 12 + 9, rect.top + 6), 0x00005A), 3); // the gap
    }
}

TEST_F(LevelTest, LevelsAreLimitedToTheRangeAndEmptyRangesDrawNoBlocks)
{
    MLevelCtrl* level = Make(rect);
    ASSERT_NE(level, nullptr);
    level->SetLevelValue(40);
    EXPECT_EQ(level->GetLevelValue(), 15);
    level->SetLevelValue(-4);
    EXPECT_EQ(level->GetLevelValue(), 0);
    level->SetRangeValue(5, 1); // refused
    EXPECT_EQ(level->GetMaxLevel(), 15);
    level->SetRangeValue(3, 5);
    // The level was 0, so the new minimum lifts it to 3.
    EXPECT_EQ(level->GetLevelValue(), 3);
    EXPECT_STREQ(level->GetLabelText().GetString(), L"3");
    level->SetRangeValue(0, 100);
    level->SetLevelValue(42);
    EXPECT_STREQ(level->GetLabelText().GetString(), L"42%");

    // More levels than pixels: blocks of no width are neither drawn nor hit.
    level->SetRangeValue(0, 400);
    // Levels 0 to 400 make 401 blocks, whose 5-pixel gaps alone would need 2005 of the 200 pixels.
    EXPECT_EQ(level->GetBlockRect(0), CRect());
    Paint();
    Click(hwnd, rect.left + 1, rect.top + 5);
    EXPECT_EQ(level->GetLevelValue(), 42);
    EXPECT_LE(RgbDistance(At(rect.left + 1, rect.top + 5), 0x00005A), 2);
}

} // namespace
