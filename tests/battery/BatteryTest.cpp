// BatteryCtrl: fill widths, the level text and the charging icon painted
// into a real window; repaint requests and failed loads.
#include <gtest/gtest.h>
#include "AnimationKit.h"
#include "DisplayFixture.h"

using namespace sarvtest;

namespace {

// A COLORREF holds blue in its high byte, while the pixels read back here are 0xRRGGBB, so this
// background shows up as 0x00005A (90 is 0x5A). Its blue stays well under the 150 that TextInk
// asks for.
const COLORREF kBack = RGB(0, 0, 90);

// The pictures are written once for the suite, while each test builds its own gauge through Make,
// so no level or charging state carries over from one test to the next.
class BatteryTest : public FrameTest {
protected:
    BatteryTest() : FrameTest(300, 200, kBack) {}
    static void SetUpTestSuite()
    {
        // Outline 60 x 24: a grey 2-pixel rim, clear inside. Fill 40 x 16
        // placed by its own transparent border: green at x 4 ... 43, y 4 ... 19.
        WriteImage(L"bat_outline.png", 60, 24,
                   [](int x, int y) -> DWORD { return x < 2 || y < 2 || x >= 58 || y >= 22 ? 0xFF808080 : 0; });
        // The transparent border counts towards the picture's width: a fill width is a share of
        // all 48 columns, and the first 4 of them show no green.
        WriteImage(L"bat_fill.png", 48, 24,
                   [](int x, int y) -> DWORD { return x >= 4 && x < 44 && y >= 4 && y < 20 ? 0xFF00C000 : 0; });
        WriteImage(L"bat_charge.png", 10, 14, [](int, int) { return 0xFFFFFF00; });
    }
    BatteryCtrl* Make()
    {
        MControl* c = dlg.CreateControl(L"BatteryCtrl", 81, rect, nullptr, 1, 1);
        // The class name is checked before the cast, so a factory that made some other control
        // gives null and the test stops at its ASSERT_NE.
        auto* battery = c && c->IsClass(L"BatteryCtrl") ? static_cast<BatteryCtrl*>(c) : nullptr;
        if (battery) {
            battery->SetImage(L"bat_outline.png", 1);
            battery->SetBatteryIcon(L"bat_fill.png", L"bat_charge.png");
            battery->SetTextColor(Gdiplus::Color(0xFFFFFFFF));
        }
        return battery;
    }
    // Green fill columns on the middle row of the gauge.
    int FillColumns()
    {
        // The strip is one pixel high, so the number of pixels found is the number of columns. Row
        // 5 lies within the green rows 4 to 19.
        return CountFramePixels(host(), CRect(rect.left, rect.top + 5, rect.right, rect.top + 6),
                                [](DWORD p, int, int) { return RgbDistance(p & 0xFFFFFF, 0x00C000) <= 3; });
    }
    int TextInk()
    {
        // White ink is strong in both red and blue. The green fill has neither, the grey rim
        // reaches only 128 and the background has no red, so none of them is taken for text.
        return CountFramePixels(host(), CRect(rect.left + 2, rect.top + 2, rect.left + 58, rect.top + 22),
                                [](DWORD p, int, int) { return Red(p) > 150 && Blue(p) > 150; });
    }
    DWORD At(int x, int y) { return host().GetFramePixel(x, y) & 0xFFFFFF; }

