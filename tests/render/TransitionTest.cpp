// Row, column and corner fades: a white source blended onto black shows
// each line's constant alpha in its red channel.
#include <gtest/gtest.h>
#include "RenderFixture.h"

using namespace rendertest;

namespace {

// start and end are transparency percentages: line i gets start + (end - start) * i / length
// percent, and its alpha is 255 times the remaining share, cut to a whole number. As i stops at
// length - 1, a sloping ramp ends one step short of end.
struct Ramp {
    int start, end, length;
    std::vector<std::pair<int, int>> lineAlpha; // line index, expected alpha
    // What the draw call must return; in every row of the table it equals the alpha of the last
    // line.
    int result;
};

const Ramp kRamps[] = {
    {0, 100, 100, {{0, 255}, {1, 252}, {10, 229}, {50, 127}, {99, 2}}, 2},
    {100, 0, 100, {{0, 0}, {1, 2}, {50, 127}, {99, 252}}, 252},
    {30, 30, 20, {{0, 178}, {7, 178}, {19, 178}}, 178},
    {20, 60, 10, {{0, 204}, {5, 153}, {9, 112}}, 112},
    {0, 0, 4, {{0, 255}, {3, 255}}, 255},
};

// Source: white only inside its rectangle, so a line taken from the wrong place shows black.
struct FadeScene {
    Surface source{120, 120, 0xFF000000};
    Surface dest{120, 120, 0xFF000000};
    CRect srcRect;
    FadeScene(const CRect& from) : srcRect(from) { MRender::FillSolidRect(source.dc(), &srcRect, RGB(255, 255, 255)); }
};

int Red(DWORD pixel)
{
    // Red sits in bits 16 to 23 of the pixel. White blended at alpha a over black leaves a there.
    return static_cast<int>((pixel >> 16) & 0xFF);
}

} // namespace

TEST(Transition, VerticalRowsFollowTheRamp)
{
    for (const Ramp& r : kRamps) {
        // Source and destination start at different points, so mixing up the two offsets would
        // read black. The longest ramp ends at row 110, which leaves room on the 120-pixel surface
        // to look past the end.
        FadeScene scene(CRect(3, 2, 13, 2 + r.length));
        const CRect destRect(50, 10, 60, 10 + r.length);
        EXPECT_EQ(MRender::DrawVerticalTransition(scene.dest.dc(), scene.source.dc(), destRect, scene.srcRect,
                                                  r.start, r.end),
                  r.result)
            << r.start << "->" << r.end;
        for (const auto& line : r.lineAlpha) {
            // Columns 50 and 59 are the first and last of the rectangle; the tolerance of 1 allows
            // for rounding in the blend.
            EXPECT_NEAR(Red(scene.dest.At(50, 10 + line.first)), line.second, 1) << r.start << "->" << r.end;
            EXPECT_NEAR(Red(scene.dest.At(59, 10 + line.first)), line.second, 1);
        }
        // The right and bottom edges are exclusive, so column 60 and row 10 + length must still
        // hold the exact background.
        EXPECT_EQ(scene.dest.At(49, 10), 0xFF000000u);
        EXPECT_EQ(scene.dest.At(60, 10), 0xFF000000u);
        EXPECT_EQ(scene.dest.At(55, 10 + r.length), 0xFF000000u);
    }
}

TEST(Transition, HorizontalColumnsFollowTheRamp)
{
    for (const Ramp& r : kRamps) {
        FadeScene scene(CRect(1, 60, 1 + r.length, 70));
        const CRect destRect(8, 4, 8 + r.length, 14);
        EXPECT_EQ(MRender::DrawHorizontalTransition(scene.dest.dc(), scene.source.dc(), destRect, scene.srcRect,
                                                    r.start, r.end),
                  r.result);
        for (const auto& line : r.lineAlpha) {
            EXPECT_NEAR(Red(scene.dest.At(8 + line.first, 4)), line.second, 1) << r.start << "->" << r.end;
            EXPECT_NEAR(Red(scene.dest.At(8 + line.first, 13)), line.second, 1);
        }
        EXPECT_EQ(scene.dest.At(8, 3), 0xFF000000u);
        EXPECT_EQ(scene.dest.At(8, 14), 0xFF000000u);
    }
}

