// Solid, translucent and gradient fills, read back from a DIB section.
#include <gtest/gtest.h>
#include "RenderFixture.h"

using namespace rendertest;

TEST(CheckAlphaColor, ZeroColourBecomesOneAndOthersStay)
{
    const struct { unsigned long in, out; } cases[] = {
        {0xFF000000ul, 0xFF000001ul}, {0x00000000ul, 0x00000001ul}, {0x7F000000ul, 0x7F000001ul},
        {0x80000100ul, 0x80000100ul}, {0x00000001ul, 0x00000001ul}, {0xFFFFFFFFul, 0xFFFFFFFFul},
        {0x12010000ul, 0x12010000ul},
    };
    for (const auto& c : cases) {
        unsigned long value = c.in;
        MRender::CheckAlphaColor(value);
        EXPECT_EQ(value, c.out) << std::hex << "input 0x" << c.in;
    }
}

TEST(FillSolidRect, PaintsExactlyTheRectangleInBothForms)
{
    Surface s(40, 30, 0xFF101010);
    RECT rect = {5, 6, 15, 16};
    MRender::FillSolidRect(s.dc(), &rect, RGB(0x20, 0x40, 0x60));
    MRender::FillSolidRect(s.dc(), 20, 10, 10, 5, RGB(0xA0, 0xB0, 0xC0));

    EXPECT_EQ(s.At(5, 6) & 0xFFFFFF, 0x204060u);
    EXPECT_EQ(s.At(14, 15) & 0xFFFFFF, 0x204060u);
    EXPECT_EQ(s.At(15, 15), 0xFF101010u); // right edge is outside
    EXPECT_EQ(s.At(14, 16), 0xFF101010u); // bottom edge is outside
    EXPECT_EQ(s.At(20, 10) & 0xFFFFFF, 0xA0B0C0u);
    EXPECT_EQ(s.At(29, 14) & 0xFFFFFF, 0xA0B0C0u);
    EXPECT_EQ(s.At(30, 14), 0xFF101010u);
    EXPECT_EQ(s.At(29, 15), 0xFF101010u);
    EXPECT_EQ(::GetBkColor(s.dc()), RGB(0xA0, 0xB0, 0xC0)); // left changed, as documented

    HDC none = nullptr;
    MRender::FillSolidRect(none, &rect, 0); // no context: no effect, no crash
    MRender::FillSolidRect(s.dc(), nullptr, 0);
}

TEST(DrawColor, BlendsWithAlphaAndSkipsTransparent)
{
    Surface s(20, 20, 0);
    MRender::DrawColor(s.dc(), RECT{0, 0, 10, 10}, 0x80FF0000ul);
    EXPECT_COLOR_NEAR(s.At(5, 5), 0x80800000u, 2); // premultiplied half red
    EXPECT_EQ(s.At(10, 5), 0u);

    MRender::DrawColor(s.dc(), RECT{0, 0, 20, 20}, 0x00FFFFFFul);
    EXPECT_EQ(s.At(15, 15), 0u);
    EXPECT_COLOR_NEAR(s.At(5, 5), 0x80800000u, 2);
}

TEST(DrawGradient, OpaqueRunsFromStartToEndAlongTheAxis)
{
    for (bool vertical : {true, false}) {
        Surface s(64, 64, 0xFF000000);
        MRender::DrawGradient(s.dc(), RECT{0, 0, 64, 64}, 0xFFFF0000ul, 0xFF0000FFul, vertical, 64);
        auto at = [&](int along, int across) { return vertical ? s.At(across, along) : s.At(along, across); };
        EXPECT_COLOR_NEAR(at(0, 30) & 0xFFFFFF, 0xFF0000u, 8) << "vertical " << vertical;
        EXPECT_COLOR_NEAR(at(63, 30) & 0xFFFFFF, 0x0000FFu, 8) << "vertical " << vertical;
        EXPECT_COLOR_NEAR(at(32, 30) & 0xFFFFFF, 0x7F007Fu, 8) << "vertical " << vertical;
        // Constant across the axis.
        EXPECT_EQ(at(10, 0) & 0xFFFFFF, at(10, 63) & 0xFFFFFF);
    }
}

TEST(DrawGradient, TranslucentBlendsAtTheAverageAlpha)
{
    Surface s(40, 40, 0xFF000000);
    // Working alpha (0x40 + 0xC0) / 2 = 0x80, drawn inside the rectangle only.
    MRender::DrawGradient(s.dc(), RECT{10, 10, 30, 30}, 0x40FF0000ul, 0xC0FF0000ul, true, 16);
    EXPECT_COLOR_NEAR(s.At(20, 11), 0xFF800000u, 3);
    EXPECT_COLOR_NEAR(s.At(20, 28), 0xFF800000u, 3);
    EXPECT_EQ(s.At(9, 20), 0xFF000000u);
    EXPECT_EQ(s.At(30, 20), 0xFF000000u);
    EXPECT_EQ(s.At(20, 30), 0xFF000000u);
}

