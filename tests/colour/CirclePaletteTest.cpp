// The colour wheel: the pick radius, the thumb, drags with their slack, and
// colours picked from the wheel itself even when a window covers it.
#include <cmath>
#include "NoticeLog.h"

namespace sarvtest {
namespace {

// 200 x 200 at (50, 50): centre (150, 150).
const CRect kWheel(50, 50, 250, 250);
const UINT kId = 77;
// The test wheel: a colour per quadrant around the centre.
const DWORD kTopLeft = 0xFFE01010;
const DWORD kTopRight = 0xFF10E010;
const DWORD kBottomLeft = 0xFF1010E0;
const DWORD kBottomRight = 0xFFE0E010;

COLORREF AsColorref(DWORD argb) { return RGB(Red(argb), Green(argb), Blue(argb)); }

class CirclePaletteTest : public NoticeTest {
public:
    void SetUp() override
    {
        height = 320;
        NoticeTest::SetUp();
        SkinFrom(L"test_wheel.png", 100, 100, [](int x, int y) {
            return y < 50 ? (x < 50 ? kTopLeft : kTopRight) : (x < 50 ? kBottomLeft : kBottomRight);
        });
        wheel = Make<CirclePalette>(L"CirclePalette", kId, CRect(0, 0, 10, 10));
        ASSERT_NE(wheel, nullptr);
        ASSERT_EQ(wheel->SetImage(L"test_wheel.png", 1), 1);
        wheel->SetRect(kWheel);
        Paint();
    }
    std::vector<Notice> Picks() const { return dlg.From(kId); }
    CirclePalette* wheel = nullptr;
};

TEST_F(CirclePaletteTest, LayoutPlacesTheThumbAndTheWheelIsDrawn)
{
    EXPECT_STREQ(wheel->GetClassNameW(), L"OnduControl");
    EXPECT_EQ(wheel->GetThumbRect(), CRect(150, 80, 160, 90));
    EXPECT_EQ(wheel->GetSelectColor(), 0x000000FFu);
    EXPECT_TRUE(Shows(60, 60, kTopLeft));
    EXPECT_TRUE(Shows(240, 240, kBottomRight));
    // The ring at the thumb's corner: white over the green quadrant.
    EXPECT_GT(CountFramePixels(host(), CRect(150, 80, 160, 90), [](DWORD p, int, int) {
                  return Red(p) > 240 && Green(p) > 240 && Blue(p) > 240;
              }),
              4);
    const struct {
        CPoint at;
        int distance;
    } distances[] = {{{150, 150}, 0}, {{150, 85}, 65}, {{196, 196}, 65}, {{197, 197}, 66}, {{250, 150}, 100}};
    for (const auto& d : distances)
        EXPECT_EQ(wheel->GetDistanse(d.at), d.distance) << d.at.x << "," << d.at.y;
}

TEST_F(CirclePaletteTest, PressesWithinTheRadiusMoveTheThumbAndPick)
{
    struct Case {
        CPoint at;
        bool accepted;
        DWORD colour;
    };
    const Case cases[] = {
        {{150 + 66, 150}, false, 0},          // 66 pixels out: nothing
        {{150 - 63, 150 - 16}, true, kTopLeft}, // 65 pixels: picked
        {{197, 197}, false, 0},
        {{196, 196}, true, kBottomRight},
        {{120, 180}, true, kBottomLeft},
    };
    for (const Case& c : cases) {
        dlg.Clear();
        const CRect before = wheel->GetThumbRect();
        Press(c.at.x, c.at.y);
        Release(c.at.x, c.at.y);
        Flush();
        if (!c.accepted) {
            EXPECT_EQ(wheel->GetThumbRect(), before) << c.at.x << "," << c.at.y;
            EXPECT_TRUE(Picks().empty()) << Describe(dlg.notices);
            continue;
        }
        EXPECT_EQ(wheel->GetThumbRect(), CRect(c.at.x - 5, c.at.y - 5, c.at.x + 5, c.at.y + 5));
        EXPECT_EQ(wheel->GetSelectColor(), AsColorref(c.colour)) << c.at.x << "," << c.at.y;
        EXPECT_EQ(Picks(), std::vector<Notice>({{kId, 27, 0, static_cast<long>(AsColorref(c.colour))}}))
            << Describe(dlg.notices);
    }
    // Moving the thumb to the rectangle it already has sends nothing.
    dlg.Clear();
    EXPECT_EQ(wheel->MoveThumbPos(CPoint(120, 180)), 0);
    EXPECT_TRUE(Picks().empty());
}

TEST_F(CirclePaletteTest, DraggingTheThumbIgnoresMovesWithinItsSlack)
{
    Press(155, 85); // on the thumb: dragging; the thumb stays where it is
    EXPECT_EQ(wheel->GetState(), CirclePalette::STATE_DRAGGING);
    EXPECT_TRUE(Picks().empty());
    MoveTo(160, 90, true); // 5 pixels both ways: within the slack
    MoveTo(150, 80, true);
    EXPECT_TRUE(Picks().empty());
    EXPECT_EQ(wheel->GetThumbRect(), CRect(150, 80, 160, 90));
    MoveTo(161, 85, true);
    Flush();
    MoveTo(100, 190, true);
    Flush();
    MoveTo(60, 60, true); // beyond the radius: no move
    ASSERT_EQ(Picks().size(), 2u);
    EXPECT_EQ(Picks()[0].lParam, static_cast<long>(AsColorref(kTopRight)));
    EXPECT_EQ(Picks()[1].lParam, static_cast<long>(AsColorref(kBottomLeft)));
    Release(60, 60);
    EXPECT_EQ(wheel->GetState(), CirclePalette::STATE_IDLE);
    MoveTo(100, 190);
    EXPECT_EQ(wheel->GetState(), CirclePalette::STATE_OVER_THUMB);
}

// The colour comes from the wheel as drawn, not from the screen: a window
// over the wheel does not change what is picked.
TEST_F(CirclePaletteTest, AWindowOverTheWheelDoesNotChangeThePick)
{
    RECT screen = {100, 100, 200, 200};
    ::MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&screen), 2);
    HWND cover = ::CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"Static", L"",
                                   WS_POPUP, screen.left, screen.top, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(cover, nullptr);
    ::ShowWindow(cover, SW_SHOWNOACTIVATE);
    Pump();
    Press(170, 130);
    Release(170, 130);
    ::DestroyWindow(cover);
    EXPECT_EQ(wheel->GetSelectColor(), AsColorref(kTopRight));
}

TEST_F(CirclePaletteTest, NothingIsPickedBeforeTheWheelIsDrawnOrWhileDisabled)
{
    CirclePalette* fresh = Make<CirclePalette>(L"CirclePalette", 78, CRect(260, 50, 400, 190));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->MoveThumbPos(CPoint(330, 120)), 0);
    EXPECT_EQ(fresh->GetThumbRect(), CRect(325, 115, 335, 125));
    EXPECT_EQ(fresh->GetSelectColor(), 0x000000FFu);
    EXPECT_TRUE(dlg.From(78).empty());

    wheel->SetEnabled(0);
    dlg.Clear();
    Press(120, 180);
    Release(120, 180);
    EXPECT_TRUE(Picks().empty());
    EXPECT_EQ(wheel->GetThumbRect(), CRect(150, 80, 160, 90));
    EXPECT_EQ(wheel->SetImage(L"no_such_wheel.png", 1), 0);
    CirclePalette loose(nullptr, 1, kWheel, 1, 1);
    EXPECT_EQ(loose.SetImage(L"test_wheel.png", 1), 0);
}

} // namespace
} // namespace sarvtest
