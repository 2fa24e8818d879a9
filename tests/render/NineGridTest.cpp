// Nine-grid skin drawing: every piece of a grid of distinct colours must
// land in its own part of the destination.
#include <gtest/gtest.h>
#include <memory>
#include "RenderFixture.h"

using namespace rendertest;

namespace {

// Two 30x30 skin cells side by side, each a 3x3 grid of 10x10 colours.
const std::vector<std::vector<DWORD>> kCells = {
    {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF800000, 0xFF008000, 0xFF000080},
    {0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF, 0xFF808000, 0xFF008080, 0xFF800080},
    {0xFFFFFFFF, 0xFF808080, 0xFFFF8000, 0xFF404040, 0xFF0080FF, 0xFF80FF00},
};

DWORD CellColor(int cell, int row, int col)
{
    return kCells[row][cell * 3 + col];
}

// Nearest-neighbour sampling keeps the pieces' edges exact, so the geometry
// shows without the blending of neighbouring source pixels.
void Exact(Gdiplus::Graphics& graphics)
{
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
}

struct GridScene {
    std::unique_ptr<Gdiplus::Bitmap> image{MakeGrid(kCells, 10, 10)};
    Surface surface{140, 100, 0};
    Gdiplus::Graphics graphics{surface.dc()};
    GridScene() { Exact(graphics); }
};

} // namespace

TEST(NineGrid, OneBorderPutsEachPieceInPlace)
{
    for (int cell : {0, 1}) {
        GridScene scene;
        MRender::DrawImageFrame(scene.graphics, scene.image.get(), CRect(20, 10, 120, 70), cell * 30, 0, 30, 30, 10);
        scene.graphics.Flush(Gdiplus::FlushIntentionSync);
        // Inner points of the pieces: corners 10x10, edges stretched, centre 80x40.
        const struct { int x, y, row, col; } points[] = {
            {21, 11, 0, 0}, {28, 18, 0, 0}, {25, 40, 1, 0}, {25, 23, 1, 0}, {25, 65, 2, 0},
            {70, 15, 0, 1}, {34, 15, 0, 1}, {106, 15, 0, 1}, {115, 15, 0, 2}, {118, 11, 0, 2},
            {115, 40, 1, 2}, {115, 65, 2, 2}, {118, 68, 2, 2}, {70, 65, 2, 1}, {70, 40, 1, 1},
            {34, 24, 1, 1}, {105, 56, 1, 1},
            // Both sides of the piece boundaries.
            {29, 15, 0, 0}, {30, 15, 0, 1}, {109, 15, 0, 1}, {110, 15, 0, 2}, {25, 19, 0, 0}, {25, 20, 1, 0},
            {25, 59, 1, 0}, {25, 60, 2, 0}, {30, 20, 1, 1}, {109, 59, 1, 1}, {110, 60, 2, 2}, {119, 69, 2, 2},
            {20, 10, 0, 0},
        };
        for (const auto& p : points)
            EXPECT_COLOR_NEAR(scene.surface.At(p.x, p.y), CellColor(cell, p.row, p.col), 4)
                << "cell " << cell << " at " << p.x << "," << p.y;
        for (auto outside : {CPoint(19, 40), CPoint(120, 40), CPoint(70, 9), CPoint(70, 70)})
            EXPECT_EQ(scene.surface.At(outside.x, outside.y), 0u) << outside.x << "," << outside.y;
    }
}

TEST(NineGrid, ZeroBorderStretchesTheWholeSourceAsCentre)
{
    GridScene scene;
    MRender::DrawImageFrame(scene.graphics, scene.image.get(), CRect(0, 0, 90, 90), 30, 0, 30, 30, 0);
    scene.graphics.Flush(Gdiplus::FlushIntentionSync);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_COLOR_NEAR(scene.surface.At(col * 30 + 15, row * 30 + 15), CellColor(1, row, col), 4);
    EXPECT_COLOR_NEAR(scene.surface.At(1, 1), CellColor(1, 0, 0), 4);
    EXPECT_COLOR_NEAR(scene.surface.At(88, 88), CellColor(1, 2, 2), 4);
}

