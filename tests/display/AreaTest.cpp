// Area controls painted into a real window and read back from the frame.
#include <algorithm>
#include <gtest/gtest.h>
#include "SkinFiles.h"
#include "DisplayFixture.h"
#include "TestHost.h"

using namespace sarvtest;

namespace {

// Paints area controls over a plain background and compares single frame pixels with computed
// colours. Each test creates a control, sets its fill, frame or title, calls Paint and reads the
// frame through At. Two byte orders meet here: RGB() keeps red in the low byte, while frame pixels
// read as 0xRRGGBB, so this colour comes back as 0x14283C. Where a test changes a control later,
// it calls UpdateWindow alone, which paints only if the setter has invalidated the area.
const COLORREF kBack = RGB(20, 40, 60);

class AreaTest : public FrameTest {
protected:
    AreaTest() : FrameTest(300, 200, kBack) {}
    // Drops the alpha byte, so results compare directly with 0xRRGGBB values.
    DWORD At(int x, int y) { return host().GetFramePixel(x, y) & 0xFFFFFF; }
    // Goes through the window's factory by class name and checks the class before casting. The
    // result is null if either step fails, so callers assert on it.
    CArea* MakeArea(CRect rect, int visible = 1)
    {
        MControl* c = dlg.CreateControl(L"CArea", 10, rect, nullptr, visible, 1);
        return c && c->IsClass(L"CArea") ? static_cast<CArea*>(c) : nullptr;
    }
    CTextArea* MakeTextArea(CRect rect, const wchar_t* text)
    {
        // Built directly instead of by name, so the steps of joining the window are done by hand:
        // the manager is set, then the control goes into the host's list. Nothing here deletes it.
        auto* c = new CTextArea(&dlg, 11, rect, text, 1, 1);
        c->SetManager(&host());
        host().GetControls()->push_back(c);
        return c;
    }
};

// The colour the area's fill takes at a constant alpha over the background.
DWORD Blend(DWORD fill, DWORD back, int alpha)
{
    // Works on one channel at a time and cuts off the fraction. White at alpha 51 over red 20
    // gives (255 * 51 + 20 * 204) / 255 = 67. Both colours must use the same byte order.
    auto ch = [&](int shift) {
        int f = (fill >> shift) & 0xFF, b = (back >> shift) & 0xFF;
        return static_cast<DWORD>((f * alpha + b * (255 - alpha)) / 255) << shift;
    };
    return ch(0) | ch(8) | ch(16);
}

TEST_F(AreaTest, DefaultAreaIsWhiteAtOneFifthOverTheBackground)
{
    CArea* area = MakeArea(CRect(20, 20, 120, 80));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetRresponse(), 1);
    // Transparency is a percentage: 80 leaves 20 percent of 255, the alpha of 51 used below.
    EXPECT_EQ(area->GetStartTransparent(), 80);
    EXPECT_EQ(area->GetEndTransparent(), 80);
    Paint();
    DWORD back = At(200, 150);
    EXPECT_LE(RgbDistance(back, 0x14283C), 2) << std::hex << back; // RGB(20, 40, 60)
    // Takes the first and last pixels inside: right and bottom edges are exclusive, so 119, 79 is
    // filled while column 120 is background.
    for (CPoint p : {CPoint(20, 20), CPoint(70, 50), CPoint(119, 79)})
        EXPECT_LE(RgbDistance(At(p.x, p.y), Blend(0xFFFFFF, back, 51)), 3)
            << std::hex << At(p.x, p.y) << " at " << std::dec << p.x << "," << p.y;
    EXPECT_LE(RgbDistance(At(19, 50), back), 2);
    EXPECT_LE(RgbDistance(At(120, 50), back), 2);
}

TEST_F(AreaTest, OpaqueAreaShowsItsFrameOnlyWhenOn)
{
    CArea* area = MakeArea(CRect(20, 20, 120, 80));
    ASSERT_NE(area, nullptr);
    area->SetTransparent(0, 0, RGB(10, 200, 30));
    area->SetFrame(1, Gdiplus::Color(255, 0, 0, 200), 0);
    Paint();
    // The same colours as set above, in frame order: 10, 200, 30 becomes 0x0AC81E.
    const DWORD fill = 0x0AC81E, frame = 0x0000C8;
    for (CPoint p : {CPoint(20, 20), CPoint(70, 20), CPoint(20, 50), CPoint(119, 79), CPoint(119, 30)})
        EXPECT_LE(RgbDistance(At(p.x, p.y), frame), 1) << p.x << "," << p.y;
    // One pixel in from the corners the fill is back, so the frame is exactly one pixel wide.
    for (CPoint p : {CPoint(21, 21), CPoint(70, 50), CPoint(118, 78)})
        EXPECT_LE(RgbDistance(At(p.x, p.y), fill), 1) << p.x << "," << p.y;

    area->SetFrame(0, Gdiplus::Color(255, 0, 0, 200), 0);
    ::UpdateWindow(hwnd);
    EXPECT_LE(RgbDistance(At(20, 20), fill), 1);
    EXPECT_LE(RgbDistance(At(119, 79), fill), 1);
}