TEST(DrawGradient, ZeroWorkingAlphaOrEmptyRectangleDrawsNothing)
{
    Surface s(20, 20, 0xFF123456);
    MRender::DrawGradient(s.dc(), RECT{0, 0, 20, 20}, 0x00FFFFFFul, 0x01FFFFFFul, true, 8);
    MRender::DrawGradient(s.dc(), RECT{5, 5, 5, 15}, 0xFFFFFFFFul, 0xFFFFFFFFul, false, 8);
    MRender::DrawGradient(s.dc(), RECT{15, 15, 5, 5}, 0x80FFFFFFul, 0x80FFFFFFul, false, 8);
    for (int y = 0; y < 20; y += 3)
        for (int x = 0; x < 20; x += 3)
            ASSERT_EQ(s.At(x, y), 0xFF123456u) << x << "," << y;
}

TEST(CreateARGB32Bitmap, BottomUpSectionWithPixelPointer)
{
    HDC dc = ::CreateCompatibleDC(nullptr);
    unsigned char* bits = nullptr;
    HBITMAP bitmap = MRender::CreateARGB32Bitmap(dc, 7, 3, &bits);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_NE(bits, nullptr);
    DIBSECTION section = {};
    ASSERT_EQ(::GetObjectW(bitmap, sizeof(section), &section), static_cast<int>(sizeof(section)));
    EXPECT_EQ(section.dsBmih.biWidth, 7);
    EXPECT_EQ(section.dsBmih.biHeight, 3); // positive: bottom row first
    EXPECT_EQ(section.dsBmih.biBitCount, 32);
    EXPECT_EQ(section.dsBm.bmBits, bits);

    // The first bytes in memory are the bottom row: blue, green, red, alpha.
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    HDC ref = dc;
    MRender::FillSolidRect(ref, 0, 2, 7, 1, RGB(1, 2, 3));
    ::GdiFlush();
    EXPECT_EQ(bits[0], 3);
    EXPECT_EQ(bits[1], 2);
    EXPECT_EQ(bits[2], 1);
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);

    for (auto size : {std::make_pair(0, 5), std::make_pair(5, 0), std::make_pair(-3, 4), std::make_pair(100000, 100000)}) {
        bits = reinterpret_cast<unsigned char*>(1);
        EXPECT_EQ(MRender::CreateARGB32Bitmap(dc, size.first, size.second, &bits), nullptr);
        EXPECT_EQ(bits, nullptr);
    }
    HBITMAP tiny = MRender::CreateARGB32Bitmap(dc, 1, 1, nullptr); // the pointer out is optional
    EXPECT_NE(tiny, nullptr);
    ::DeleteObject(tiny);
    ::DeleteDC(dc);
}

TEST(DrawRoundRectange, FillsTheRoundedFigureAndLeavesTheCornersOut)
{
    Surface s(140, 80, 0);
    {
        Gdiplus::Graphics graphics(s.dc());
        MRender::DrawRoundRectange(graphics, 10, 10, 100, 50, 12, Gdiplus::Color(0xFFFF0000));
    }
    const struct { int x, y; bool inside; } points[] = {
        {60, 35, true},  {11, 35, true},  {108, 35, true}, {60, 11, true},  {60, 58, true},
        {11, 11, false}, {108, 11, false}, {11, 58, false}, {108, 58, false}, // corners cut by the arcs
        {14, 14, true},  {9, 35, false},  {60, 61, false}, {111, 35, false},
    };
    for (const auto& p : points)
        EXPECT_EQ(s.At(p.x, p.y), p.inside ? 0xFFFF0000u : 0u) << p.x << "," << p.y;
}

TEST(DrawRoundRectange, DivisorGivesTheRadiiAndFarApartRadiiTakeTheSmaller)
{
    // 400 x 80 with divisor 2: radii 100 and 20 differ by more than 10, so
    // both corners are circles of radius 20.
    Surface s(420, 100, 0);
    {
        Gdiplus::Graphics graphics(s.dc());
        MRender::DrawRoundRectange(graphics, 10, 10, 400, 80, 2, Gdiplus::Color(0xFF0000FF), 1, true,
                                   Gdiplus::Color(0xFF00FF00));
    }
    EXPECT_EQ(s.At(210, 50), 0xFF00FF00u);   // filled inside
    EXPECT_EQ(s.At(40, 13), 0xFF00FF00u);    // inside a radius-20 corner, outside a 100 x 20 ellipse
    EXPECT_EQ(s.At(12, 12), 0u);             // the corner itself is cut
    EXPECT_EQ(s.At(210, 10) & 0xFFFFFF, 0x0000FFu); // outline on the top edge
    EXPECT_EQ(s.At(10, 50) & 0xFFFFFF, 0x0000FFu);  // and on the left edge

    // Without the fill flag only the outline is drawn.
    Surface outline(140, 80, 0);
    {
        Gdiplus::Graphics graphics(outline.dc());
        MRender::DrawRoundRectange(graphics, 10, 10, 100, 50, 4, Gdiplus::Color(0xFF0000FF), 1, false,
                                   Gdiplus::Color(0xFF00FF00));
        // A divisor of 0 gives square corners rather than infinite radii.
        MRender::DrawRoundRectange(graphics, 120, 10, 15, 15, 0, Gdiplus::Color(0xFF0000FF), 1, true,
                                   Gdiplus::Color(0xFF00FF00));
    }
    EXPECT_EQ(outline.At(60, 35), 0u);
    EXPECT_EQ(outline.At(60, 10) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(outline.At(127, 17), 0xFF00FF00u);
    EXPECT_EQ(outline.At(120, 10) & 0xFFFFFF, 0x0000FFu);
}
