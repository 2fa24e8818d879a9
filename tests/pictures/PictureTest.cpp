// MPicture in its six show modes, painted into a real window and read back.
#include <gtest/gtest.h>
#include "AnimationKit.h"
#include "DisplayFixture.h"

using namespace sarvtest;

namespace {

// Paints a picture control in each show mode and compares chosen pixels with the colours expected
// there. The suite first writes small images whose colour layout reveals how the source was
// mapped: edges show tile starts, and rings and side bands show which parts kept their size. Tests
// pass points relative to the control, and the fixture turns them into window coordinates and
// allows a small colour difference. Other tests cover return values, refused arguments and failed
// loads.
const COLORREF kBack = RGB(0, 0, 90);
const DWORD kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kYellow = 0xFFFFFF00;

struct Spot {
    int x, y;   // relative to the control
    DWORD rgb;  // 0x00RRGGBB expected
};

class PictureTest : public FrameTest {
protected:
    PictureTest() : FrameTest(300, 200, kBack) {}
    static void SetUpTestSuite()
    {
        // 30 x 20: a green first column and first row, red elsewhere.
        WriteImage(L"pic_tile.png", 30, 20, [](int x, int y) { return x == 0 || y == 0 ? kGreen : kRed; });
        // One plain colour, so a pixel is either picture or background, which is all the alignment
        // and failed-load tests need.
        WriteImage(L"pic_solid.png", 30, 20, [](int, int) { return kRed; });
        // 10 x 10 quadrants: red, green / blue, yellow.
        WriteImage(L"pic_quad.png", 10, 10, [](int x, int y) {
            return y < 5 ? (x < 5 ? kRed : kGreen) : (x < 5 ? kBlue : kYellow);
        });
        // 12 x 12: a 4-pixel green ring around red.
        WriteImage(L"pic_ring.png", 12, 12,
                   [](int x, int y) { return x < 4 || y < 4 || x >= 8 || y >= 8 ? kGreen : kRed; });
        // 20 x 20: blue 2 columns at the left, green 6 at the right, red between.
        WriteImage(L"pic_margins.png", 20, 20, [](int x, int) { return x < 2 ? kBlue : x >= 14 ? kGreen : kRed; });
        // 40 x 20: green left half, red right half.
        WriteImage(L"pic_halves.png", 40, 20, [](int x, int) { return x < 20 ? kGreen : kRed; });
    }
    MPicture* Make(CRect rect)
    {
        MControl* c = dlg.CreateControl(L"MPicture", 7, rect, nullptr, 1, 1);
        return c && c->IsClass(L"MPicture") ? static_cast<MPicture*>(c) : nullptr;
    }
    DWORD At(int x, int y) { return host().GetFramePixel(x, y) & 0xFFFFFF; }
    // Adds the control's origin to each point before reading the frame; what names the case in the
    // failure message.
    void ExpectProbes(const CRect& rect, std::initializer_list<Spot> probes, const char* what)
    {
        for (const Spot& p : probes)
            EXPECT_LE(RgbDistance(At(rect.left + p.x, rect.top + p.y), p.rgb), 2)
                << what << " at " << p.x << "," << p.y << ": " << std::hex << At(rect.left + p.x, rect.top + p.y);
    }
};

TEST_F(PictureTest, NaturalSizeIsPlacedByTheAlignments)
{
    struct Case {
        unsigned h, v;
        int x, y; // expected origin in a 100 x 60 control for a 30 x 20 picture
    };
    // The free space is 100 - 30 = 70 across and 60 - 20 = 40 down, so the origin is at 0, at the
    // full 70 or 40, or at half, 35 or 20. The pair 3/5 combines bits and must still come out
    // centred both ways.
    const Case cases[] = {{0, 0, 0, 0}, {2, 8, 70, 40}, {1, 4, 35, 20}, {3, 5, 35, 20}, {0, 8, 0, 40}, {2, 0, 70, 0}};
    const CRect rect(20, 20, 120, 80);
    MPicture* pic = Make(rect);
    ASSERT_NE(pic, nullptr);
    ASSERT_EQ(pic->SetImage(L"pic_solid.png", 1), 1);
    EXPECT_EQ(pic->GetImageSize(), CSize(30, 20));
    for (const Case& c : cases) {
        pic->SetAlignment(c.h, c.v);
        Paint();
        // The same colour as kBack in the other byte order: a COLORREF keeps red in the low byte,
        // a frame pixel keeps blue there.
        const DWORD back = 0x00005A;
        std::string what = "align " + std::to_string(c.h) + "/" + std::to_string(c.v);
        // Two opposite corners of the picture fix its position and size. The checks below then
        // look one pixel beyond its left, bottom and right edges, but only where that pixel is
        // still inside the control; for 2/8 the picture touches the right and bottom, so just the
        // left side is checked.
        ExpectProbes(rect, {{c.x, c.y, 0xFF0000}, {c.x + 29, c.y + 19, 0xFF0000}}, what.c_str());
        if (c.x > 0)
            ExpectProbes(rect, {{c.x - 1, c.y + 5, back}}, what.c_str());
        if (c.y + 20 < 60)
            ExpectProbes(rect, {{c.x + 5, c.y + 20, back}}, what.c_str());
        if (c.x + 30 < 100)
            ExpectProbes(rect, {{c.x + 30, c.y + 5, back}}, what.c_str());
    }
}

TEST_F(PictureTest, TilesRepeatFromTheCornerAndTheLastColumnAndRowAreCut)
{
    const CRect rect(10, 10, 110, 60); // 100 x 50: columns at 0, 30, 60, 90; rows at 0, 20, 40
    MPicture* pic = Make(rect);
    ASSERT_NE(pic, nullptr);
    ASSERT_EQ(pic->SetImage(L"pic_tile.png", 1), 1);
    ASSERT_EQ(pic->SetShowMode(SHOW_MODE_TILE, 0), 1);
    Paint();
    // The fourth column starts at 90 and has room for 10 of its 30 pixels. Point (99, 49) is
    // therefore pixel (9, 9) of the last tile, which is red.
    ExpectProbes(rect,
                 {{0, 5, 0x00FF00}, {30, 5, 0x00FF00}, {60, 5, 0x00FF00}, {90, 5, 0x00FF00}, {91, 5, 0xFF0000},
                  {99, 49, 0xFF0000}, {45, 0, 0x00FF00}, {45, 20, 0x00FF00}, {45, 40, 0x00FF00},
                  {45, 45, 0xFF0000}, {29, 19, 0xFF0000}},
                 "tile");
    // Nothing of the picture spills out of the control.
    EXPECT_LE(RgbDistance(At(110, 30), 0x00005A), 2);
    // A rectangle's right and bottom are exclusive, so x = 110 and y = 60 are the first pixels
    // outside the control.
    EXPECT_LE(RgbDistance(At(50, 60), 0x00005A), 2);
}

TEST_F(PictureTest, StretchingModesFillTheControl)
{
    struct Case {
        const char* what;
        const wchar_t* file;
        // Returns the result of the mode call, so that the loop can stop when a mode is refused.
        std::function<int(MPicture*)> setUp;
        std::vector<Spot> probes;
    };
    // Some probes would fail under a plain stretch. The 4-pixel ring of a 12-pixel image would
    // grow to about 33 pixels across and 20 down, making (5, 5) green; with fixed borders it is
    // red. Likewise the 2 blue columns of 20 would grow to 10 pixels and cover (3, 30).
    const std::vector<Case> cases = {
        {"stretch", L"pic_quad.png", [](MPicture* p) { return p->SetShowMode(SHOW_MODE_STRETCH, 0); },
         {{20, 10, 0xFF0000}, {80, 10, 0x00FF00}, {20, 50, 0x0000FF}, {80, 50, 0xFFFF00}}},
        {"nine-grid", L"pic_ring.png", [](MPicture* p) { return p->SetShowMode(SHOW_MODE_FRAME, 4); },
         {{1, 1, 0x00FF00}, {50, 2, 0x00FF00}, {97, 30, 0x00FF00}, {50, 57, 0x00FF00}, {50, 30, 0xFF0000},
          {5, 5, 0xFF0000}}},
        {"margins", L"pic_margins.png", [](MPicture* p) { return p->SetShowModeMID(2, 0, 6, 0); },
         {{0, 30, 0x0000FF}, {1, 30, 0x0000FF}, {3, 30, 0xFF0000}, {50, 30, 0xFF0000}, {95, 30, 0x00FF00},
          {99, 30, 0x00FF00}}},
        {"source rectangle",
         L"pic_halves.png",
         [](MPicture* p) {
             // Selects only the red right half of the image; drawing the whole image would leave
             // green at (0, 0).
             p->SetCustomRect(CRect(20, 0, 40, 20));
             return p->SetShowMode(SHOW_MODE_CUSTOM, 0);
         },
         {{0, 0, 0xFF0000}, {50, 30, 0xFF0000}, {99, 59, 0xFF0000}}},
    };
    const CRect rect(40, 40, 140, 100);
    for (const Case& c : cases) {
        MPicture* pic = Make(rect);
        ASSERT_NE(pic, nullptr);
        ASSERT_EQ(pic->SetImage(c.file, 1), 1) << c.what;
        ASSERT_EQ(c.setUp(pic), 1) << c.what;
        Paint();
        for (const Spot& p : c.probes)
            ExpectProbes(rect, {p}, c.what);
        // The cases share one rectangle, so the control is removed before the next one is created
        // there.
        host().RemoveControl(pic);
    }
}

TEST_F(PictureTest, ShowModeChangesOnlyWhenModeOrFrameBorderDiffers)
{
    MPicture* pic = Make(CRect(0, 0, 50, 50));
    ASSERT_NE(pic, nullptr);
    // A result of 1 means the setting changed; 0 means it was already in force or was refused.
    EXPECT_EQ(pic->SetShowMode(SHOW_MODE_FRAME, 4), 1);
    EXPECT_EQ(pic->SetShowMode(SHOW_MODE_FRAME, 4), 0);
    EXPECT_EQ(pic->SetShowMode(SHOW_MODE_FRAME, 6), 1);
    EXPECT_EQ(pic->GetBorder(), 6);
    EXPECT_EQ(pic->SetShowMode(SHOW_MODE_STRETCH, 9), 1);
    EXPECT_EQ(pic->SetShowMode(SHOW_MODE_STRETCH, 9), 0);
    EXPECT_EQ(pic->SetShowMode(SHOW_MODE_STRETCH, 2), 0); // the border counts only for mode 3
    // Not a show mode, or a negative margin: refused.
    EXPECT_EQ(pic->SetShowMode(static_cast<enumShowMode>(6), 0), 0);
    EXPECT_EQ(pic->SetShowMode(static_cast<enumShowMode>(-1), 0), 0);
    EXPECT_EQ(pic->SetShowModeMID(2, -1, 2, 2), 0);
    // None of the refused calls may disturb the mode set before them.
    EXPECT_EQ(pic->GetShowMode(), SHOW_MODE_STRETCH);
}

TEST_F(PictureTest, AFailedLoadLeavesNoPictureAndBadCountsAreOneCell)
{
    const CRect rect(20, 20, 120, 80);
    MPicture* pic = Make(rect);
    ASSERT_NE(pic, nullptr);
    ASSERT_EQ(pic->SetShowMode(SHOW_MODE_STRETCH, 0), 1);
    ASSERT_EQ(pic->SetImage(L"pic_solid.png", 0), 1); // a count of 0 is one cell
    // The full width shows that a count of 0 was treated as 1 and not used as a divisor.
    EXPECT_EQ(pic->GetImageSize(), CSize(30, 20));
    EXPECT_EQ(pic->SetImage(L"pic_solid.png", -3), 1);
    EXPECT_EQ(pic->GetImageCount(), 1);
    Paint();
    ExpectProbes(rect, {{50, 30, 0xFF0000}}, "loaded");

    ASSERT_TRUE(WriteJunk(L"pic_junk.png"));
    // Covers a missing file, a file that is not an image, an empty path and null. The cast gives
    // null the same type as the literals, which the braced list needs.
    for (const wchar_t* bad : {L"no_such_picture.png", L"pic_junk.png", L"", static_cast<const wchar_t*>(nullptr)}) {
        // A good picture is loaded first in each round, so that the bad load has something to
        // drop.
        ASSERT_EQ(pic->SetImage(L"pic_solid.png", 1), 1);
        EXPECT_EQ(pic->SetImage(bad, 1), 0);
        EXPECT_EQ(pic->GetImage(), nullptr);
        ::UpdateWindow(hwnd);
        // UpdateWindow paints only an invalidated window, so the background can replace the red
        // here only if the SetImage calls asked for a repaint.
        ExpectProbes(rect, {{50, 30, 0x00005A}}, "after a failed load");
    }
    // More cells than pixels: cells of no width draw nothing in any mode.
    ASSERT_EQ(pic->SetImage(L"pic_solid.png", 100), 1);
    // The cell width is the integer quotient 30 / 100 = 0, while the height is not divided.
    EXPECT_EQ(pic->GetImageSize(), CSize(0, 20));
    // The control is still in stretch mode, so starting with tile makes every call in this loop a
    // real change of mode.
    for (enumShowMode mode : {SHOW_MODE_TILE, SHOW_MODE_NORMAL, SHOW_MODE_FRAME, SHOW_MODE_STRETCH}) {
        pic->SetShowMode(mode, 4);
        ::UpdateWindow(hwnd);
        ExpectProbes(rect, {{50, 30, 0x00005A}}, "cells of no width");
    }
    EXPECT_EQ(pic->SetImage(9999u, CString(L"PNG"), 1), 0);
    EXPECT_EQ(pic->SetImage(9999u, CString(), 1), 0);
}

} // namespace
