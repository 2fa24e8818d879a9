// The host's painting: background, repaint requests and render caches,
// layered frames, and windows that cannot be painted.
#include <gtest/gtest.h>
#include "PaintSupport.h"

using namespace SarvUI;
using namespace sarvtest;
using painttest::Alpha;
using painttest::Repaint;

namespace {
const DWORD kBorderRgb = 0xFF0000; // COLORREF 0x000000FF
const DWORD kFillRgb = 0x090D13;   // COLORREF 0x00130D09

class PaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(dialog.Open(200, 150), nullptr);
        hwnd = dialog.GetSafeHwnd();
        host = &dialog.Host();
        // Keeps the painted frame, which the pixel checks read through GetFramePixel.
        host->SetKeepFrame(1);
    }
    void TearDown() override { dialog.DestroyWindow(); }

    // Counts the draws logged since the probe's last Clear, so tests clear it just before the step
    // they measure.
    int Draws(Probe* p) const { return p->Count("draw"); }

    TestDialog dialog;
    HWND hwnd = nullptr;
    PaintManager* host = nullptr;
};
} // namespace

TEST_F(PaintTest, DefaultBackgroundIsRedBorderAroundDarkFill)
{
    Repaint(dialog);
    ASSERT_EQ(host->GetFrameSize().cx, 200);
    ASSERT_EQ(host->GetFrameSize().cy, 150);
    // The four corners and a point on two edges: the border is one pixel wide, and (1, 1) below is
    // already fill.
    for (POINT p : {POINT{0, 0}, POINT{199, 0}, POINT{0, 149}, POINT{199, 149}, POINT{100, 0}, POINT{0, 75}})
        EXPECT_RGB(host->GetFramePixel(p.x, p.y), kBorderRgb) << p.x << "," << p.y;
    for (POINT p : {POINT{1, 1}, POINT{198, 148}, POINT{100, 75}})
        EXPECT_RGB(host->GetFramePixel(p.x, p.y), kFillRgb) << p.x << "," << p.y;
}

TEST_F(PaintTest, BackgroundImageAtItsOwnSize)
{
    ASSERT_TRUE(painttest::WriteSkin(L"paint_back.png", {0xFF3060C0}, 40, 30));
    ASSERT_EQ(dialog.LoadBKImage(CString(L"paint_back.png")), 1);
    EXPECT_EQ(host->GetBackImageSize().cx, 40);
    EXPECT_EQ(host->GetBackImageSize().cy, 30);
    Repaint(dialog);
    EXPECT_RGB(host->GetFramePixel(0, 0), 0x3060C0);
    // The last pixel of the 40 x 30 image, which shows that it is drawn unscaled from the top left
    // corner.
    EXPECT_RGB(host->GetFramePixel(39, 29), 0x3060C0);
    // The image replaces the two-colour background: no border, no fill.
    EXPECT_FALSE(painttest::RgbNear(host->GetFramePixel(100, 75), kFillRgb));
    EXPECT_FALSE(painttest::RgbNear(host->GetFramePixel(199, 149), kBorderRgb));
}

TEST_F(PaintTest, BackgroundImageAsNineGridOverClient)
{
    ASSERT_TRUE(painttest::WriteFrameSkin(L"paint_frame.png", 30, 8, 0xFF10A020, 0xFFA02010));
    ASSERT_EQ(host->LoadBKImage(CString(L"paint_frame.png")), 1);
    // With a border of 8 the corners keep their size, while the centre of 14 stretches to 184 x
    // 134 in the client area of 200 x 150.
    dialog.SetBackMode(BACK_MODE_FRAME, 8);
    Repaint(dialog);
    for (POINT p : {POINT{2, 2}, POINT{197, 2}, POINT{2, 147}, POINT{197, 147}, POINT{100, 3}})
        EXPECT_RGB(host->GetFramePixel(p.x, p.y), 0x10A020) << p.x << "," << p.y;
    // (100, 75) and (165, 115) lie beyond the 30 pixels of the source, so they match only if the
    // centre was stretched.
    for (POINT p : {POINT{20, 20}, POINT{100, 75}, POINT{165, 115}})
        EXPECT_RGB(host->GetFramePixel(p.x, p.y), 0xA02010) << p.x << "," << p.y;
}