TEST(NineGrid, FourMarginsGiveThreePartStretches)
{
    // A 30x30 source whose margins are 8 wide: columns 0..8, 8..22, 22..30.
    std::unique_ptr<Gdiplus::Bitmap> image(MakeGrid({{0xFFFF0000}}, 30, 30));
    Gdiplus::Graphics fill(image.get());
    Gdiplus::SolidBrush green(Gdiplus::Color(0xFF00FF00)), blue(Gdiplus::Color(0xFF0000FF));
    fill.FillRectangle(&green, 8, 0, 14, 30);
    fill.FillRectangle(&blue, 22, 0, 8, 30);

    Surface surface(120, 40, 0);
    {
        Gdiplus::Graphics graphics(surface.dc());
        Exact(graphics);
        MRender::DrawImageFrameMID(graphics, image.get(), CRect(10, 5, 110, 35), 0, 0, 30, 30, 8, 0, 8, 0);
    }
    for (int y : {6, 20, 34}) {
        EXPECT_COLOR_NEAR(surface.At(12, y), 0xFFFF0000u, 4) << y;
        EXPECT_COLOR_NEAR(surface.At(17, y), 0xFFFF0000u, 4) << y;
        EXPECT_COLOR_NEAR(surface.At(19, y), 0xFF00FF00u, 4) << y;
        EXPECT_COLOR_NEAR(surface.At(101, y), 0xFF00FF00u, 4) << y;
        EXPECT_COLOR_NEAR(surface.At(102, y), 0xFF0000FFu, 4) << y;
        EXPECT_COLOR_NEAR(surface.At(22, y), 0xFF00FF00u, 4) << y;
        EXPECT_COLOR_NEAR(surface.At(60, y), 0xFF00FF00u, 4) << y;
        EXPECT_COLOR_NEAR(surface.At(97, y), 0xFF00FF00u, 4) << y;
        EXPECT_COLOR_NEAR(surface.At(104, y), 0xFF0000FFu, 4) << y;
    }
    EXPECT_EQ(surface.At(60, 4), 0u);
    EXPECT_EQ(surface.At(60, 35), 0u);

    // The same source turned on its side: (0, 8, 0, 8) is a vertical stretch.
    image->RotateFlip(Gdiplus::Rotate90FlipNone);
    Surface tall(40, 120, 0);
    {
        Gdiplus::Graphics graphics(tall.dc());
        Exact(graphics);
        MRender::DrawImageFrameMID(graphics, image.get(), CRect(5, 10, 35, 110), 0, 0, 30, 30, 0, 8, 0, 8);
    }
    // Rotating 90 degrees clockwise puts the source's left column at the top.
    EXPECT_COLOR_NEAR(tall.At(20, 12), 0xFFFF0000u, 4);
    EXPECT_COLOR_NEAR(tall.At(20, 60), 0xFF00FF00u, 4);
    EXPECT_COLOR_NEAR(tall.At(20, 106), 0xFF0000FFu, 4);
}

TEST(NineGrid, NullImageOrOversizedMarginsDrawNothingWrong)
{
    Surface surface(60, 60, 0);
    Gdiplus::Graphics graphics(surface.dc());
    Exact(graphics);
    MRender::DrawImageFrame(graphics, nullptr, CRect(0, 0, 60, 60), 0, 0, 30, 30, 10);
    MRender::DrawImageFrameMID(graphics, nullptr, CRect(0, 0, 60, 60), 0, 0, 30, 30, 1, 2, 3, 4);
    graphics.Flush(Gdiplus::FlushIntentionSync);
    EXPECT_EQ(surface.At(30, 30), 0u);

    // Borders wider than half the destination: the pieces that would have a
    // negative size are left out instead of being drawn mirrored.
    std::unique_ptr<Gdiplus::Bitmap> image(MakeGrid(kCells, 10, 10));
    MRender::DrawImageFrame(graphics, image.get(), CRect(0, 0, 12, 50), 0, 0, 30, 30, 10);
    graphics.Flush(Gdiplus::FlushIntentionSync);
    EXPECT_COLOR_NEAR(surface.At(1, 1), CellColor(0, 0, 0), 4);  // top-left corner
    EXPECT_COLOR_NEAR(surface.At(11, 1), CellColor(0, 0, 2), 4); // top-right corner over it
    EXPECT_EQ(surface.At(13, 25), 0u);
}

// With the default (bilinear) sampling, stretched pieces must still cover
// every column and row: a solid skin leaves no hole at the start of the
// stretched middle, whatever the width.
TEST(NineGrid, DefaultSamplingLeavesNoUnpaintedColumn)
{
    const std::vector<std::vector<DWORD>> solid = {{0xFFE22B3F, 0xFFE22B3F, 0xFFE22B3F, 0xFFE22B3F}};
    std::unique_ptr<Gdiplus::Bitmap> image(MakeGrid(solid, 10, 32)); // one 40 x 32 cell
    for (int width : {96, 120, 140, 150, 154}) {
        Surface surface{width, 32, 0};
        Gdiplus::Graphics graphics(surface.dc());
        MRender::DrawImageFrame(graphics, image.get(), CRect(0, 0, width, 32), 0, 0, 40, 32, 10);
        for (int x = 0; x < width; ++x)
            ASSERT_GE(surface.At(x, 16) >> 24, 0xF0u) << "width " << width << " column " << x;
    }
}