TEST(Transition, EmptyLengthDrawsNothingAndAnswers255)
{
    FadeScene scene(CRect(0, 0, 120, 120));
    EXPECT_EQ(MRender::DrawVerticalTransition(scene.dest.dc(), scene.source.dc(), CRect(0, 10, 50, 10),
                                              scene.srcRect, 0, 100),
              255);
    // Bottom above top makes the height -5, which counts as empty just like 0. A ramp from 0 to
    // 100 ends near alpha 0, so 255 cannot be its last line.
    EXPECT_EQ(MRender::DrawVerticalTransition(scene.dest.dc(), scene.source.dc(), CRect(0, 10, 50, 5),
                                              scene.srcRect, 0, 100),
              255);
    EXPECT_EQ(MRender::DrawHorizontalTransition(scene.dest.dc(), scene.source.dc(), CRect(10, 0, 10, 50),
                                                scene.srcRect, 100, 0),
              255);
    for (int y = 0; y < 60; y += 5)
        for (int x = 0; x < 60; x += 5)
            ASSERT_EQ(scene.dest.At(x, y), 0xFF000000u);
}

TEST(Transition, CornerFadesRadiallyFromTheInnerPoint)
{
    // Only the area's size counts: the corner is at (40 - 10, 30 - 10).
    for (const CRect& area : {CRect(0, 0, 40, 30), CRect(100, 200, 140, 230)}) {
        FadeScene scene(CRect(0, 0, 120, 120));
        // The second area lies outside the surface, yet the same points must be painted, since
        // both areas are 40 by 30.
        MRender::DrawRightBottomTransition(scene.dest.dc(), scene.source.dc(), area, 10, 0);
        // Alpha is 255 * (1 - distance / 10) measured from (30, 20): offset (3, 4) is distance 5
        // and gives 127, while offset (9, 9) is about 12.7 away and gives 0.
        const struct { int x, y, alpha; } points[] = {
            {30, 20, 255}, // inner corner point
            {39, 20, 25},  // distance 9
            {30, 24, 153}, // distance 4
            {33, 24, 127}, // distance 5
            {39, 29, 0},   // beyond the radius
            {29, 20, 0},   // left of the corner square
            {30, 19, 0},   // above it
        };
        for (const auto& p : points)
            EXPECT_NEAR(Red(scene.dest.At(p.x, p.y)), p.alpha, 1) << p.x << "," << p.y;
    }
    FadeScene scene(CRect(0, 0, 120, 120));
    MRender::DrawRightBottomTransition(scene.dest.dc(), scene.source.dc(), CRect(0, 0, 40, 30), 0, 0);
    // A radius of 0 or below draws nothing. (35, 25) would be the inner point if -5 were taken as
    // 5.
    MRender::DrawRightBottomTransition(scene.dest.dc(), scene.source.dc(), CRect(0, 0, 40, 30), -5, 0);
    EXPECT_EQ(scene.dest.At(39, 29), 0xFF000000u);
    EXPECT_EQ(scene.dest.At(35, 25), 0xFF000000u);
}

namespace {

enum class Fade { Vertical, Horizontal, Corner };

struct ClippedFade {
    const char* name;
    Fade fade;
    CRect dest;  // destination rectangle (corner: the area)
    CRect clip;  // clip box set on the destination
};

// Source white over a gradient-free area, so every blended pixel is visible.
int DrawFade(Fade fade, HDC& dest, HDC& source, const CRect& rect)
{
    // One rectangle serves as source and destination, so positions match one to one. The corner
    // fade has no result to compare here and answers 0.
    switch (fade) {
    case Fade::Vertical: return MRender::DrawVerticalTransition(dest, source, rect, rect, 0, 100);
    case Fade::Horizontal: return MRender::DrawHorizontalTransition(dest, source, rect, rect, 100, 20);
    case Fade::Corner: MRender::DrawRightBottomTransition(dest, source, rect, 40, 0); return 0;
    }
    return 0;
}

} // namespace

