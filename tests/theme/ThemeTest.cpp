// The default theme deployed beside the program: every skin the library
// loads by a fixed name exists, decodes and has the cell layout its loader
// cuts it into; the library's embedded scroll skins follow the same layout.
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <SarvUI.h>
#include <gdiplus.h>
#include <shlwapi.h>

using namespace SarvUI;

namespace {

// An image's pixels as 0xAARRGGBB, row by row.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<DWORD> argb;
    DWORD At(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
};

bool ReadPixels(Gdiplus::Image& image, Pixels& out)
{
    out.width = static_cast<int>(image.GetWidth());
    out.height = static_cast<int>(image.GetHeight());
    if (out.width <= 0 || out.height <= 0)
        return false;
    Gdiplus::Bitmap canvas(out.width, out.height, PixelFormat32bppARGB);
    {
        Gdiplus::Graphics graphics(&canvas);
        graphics.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
        if (graphics.DrawImage(&image, Gdiplus::Rect(0, 0, out.width, out.height), 0, 0, out.width, out.height,
                               Gdiplus::UnitPixel) != Gdiplus::Ok)
            return false;
    }
    Gdiplus::Rect all(0, 0, out.width, out.height);
    Gdiplus::BitmapData data;
    if (canvas.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return false;
    out.argb.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const DWORD*>(static_cast<const BYTE*>(data.Scan0) + y * data.Stride);
        std::copy(row, row + out.width, out.argb.begin() + static_cast<size_t>(y) * out.width);
    }
    canvas.UnlockBits(&data);
    return true;
}

std::string Narrow(const wchar_t* text)
{
    std::string out;
    for (; text && *text; ++text)
        out += static_cast<char>(*text < 128 ? *text : '?');
    return out;
}

// How a loader cuts a skin: columns side by side, rows stacked; the part of
// each cell that is drawn (usedWidthDivisor: the left 1/n of the width).
struct Layout {
    const wchar_t* name;
    int columns;
    int rows;
    int usedWidthDivisor;
    // Bounds of one cell as drawn.
    int minCellWidth, maxCellWidth, minCellHeight, maxCellHeight;
    // Cells that must look different from each other (state cells); cells
    // outside the list are spare and only need to decode.
    std::vector<int> distinctCells;
};

// A cell's rectangle in the image.
Gdiplus::Rect CellRect(const Layout& l, const Pixels& p, int index)
{
    const int cw = p.width / l.columns / l.usedWidthDivisor;
    const int ch = p.height / l.rows;
    const int column = l.columns > 1 ? index : 0;
    const int row = l.rows > 1 ? index : 0;
    return Gdiplus::Rect(column * (p.width / l.columns), row * ch, cw, ch);
}

bool CellHasInk(const Pixels& p, const Gdiplus::Rect& r)
{
    for (int y = r.Y; y < r.Y + r.Height; ++y)
        for (int x = r.X; x < r.X + r.Width; ++x)
            if ((p.At(x, y) >> 24) >= 8)
                return true;
    return false;
}

bool CellsDiffer(const Pixels& p, const Gdiplus::Rect& a, const Gdiplus::Rect& b)
{
    for (int y = 0; y < a.Height; ++y)
        for (int x = 0; x < a.Width; ++x) {
            DWORD u = p.At(a.X + x, a.Y + y), v = p.At(b.X + x, b.Y + y);
            for (int shift = 0; shift < 32; shift += 8)
                if (std::abs(static_cast<int>((u >> shift) & 0xFF) - static_cast<int>((v >> shift) & 0xFF)) > 8)
                    return true;
        }
    return false;
}

void CheckLayout(const Layout& l, Gdiplus::Image* image)
{
    SCOPED_TRACE(testing::Message() << "skin " << Narrow(l.name));
    ASSERT_NE(image, nullptr);
    Pixels p;
    ASSERT_TRUE(ReadPixels(*image, p));
    ASSERT_EQ(p.width % (l.columns * l.usedWidthDivisor), 0) << "width " << p.width;
    ASSERT_EQ(p.height % l.rows, 0) << "height " << p.height;
    const int cells = l.columns * l.rows;
    const Gdiplus::Rect first = CellRect(l, p, 0);
    EXPECT_GE(first.Width, l.minCellWidth);
    EXPECT_LE(first.Width, l.maxCellWidth);
    EXPECT_GE(first.Height, l.minCellHeight);
    EXPECT_LE(first.Height, l.maxCellHeight);
    for (int i = 0; i < cells; ++i)
        EXPECT_TRUE(CellHasInk(p, CellRect(l, p, i))) << "cell " << i << " is empty";
    for (size_t i = 0; i < l.distinctCells.size(); ++i)
        for (size_t j = i + 1; j < l.distinctCells.size(); ++j)
            EXPECT_TRUE(CellsDiffer(p, CellRect(l, p, l.distinctCells[i]), CellRect(l, p, l.distinctCells[j])))
                << "cells " << l.distinctCells[i] << " and " << l.distinctCells[j] << " look the same";
}

std::unique_ptr<Gdiplus::Image> LoadSkin(const wchar_t* name)
{
    CString path = Manager::GetSkinPath(name);
    if (!::PathFileExistsW(path))
        return nullptr;
    return std::unique_ptr<Gdiplus::Image>(MRender::LoadImageFromFile(path));
}

// The vertical bar keeps 6 pixels at each end and stretches the rest; the
// horizontal bar does the same across the used third of each row.
const int kCap = Skins::kScrollCapSize;

const std::vector<Layout>& FixedNames()
{
    using namespace Skins;
    static const std::vector<Layout> layouts = {
        {kCheckBox, kCheckBoxCells, 1, 1, 12, 32, 12, 32, {0, 1, 2, 3, 4, 5, 6, 7}},
        {kScrollVertical, kScrollVerticalColumns, 1, 1, 4, 16, 2 * kCap + 1, 200, {0, 1, 2}},
        {kScrollHorizontal, 1, kScrollHorizontalRows, kScrollHorizontalUsedFraction, 2 * kCap + 1, 200, 4, 16,
         {1, 2, 3}},
        {kTipBack, 1, 1, 1, 2 * kTipBackBorder + 1, 200, 2 * kTipBackBorder + 1, 200, {}},
        {kTipArrowLeft, 1, 1, 1, 4, 40, 4, 40, {}},
        {kTipArrowRight, 1, 1, 1, 4, 40, 4, 40, {}},
        {kTipArrowTop, 1, 1, 1, 4, 40, 4, 40, {}},
        {kSpinUp, kSpinCells, 1, 1, 8, 24, 6, 20, {0, 1, 2, 3}},
        {kSpinDown, kSpinCells, 1, 1, 8, 24, 6, 20, {0, 1, 2, 3}},
        {kPaletteThumb, kPaletteThumbCells, 1, 1, 4, 20, 6, 24, {}},
        {kSysClose, kSysCloseCells, 1, 1, 16, 48, 16, 48, {0, 1, 2, 3}},
        {kLoadingLogo, 1, 1, 1, 16, 300, 16, 200, {}},
        {kIconPc, 1, 1, 1, kIconSize, kIconSize, kIconSize, kIconSize, {}},
        {kIconCalculator, 1, 1, 1, kIconSize, kIconSize, kIconSize, kIconSize, {}},
        {kIconEmail, 1, 1, 1, kIconSize, kIconSize, kIconSize, kIconSize, {}},
        {kIconPlayPause, 1, 1, 1, kIconSize, kIconSize, kIconSize, kIconSize, {}},
        {kIconPrevious, 1, 1, 1, kIconSize, kIconSize, kIconSize, kIconSize, {}},
        {kIconNext, 1, 1, 1, kIconSize, kIconSize, kIconSize, kIconSize, {}},
        {kIconVolumeDown, 1, 1, 1, kIconSize, kIconSize, kIconSize, kIconSize, {}},
        {kIconVolumeUp, 1, 1, 1, kIconSize, kIconSize, kIconSize, kIconSize, {}},
        {kIconVolumeMute, 1, 1, 1, kIconSize, kIconSize, kIconSize, kIconSize, {}},
        {kIconHome, 1, 1, 1, kIconSize, kIconSize, kIconSize, kIconSize, {}},
        {kIconWebSearch, 1, 1, 1, kIconSize, kIconSize, kIconSize, kIconSize, {}},
    };
    return layouts;
}

TEST(ThemeTest, EveryFixedSkinNameLoadsWithItsCellLayout)
{
    for (const Layout& l : FixedNames()) {
        auto image = LoadSkin(l.name);
        CheckLayout(l, image.get());
    }
}

// Skins the theme offers host programs beside the fixed names (the demo uses
// them): four-state buttons stretched with a 10-pixel nine-grid border, the
// eight-cell radio glyph, the two switch strips and the tab icon strips.
TEST(ThemeTest, HostSkinsHaveTheirStateCells)
{
    const std::vector<Layout> layouts = {
        {L"btn_default.png", 4, 1, 1, 21, 64, 21, 64, {0, 1, 2, 3}},
        {L"btn_accent.png", 4, 1, 1, 21, 64, 21, 64, {0, 1, 2, 3}},
        {L"btn_radio.png", 8, 1, 1, 12, 32, 12, 32, {0, 1, 2, 3, 4, 5, 6, 7}},
        {L"btn_switch_on.png", 4, 1, 1, 24, 64, 12, 32, {0, 1, 2, 3}},
        {L"btn_switch_off.png", 4, 1, 1, 24, 64, 12, 32, {0, 1, 2, 3}},
        {L"btn_sys_min.png", 4, 1, 1, 16, 48, 16, 48, {0, 1, 2, 3}},
        {L"btn_keycap.png", 3, 1, 1, 20, 64, 20, 40, {0, 1, 2}},
        {L"tab_keys.png", 4, 1, 1, 24, 64, 24, 64, {0, 1, 2}},
        {L"tab_lighting.png", 4, 1, 1, 24, 64, 24, 64, {0, 1, 2}},
        {L"tab_performance.png", 4, 1, 1, 24, 64, 24, 64, {0, 1, 2}},
        {L"tab_macro.png", 4, 1, 1, 24, 64, 24, 64, {0, 1, 2}},
        {L"tab_settings.png", 4, 1, 1, 24, 64, 24, 64, {0, 1, 2}},
        {L"bk_main.png", 1, 1, 1, 900, 900, 600, 600, {}},
    };
    for (const Layout& l : layouts) {
        auto image = LoadSkin(l.name);
        CheckLayout(l, image.get());
    }
}

TEST(ThemeTest, CheckedAndUncheckedSwitchStripsMatchInSize)
{
    auto on = LoadSkin(L"btn_switch_on.png");
    auto off = LoadSkin(L"btn_switch_off.png");
    ASSERT_TRUE(on && off);
    EXPECT_EQ(on->GetWidth(), off->GetWidth());
    EXPECT_EQ(on->GetHeight(), off->GetHeight());
}

// The loading screen draws nothing for a GIF of one frame, and scales the
// animation to 232 x 58: the file must be animated and in that proportion.
TEST(ThemeTest, LoadingAnimationIsAnAnimatedGifOfTheDrawnSize)
{
    auto gif = LoadSkin(Skins::kLoadingAnimation);
    ASSERT_NE(gif, nullptr);
    const UINT dimensions = gif->GetFrameDimensionsCount();
    ASSERT_GE(dimensions, 1u);
    std::vector<GUID> ids(dimensions);
    ASSERT_EQ(gif->GetFrameDimensionsList(ids.data(), dimensions), Gdiplus::Ok);
    const UINT frames = gif->GetFrameCount(&ids[0]);
    EXPECT_GT(frames, 1u);
    EXPECT_EQ(static_cast<int>(gif->GetWidth()), Skins::kLoadingAnimationWidth);
    EXPECT_EQ(static_cast<int>(gif->GetHeight()), Skins::kLoadingAnimationHeight);

    // Frames differ from each other (the animation moves).
    Pixels first, later;
    ASSERT_TRUE(ReadPixels(*gif, first));
    ASSERT_EQ(gif->SelectActiveFrame(&ids[0], frames / 2), Gdiplus::Ok);
    ASSERT_TRUE(ReadPixels(*gif, later));
    EXPECT_NE(first.argb, later.argb);
}

// The scroll bars load the library's own resources when the host names them
// (102 vertical, 101 horizontal, both with four cells).
TEST(ThemeTest, EmbeddedScrollSkinsHaveTheScrollLayouts)
{
    using namespace Skins;
    const HINSTANCE library = Manager::GetLibraryInstance();
    ASSERT_NE(library, nullptr);
    std::unique_ptr<Gdiplus::Image> vertical(
        MRender::LoadImageFromIDResource(kScrollVerticalResource, kPngResourceType, library));
    std::unique_ptr<Gdiplus::Image> horizontal(
        MRender::LoadImageFromIDResource(kScrollHorizontalResource, kPngResourceType, library));
    CheckLayout({L"resource 102", kScrollVerticalColumns, 1, 1, 4, 16, 2 * kCap + 1, 200, {0, 1, 2}}, vertical.get());
    CheckLayout({L"resource 101", 1, kScrollHorizontalRows, kScrollHorizontalUsedFraction, 2 * kCap + 1, 200, 4, 16,
                 {1, 2, 3}},
                horizontal.get());
}

} // namespace