TEST_F(PaintTest, FailedBackgroundLoadFallsBackToColours)
{
    // A good image is loaded first, so the fallback to colours shows that the failed load really
    // dropped it.
    ASSERT_TRUE(painttest::WriteSkin(L"paint_back2.png", {0xFF3060C0}, 40, 30));
    ASSERT_EQ(dialog.LoadBKImage(CString(L"paint_back2.png")), 1);
    // A failed load drops the previous image as well.
    EXPECT_EQ(dialog.LoadBKImage(CString(L"no_such_background.png")), 0);
    EXPECT_FALSE(host->HasBackImage());
    EXPECT_EQ(dialog.LoadBKImage(4711, CString(L"PNG")), 0);
    Repaint(dialog);
    EXPECT_RGB(host->GetFramePixel(0, 0), kBorderRgb);
    EXPECT_RGB(host->GetFramePixel(20, 20), kFillRgb);
}

TEST_F(PaintTest, ChangedControlRepaintsLaterOverlappingControlsOnly)
{
    Probe* before = dialog.AddProbe(1, CRect(0, 0, 20, 20));   // overlaps, created earlier
    Probe* changed = dialog.AddProbe(2, CRect(10, 10, 60, 60));
    Probe* above = dialog.AddProbe(3, CRect(40, 40, 100, 100)); // overlaps, created later
    Probe* apart = dialog.AddProbe(4, CRect(150, 10, 190, 50)); // does not overlap
    Repaint(dialog);
    for (Probe* p : {before, changed, above, apart}) {
        // Marks each cache as current, so a flag found at 0 afterwards was cleared by the update
        // under test.
        p->SetUpdate(1, 0);
        p->Clear();
    }
    // New colours that only a redraw can show.
    above->fill = RGB(0, 0, 250);
    apart->fill = RGB(250, 250, 0);

    ::ValidateRect(hwnd, nullptr);
    // The 1 says that the content changed, so the control's own cache is dropped too.
    host->OnControlUpdate(changed->GetRect(), 1, changed);
    RECT dirty = {};
    ::GetUpdateRect(hwnd, &dirty, FALSE);
    // The union of (10, 10, 60, 60) and (40, 40, 100, 100); without it the later control would be
    // repainted only where the two overlap.
    EXPECT_EQ(CRect(dirty), CRect(10, 10, 100, 100)); // grown by the control above
    EXPECT_EQ(changed->GetUpdate(), 0);
    EXPECT_EQ(above->GetUpdate(), 0);
    // Overlaps the changed control from (10, 10) to (20, 20), but it was created earlier and lies
    // below, so its cache does not depend on the change.
    EXPECT_EQ(before->GetUpdate(), 1);
    EXPECT_EQ(apart->GetUpdate(), 1);

    ::UpdateWindow(hwnd);
    EXPECT_GE(Draws(changed), 1);
    EXPECT_GE(Draws(above), 1);
    EXPECT_EQ(Draws(apart), 0);
    // Lies in the upper control but outside the changed one, so the new blue of 250 (0xFA) appears
    // only if the whole upper control was redrawn.
    EXPECT_RGB(host->GetFramePixel(95, 95), 0x0000FA);
}

TEST_F(PaintTest, StateOnlyUpdateKeepsTheChangedControlsCache)
{
    Probe* changed = dialog.AddProbe(2, CRect(10, 10, 60, 60));
    Probe* above = dialog.AddProbe(3, CRect(40, 40, 100, 100));
    Repaint(dialog);
    changed->SetUpdate(1, 0);
    above->SetUpdate(1, 0);
    // The 0 means that only the state changed: the control keeps its cache. The one above still
    // loses its own, since a cache can hold a copy of what lies beneath it.
    host->OnControlUpdate(changed->GetRect(), 0, changed);
    EXPECT_EQ(changed->GetUpdate(), 1);
    EXPECT_EQ(above->GetUpdate(), 0);
}