    const CRect rect{30, 40, 130, 70}; // 100 x 30
};

TEST_F(BatteryTest, TheFillIsTheLevelsShareOfTheFillPictureWithTheLevelAsText)
{
    BatteryCtrl* battery = Make();
    ASSERT_NE(battery, nullptr);
    struct Case {
        int level;
        int fillWidth; // of the 48-pixel fill picture
        int green;     // columns of it that are green
        bool text;
    };
    // Level 55 gives 48 * 55 / 100 = 26.4, cut to 26; columns 4 to 25 of those are green, which
    // makes 22. Levels above 100 count as 100 and negative ones as 0, and an empty gauge shows no
    // text.
    const Case cases[] = {{55, 26, 22, true}, {100, 48, 40, true}, {0, 0, 0, false}, {150, 48, 40, true},
                          {-20, 0, 0, false}};
    for (const Case& c : cases) {
        battery->SetBatteryInfo(c.level, 0);
        Paint();
        EXPECT_EQ(battery->GetFillWidth(), c.fillWidth) << c.level;
        EXPECT_EQ(FillColumns(), c.green) << c.level;
        if (c.text)
            EXPECT_GT(TextInk(), 10) << c.level;
        else
            EXPECT_EQ(TextInk(), 0) << c.level;
    }
    battery->SetBatteryInfo(55, 0);
    Paint();
    EXPECT_STREQ(battery->GetTitle().GetString(), L"55%");
    battery->SetBatteryInfo(150, 0);
    Paint();
    EXPECT_STREQ(battery->GetTitle().GetString(), L"100%");
}

TEST_F(BatteryTest, WhileChargingTheIconSitsBesideTheOutlineAndTheFillFollowsTheChargingLevel)
{
    BatteryCtrl* battery = Make();
    ASSERT_NE(battery, nullptr);
    // The 80 must not show while charging: the fill stays empty until a charging level is set.
    battery->SetBatteryInfo(80, 1);
    Paint();
    EXPECT_EQ(FillColumns(), 0);
    EXPECT_EQ(TextInk(), 0);
    // 10 x 14 icon at x = 60 + 5, y = (30 - 14) / 2 = 8.
    EXPECT_LE(RgbDistance(At(rect.left + 65, rect.top + 8), 0xFFFF00), 2);
    // The icon covers x 65 to 74 and y 8 to 21, so this is its last pixel. The three checks after
    // it look one pixel outside its left, top and bottom edges.
    EXPECT_LE(RgbDistance(At(rect.left + 74, rect.top + 21), 0xFFFF00), 2);
    EXPECT_LE(RgbDistance(At(rect.left + 64, rect.top + 12), 0x00005A), 2);
    EXPECT_LE(RgbDistance(At(rect.left + 65, rect.top + 7), 0x00005A), 2);
    EXPECT_LE(RgbDistance(At(rect.left + 65, rect.top + 22), 0x00005A), 2);

    // Nothing invalidates the window here, so UpdateWindow paints only if SetChargingLevel asked
    // for it. The width becomes 48 * 50 / 100 = 24, of which columns 4 to 23 are green.
    battery->SetChargingLevel(50);
    ::UpdateWindow(hwnd);
    EXPECT_EQ(battery->GetFillWidth(), 24);
    EXPECT_EQ(FillColumns(), 20);
}

TEST_F(BatteryTest, OnlyAChangeRequestsARepaint)
{
    BatteryCtrl* battery = Make();
    ASSERT_NE(battery, nullptr);
    battery->SetBatteryInfo(40, 0);
    Paint();
    ::ValidateRect(hwnd, nullptr);
    // The window was validated just before, so an update region found now could only come from
    // this call with unchanged values.
    battery->SetBatteryInfo(40, 0);
    RECT dirty = {};
    EXPECT_FALSE(::GetUpdateRect(hwnd, &dirty, FALSE));
    battery->SetBatteryInfo(40, 1);
    ASSERT_TRUE(::GetUpdateRect(hwnd, &dirty, FALSE));
    // The request covers the gauge's own rectangle and not the whole window.
    EXPECT_EQ(CRect(dirty), rect);
}

TEST_F(BatteryTest, FailedLoadsReleaseTheOldPicturesAndSayso)
{
    BatteryCtrl* battery = Make();
    ASSERT_NE(battery, nullptr);
    EXPECT_EQ(battery->SetBatteryIcon(L"bat_fill.png", L"no_such_icon.png"), 0);
    EXPECT_EQ(battery->GetFillSize(), CSize(48, 24)); // what loaded is kept
    EXPECT_EQ(battery->GetChargingIconSize(), CSize(0, 0));
    // A null name and an empty one both count as failed loads, and the fill kept by the call
    // before is dropped as well.
    EXPECT_EQ(battery->SetBatteryIcon(nullptr, L""), 0);
    EXPECT_EQ(battery->GetFillSize(), CSize(0, 0));
    ASSERT_TRUE(WriteJunk(L"bat_junk.png"));
    EXPECT_EQ(battery->SetImage(L"bat_junk.png", 1), 0);
    EXPECT_EQ(battery->SetImage(L"no_such_outline.png", 1), 0);
    EXPECT_EQ(battery->GetOutlineSize(), CSize(0, 0));
    battery->SetBatteryInfo(70, 1);
    Paint(); // nothing to draw, and nothing breaks
    EXPECT_LE(RgbDistance(At(rect.left + 30, rect.top + 12), 0x00005A), 2);
}

TEST_F(BatteryTest, TheGaugeIsOnTheHostsTimerListOnceUntilItIsDestroyed)
{
    BatteryCtrl* battery = Make();
    ASSERT_NE(battery, nullptr);
    battery->SetManager(&host()); // set again: still one registration
    // The first removal finds the entry and the second finds none, which shows that setting the
    // manager twice did not add the gauge twice.
    EXPECT_EQ(host().DeleteOnduTimer(battery), 1);
    EXPECT_EQ(host().DeleteOnduTimer(battery), 0);
    // The gauge is registered again so that RemoveControl has an entry to take off the list.
    battery->SetManager(&host());
    ManualMTimer timer(dlg);
    timer.Tick(3);
    host().RemoveControl(battery);
    EXPECT_EQ(host().DeleteOnduTimer(battery), 0); // the list forgot it
    timer.Tick(3);                                  // and ticks reach nothing destroyed
}

} // namespace