// Cutting the work to the destination's clip box leaves every pixel inside
// it as the uncut drawing makes it, and touches nothing outside.
TEST(Transition, ClippedFadeMatchesUnclippedInsideTheClip)
{
    const ClippedFade cases[] = {
        {"rows cut above and below", Fade::Vertical, CRect(10, 10, 70, 110), CRect(0, 40, 120, 60)},
        {"rows right of the clip", Fade::Vertical, CRect(10, 10, 70, 110), CRect(80, 0, 120, 120)},
        {"rows partly left of the clip", Fade::Vertical, CRect(10, 10, 70, 110), CRect(40, 0, 120, 30)},
        {"columns cut left and right", Fade::Horizontal, CRect(10, 10, 110, 50), CRect(30, 0, 50, 120)},
        {"columns below the clip", Fade::Horizontal, CRect(10, 10, 110, 50), CRect(0, 60, 120, 120)},
        {"corner cut to a square", Fade::Corner, CRect(0, 0, 100, 100), CRect(70, 70, 90, 90)},
        {"corner outside the clip", Fade::Corner, CRect(0, 0, 100, 100), CRect(0, 0, 50, 50)},
    };
    for (const ClippedFade& c : cases) {
        FadeScene reference(CRect(0, 0, 120, 120));
        FadeScene clipped(CRect(0, 0, 120, 120));
        // The return value must not depend on the clip either: the vertical fade answers 2 even
        // when no row of it is visible.
        int expected = DrawFade(c.fade, reference.dest.dc(), reference.source.dc(), c.dest);
        ::IntersectClipRect(clipped.dest.dc(), c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
        EXPECT_EQ(DrawFade(c.fade, clipped.dest.dc(), clipped.source.dc(), c.dest), expected) << c.name;
        ::SelectClipRgn(clipped.dest.dc(), nullptr);
        // Counting gives one message per check instead of up to 14,400, one for each pixel.
        int differing = 0, outsideTouched = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x) {
                DWORD pixel = clipped.dest.At(x, y);
                if (c.clip.PtInRect(POINT{x, y}))
                    differing += pixel != reference.dest.At(x, y);
                else
                    outsideTouched += pixel != 0xFF000000u;
            }
        EXPECT_EQ(differing, 0) << c.name;
        EXPECT_EQ(outsideTouched, 0) << c.name;
    }
}

// Rectangles a billion pixels long finish at once: only what can show is
// blended. Near the end of a fade-in every visible line has alpha 254.
TEST(Transition, HugeRectanglesDrawOnlyWhatShows)
{
    const int top = 10 - 999999990; // the visible rows are the last 110 of 1,000,000,100
    FadeScene vertical(CRect(0, 0, 120, 120));
    // The rectangle runs from -999,999,980 to 110. At row 0 only 110 / 1,000,000,090 of the fade
    // is left, so alpha is just under 255 and is cut to 254. Line index times percent would
    // overflow 32 bits here.
    const CRect tall(50, top, 60, 110);
    EXPECT_EQ(MRender::DrawVerticalTransition(vertical.dest.dc(), vertical.source.dc(), tall, tall, 100, 0), 254);
    EXPECT_NEAR(Red(vertical.dest.At(55, 0)), 254, 1);
    EXPECT_NEAR(Red(vertical.dest.At(55, 109)), 254, 1);
    EXPECT_EQ(vertical.dest.At(55, 110), 0xFF000000u);

    FadeScene horizontal(CRect(0, 0, 120, 120));
    const CRect wide(top, 20, 110, 30);
    EXPECT_EQ(MRender::DrawHorizontalTransition(horizontal.dest.dc(), horizontal.source.dc(), wide, wide, 100, 0),
              254);
    EXPECT_NEAR(Red(horizontal.dest.At(0, 25)), 254, 1);
    EXPECT_EQ(horizontal.dest.At(110, 25), 0xFF000000u);

    // A corner of 100,000 pixels: its inner point at (60, 60) is opaque.
    FadeScene corner(CRect(0, 0, 120, 120));
    // (119, 119) is about 83.4 from the inner point, so 255 * (1 - 83.4 / 100,000) = 254.8, cut to
    // 254. The squared radius, 10,000,000,000, does not fit in 32 bits.
    MRender::DrawRightBottomTransition(corner.dest.dc(), corner.source.dc(), CRect(0, 0, 100060, 100060), 100000, 0);
    EXPECT_NEAR(Red(corner.dest.At(60, 60)), 255, 1);
    EXPECT_NEAR(Red(corner.dest.At(119, 119)), 254, 1);
    EXPECT_EQ(corner.dest.At(59, 60), 0xFF000000u);
}