TEST_F(PaintTest, LayeredFrameCoversWholeClientWithOpaqueGdiPixels)
{
    Probe* left = dialog.AddProbe(1, CRect(10, 10, 50, 50));
    Probe* right = dialog.AddProbe(2, CRect(120, 60, 180, 140));
    dialog.SetLayeredWindow(1);
    Repaint(dialog);
    EXPECT_TRUE(dialog.GetExStyle() & WS_EX_LAYERED);
    left->Clear();
    right->Clear();

    // Only a corner is invalid; the whole window is still composed and
    // published, so every pixel must carry its alpha.
    RECT corner = {0, 0, 60, 60};
    ::InvalidateRect(hwnd, &corner, FALSE);
    ::UpdateWindow(hwnd);
    EXPECT_GE(left->Count("draw"), 1);
    // Lies wholly outside the invalid corner, so in a normal window this paint would have no need
    // to draw it.
    EXPECT_GE(right->Count("draw"), 1);
    for (POINT p : {POINT{20, 20}, POINT{150, 100}}) {
        DWORD pixel = host->GetFramePixel(p.x, p.y);
        // GDI drawing leaves the alpha byte at 0 in a 32-bit bitmap, and a layered window would
        // show such pixels as transparent.
        EXPECT_EQ(Alpha(pixel), 0xFF) << painttest::Hex(pixel);
        EXPECT_RGB(pixel, 0x00C800);
    }
    // The background is GDI+ output, opaque as well.
    EXPECT_GE(Alpha(host->GetFramePixel(100, 20)), 0xFE);
    EXPECT_GE(Alpha(host->GetFramePixel(0, 0)), 0xFE);
}

// Under Wine an iconic window has an empty client area, so no update region
// can be left behind; what can be seen is that nothing is painted.
TEST_F(PaintTest, MinimisedWindowIsNotPainted)
{
    Probe* probe = dialog.AddProbe(1, CRect(10, 10, 50, 50));
    Repaint(dialog);
    // Forgets the first paint's draws, so the count below covers only the time while minimised.
    probe->Clear();
    ::InvalidateRect(hwnd, nullptr, FALSE);
    ::ShowWindow(hwnd, SW_SHOWMINNOACTIVE);
    ASSERT_TRUE(::IsIconic(hwnd));
    ::SendMessageW(hwnd, WM_PAINT, 0, 0);
    EXPECT_FALSE(::GetUpdateRect(hwnd, nullptr, FALSE));
    EXPECT_EQ(probe->Count("draw"), 0);
    ::ShowWindow(hwnd, SW_SHOWNOACTIVATE); // restores without activating
    // The window must be back to its size before Repaint, or the last check would fail for lack of
    // a client area.
    ASSERT_FALSE(::IsIconic(hwnd));
    Repaint(dialog);
    EXPECT_GE(probe->Count("draw"), 1);
}

TEST_F(PaintTest, ZeroSizedClientPaintsNothing)
{
    Probe* probe = dialog.AddProbe(1, CRect(0, 0, 50, 50));
    Repaint(dialog);
    probe->Clear();
    ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(hwnd, nullptr, FALSE);
    ::SendMessageW(hwnd, WM_PAINT, 0, 0);
    EXPECT_EQ(probe->Count("draw"), 0);
    // A paint without any area must return before it replaces the frame, so the width from the
    // first Repaint remains.
    EXPECT_EQ(host->GetFrameSize().cx, 200); // the last good frame stays
    ::SetWindowPos(hwnd, nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Repaint(dialog);
    // Shows that the skipped paint left the host able to paint again once the window has a size.
    EXPECT_GE(probe->Count("draw"), 1);
}
