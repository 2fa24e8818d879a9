// Skin images from files and from resources of the test program; strip cells.
#include <gtest/gtest.h>
#include <memory>
#include "RenderFixture.h"

using namespace rendertest;

namespace {

// Draws the whole image 1:1 at the origin of a fresh surface.
DWORD PixelOfImage(Gdiplus::Image* image, int x, int y)
{
    Surface s(64, 64, 0);
    Gdiplus::Graphics graphics(s.dc());
    graphics.DrawImage(image, Gdiplus::Rect(0, 0, image->GetWidth(), image->GetHeight()), 0, 0, image->GetWidth(),
                       image->GetHeight(), Gdiplus::UnitPixel);
    graphics.Flush(Gdiplus::FlushIntentionSync);
    return s.At(x, y);
}

} // namespace

TEST(LoadImageFromFile, LoadsAPngAndRefusesWhatIsNotOne)
{
    const std::wstring png = ScratchFolder() + L"bands.png";
    std::unique_ptr<Gdiplus::Bitmap> bands(MakeBands({0xFFFF0000, 0xFF00FF00, 0xFF0000FF}, 10, 8));
    ASSERT_TRUE(SavePng(*bands, png));
    std::unique_ptr<Gdiplus::Image> image(MRender::LoadImageFromFile(png.c_str()));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 30u);
    EXPECT_EQ(image->GetHeight(), 8u);
    EXPECT_COLOR_NEAR(PixelOfImage(image.get(), 15, 4), 0xFF00FF00u, 2);

    const std::wstring text = ScratchFolder() + L"not_an_image.png";
    WriteFileBytes(text, "This is text with a .png name.");
    const std::wstring empty = ScratchFolder() + L"empty.png";
    WriteFileBytes(empty, "");
    for (const std::wstring& bad : {ScratchFolder() + L"missing.png", text, empty, std::wstring()})
        EXPECT_EQ(MRender::LoadImageFromFile(bad.c_str()), nullptr) << std::string(bad.begin(), bad.end());
}

TEST(LoadImageFromIDResource, LoadsEmbeddedPngsAndRejectsTheRest)
{
    HINSTANCE self = ::GetModuleHandleW(nullptr);
    // Repeated loads and deletes: each image owns its memory exactly once.
    for (int round = 0; round < 20; ++round) {
        std::unique_ptr<Gdiplus::Image> strip(MRender::LoadImageFromIDResource(201, L"PNG", self));
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->GetWidth(), 30u);
        ASSERT_EQ(strip->GetHeight(), 10u);
        EXPECT_COLOR_NEAR(PixelOfImage(strip.get(), 5, 5), 0xFFFF0000u, 2);
        EXPECT_COLOR_NEAR(PixelOfImage(strip.get(), 15, 5), 0xFF00FF00u, 2);
        EXPECT_COLOR_NEAR(PixelOfImage(strip.get(), 25, 5), 0xFF0000FFu, 2);
    }
    // The library's own scroll-bar skins.
    for (unsigned id : {101u, 102u}) {
        std::unique_ptr<Gdiplus::Image> skin(MRender::LoadImageFromIDResource(id, L"PNG", Manager::GetLibraryInstance()));
        EXPECT_NE(skin, nullptr) << id;
    }

    const struct { unsigned id; const wchar_t* type; } bad[] = {
        {202, L"PNG"}, // the bytes are not an image
        {999, L"PNG"}, // no such resource
        {201, L"JPG"}, // wrong type
        {201, L""},    // no type
        {0, L"PNG"},
    };
    for (const auto& b : bad)
        EXPECT_EQ(MRender::LoadImageFromIDResource(b.id, b.type, self), nullptr) << b.id;
}

TEST(StripCells, EqualCellsLeftToRight)
{
    EXPECT_EQ(MRender::GetStripCellWidth(100, 3), 33);
    EXPECT_EQ(MRender::GetStripCell(100, 20, 3, 0), CRect(0, 0, 33, 20));
    EXPECT_EQ(MRender::GetStripCell(100, 20, 3, 2), CRect(66, 0, 99, 20)); // column 99 is never shown
    EXPECT_EQ(MRender::GetStripCellWidth(100, 4), 25);
    // A count below 1 counts as 1: the whole image is the only cell.
    EXPECT_EQ(MRender::GetStripCellWidth(100, 0), 100);
    EXPECT_EQ(MRender::GetStripCellWidth(100, -2), 100);
    EXPECT_EQ(MRender::GetStripCell(100, 20, 0, 0), CRect(0, 0, 100, 20));
    // Cells outside the strip, or no image, are empty.
    EXPECT_TRUE(MRender::GetStripCell(100, 20, 3, 3).IsRectNull());
    EXPECT_TRUE(MRender::GetStripCell(100, 20, 3, -1).IsRectNull());
    EXPECT_TRUE(MRender::GetStripCell(100, 0, 3, 1).IsRectNull());
    EXPECT_EQ(MRender::GetStripCellWidth(0, 3), 0);
}