TEST_F(AreaTest, FadeRunsFromOpaqueTopToNearlyInvisibleBottomWithoutFrame)
{
    CArea* area = MakeArea(CRect(20, 20, 120, 80));
    ASSERT_NE(area, nullptr);
    area->SetFrame(1, Gdiplus::Color(255, 0, 0, 200), 0);
    // Different start and end values turn the fill into a vertical fade, and the frame switched on
    // above is then not drawn.
    area->SetTransparent(0, 100, RGB(250, 250, 0));
    Paint();
    DWORD back = At(200, 150);
    EXPECT_LE(RgbDistance(At(20, 20), 0xFAFA00), 2) << std::hex << At(20, 20); // no frame in the corner
    EXPECT_LE(RgbDistance(At(70, 20), 0xFAFA00), 2);
    EXPECT_LE(RgbDistance(At(70, 79), back), 6) << std::hex << At(70, 79);
    // Strictly fading row by row in between.
    int previous = 256;
    // Samples ten rows, 20 to 74. Red falls from about 250 towards the background's 20, and 256
    // lets the first row pass.
    for (int y = 20; y < 80; y += 6) {
        int red = Red(host().GetFramePixel(70, y));
        EXPECT_LT(red, previous) << "row " << y;
        previous = red;
    }
}

TEST_F(AreaTest, HiddenAreaDrawsNothing)
{
    CArea* area = MakeArea(CRect(20, 20, 120, 80), 0);
    ASSERT_NE(area, nullptr);
    // The fill is set while the area is hidden and has to be kept until it is shown.
    area->SetTransparent(0, 0, RGB(250, 250, 0));
    Paint();
    EXPECT_LE(RgbDistance(At(70, 50), At(200, 150)), 2);
    area->SetVisible(1);
    ::UpdateWindow(hwnd);
    EXPECT_LE(RgbDistance(At(70, 50), 0xFAFA00), 1);
}

TEST_F(AreaTest, TextAreaPaintsOpaqueWhateverItsTransparency)
{
    CTextArea* area = MakeTextArea(CRect(20, 20, 120, 80), L"");
    // On a plain area 50 would mix fill and background half and half; here the exact fill colour
    // is expected.
    area->SetTransparent(50, 50, RGB(0, 0, 160));
    Paint();
    for (CPoint p : {CPoint(20, 20), CPoint(70, 50), CPoint(119, 79)})
        EXPECT_LE(RgbDistance(At(p.x, p.y), 0x0000A0), 1) << std::hex << At(p.x, p.y);

    area->SetFrame(1, Gdiplus::Color(255, 250, 250, 0), 0);
    ::UpdateWindow(hwnd);
    EXPECT_LE(RgbDistance(At(20, 20), 0xFAFA00), 1);
    EXPECT_LE(RgbDistance(At(119, 50), 0xFAFA00), 1);
    EXPECT_LE(RgbDistance(At(21, 21), 0x0000A0), 1);
}

TEST_F(AreaTest, TextAreaCentresItsTitle)
{
    const CRect rect(20, 20, 160, 80);
    CTextArea* area = MakeTextArea(rect, L"");
    area->SetTransparent(0, 0, RGB(0, 0, 160));
    Paint();
    // The fill has no green, so a pixel with strong green belongs to the title. The count of zero
    // with an empty title confirms this before the text is measured.
    auto lit = [](DWORD p, int, int) { return Green(p) > 128; };
    EXPECT_EQ(CountFramePixels(host(), rect, lit), 0);

    area->SetTitle(L"WWWW");
    ::UpdateWindow(hwnd);
    // The limits start outside the window, so the first lit pixel replaces all four.
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    int n = CountFramePixels(host(), rect, [&](DWORD p, int x, int y) {
        if (Green(p) <= 128)
            return false;
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        return true;
    });
    // Without lit pixels the limits would keep their start values and the centres would mean
    // nothing.
    ASSERT_GT(n, 20);
    // The rectangle's centre is (20 + 160) / 2 = 90 across and (20 + 80) / 2 = 50 down. The 4
    // pixels of play allow for glyphs not filling their text box evenly.
    EXPECT_NEAR((minX + maxX) / 2.0, 90.0, 4.0);
    EXPECT_NEAR((minY + maxY) / 2.0, 50.0, 4.0);
}

} // namespace
