// The window shadow: range checks, the computed shadow on small shapes,
// the "ShadowWnd" window following its parent, image shadows, lifetimes.
#include <gtest/gtest.h>
#include <memory>
#include "PopupFixture.h"

using namespace SarvUI;

namespace {

// Computes the shadow of a width x height rectangle.
std::vector<DWORD> Compute(int size, int sharpness, int darkness, int xo, int yo, unsigned long color, int width,
                           int height)
{
    // One left and one right edge per row. Here they are 0 and width throughout, which describes a
    // plain rectangle.
    std::vector<int> left(static_cast<size_t>(height), 0), right(static_cast<size_t>(height), width);
    // The shadow reaches size pixels past the shape on each side: a 20 x 20 shape with size 4
    // needs 28 x 28 pixels.
    std::vector<DWORD> out(static_cast<size_t>(width + 2 * size) * (height + 2 * size), 0);
    MShadow::ComputeShadow(size, sharpness, darkness, xo, yo, color, left.data(), right.data(), width, height,
                           out.data());
    return out;
}

// The stride is counted in pixels, not bytes, and must be the shape's width plus twice the size
// used in Compute.
DWORD At(const std::vector<DWORD>& bits, int stride, int x, int y) { return bits[static_cast<size_t>(y) * stride + x]; }

// A dialog with a shadow, shown without activation.
struct ShadowedDialog {
    sarvtest::TestDialog dialog;
    HWND hwnd = nullptr;
    // The values are set before the shadow is created. Darkness and offset stay at their defaults,
    // which is why the tests below expect an alpha of 150 and a shift of 5.
    explicit ShadowedDialog(int size, int x = 100, int y = 600)
    {
        hwnd = dialog.Open(200, 150, x, y);
        dialog.Host().SetSize(size);
        // The low byte is blue here, as in the frame's pixels, unlike in a COLORREF.
        dialog.Host().SetShadowColor(0x000000FF);
        dialog.CreateShadow(1, false);
        sarvtest::Pump();
    }
    MShadow& Shadow() { return dialog.Host().GetShadow(); }
};

CRect WindowRect(HWND hwnd)
{
    RECT rc = {};
    ::GetWindowRect(hwnd, &rc);
    return rc;
}

} // namespace

TEST(Shadow, SettersRefuseOutOfRangeAndKeepValues)
{
    // This host has no window, so the setters are tested on the stored values alone.
    PaintManager host;
    EXPECT_EQ(1, host.SetSize(35));
    EXPECT_EQ(1, host.SetSharpness(35));
    EXPECT_EQ(1, host.SetDarkness(255));
    EXPECT_EQ(1, host.SetPosition(-35, 35));
    struct Refused {
        const char* what;
        int result;
    };
    // The refused calls run while this array is filled, so they come before the getters below. Two
    // of them pair a valid coordinate with a bad one; the offsets must still read -35 and 35, so
    // neither half may be stored.
    const Refused refused[] = {
        {"size 36", host.SetSize(36)},          {"size -36", host.SetSize(-36)},
        {"sharpness 36", host.SetSharpness(36)}, {"darkness 256", host.SetDarkness(256)},
        {"position 0,-36", host.SetPosition(0, -36)}, {"position 36,0", host.SetPosition(36, 0)},
    };
    for (const Refused& r : refused)
        EXPECT_EQ(0, r.result) << r.what;
    MShadow& s = host.GetShadow();
    EXPECT_EQ(35, s.GetSize());
    EXPECT_EQ(35u, s.GetSharpness());
    EXPECT_EQ(255u, s.GetDarkness());
    EXPECT_EQ(-35, s.GetXOffset());
    EXPECT_EQ(35, s.GetYOffset());
    // A single negative side, here the top, is enough for a refusal.
    RECT negative = {0, -1, 0, 0};
    EXPECT_EQ(0, s.SetShadowCorner(negative));
    EXPECT_EQ(0, s.SetImage(static_cast<const wchar_t*>(nullptr)));
    EXPECT_EQ(0, s.IsUseImage());
}

TEST(Shadow, ComputedKernelErodedAnchorsAndClearInterior)
{
    // s = 4, p = 8: radius 8, no inner disc, anchors eroded 4 times (to
    // rows 8..19, columns 8..19); the window itself covers 4..23.
    const int d = 150, stride = 20 + 8;
    // Column 8 is the first anchor column, so the distances are purely vertical. The alpha is d *
    // (9 - distance) / 9, truncated: distance 8 gives 150 / 9 = 16 (0x10), distance 7 gives 300 /
    // 9 = 33.
    std::vector<DWORD> bits = Compute(4, 8, d, 0, 0, 0x000000FF, 20, 20);
    EXPECT_EQ(0x10000010u, At(bits, stride, 8, 0)) << "distance 8: alpha trunc(d / 9), blue";
    EXPECT_EQ(static_cast<DWORD>(33) << 24 | 33, At(bits, stride, 8, 1)) << "distance 7";
    EXPECT_EQ(0u, At(bits, stride, 0, 0)) << "beyond the radius";
    EXPECT_EQ(0u, At(bits, stride, 10, 10)) << "under the window";

    // s = 10, p = 4: radius 10, inner radius 6: full darkness close to the edge.
    const int stride2 = 20 + 20;
    // The window covers 10 to 29 here and the anchors are not eroded. Row 5 is at distance 5,
    // inside the inner radius; row 3 is at distance 7, where (11 - 7) / (11 - 6) = 4 / 5 of 150
    // leaves 120.
    std::vector<DWORD> wide = Compute(10, 4, d, 0, 0, 0x00FF0000, 20, 20);
    EXPECT_EQ(static_cast<DWORD>(d) << 24 | static_cast<DWORD>(d) << 16, At(wide, stride2, 15, 5));
    EXPECT_EQ(static_cast<DWORD>(120) << 24 | 120u << 16, At(wide, stride2, 15, 3)) << "distance 7: 0.8 d";
}

TEST(Shadow, OffsetShowsSolidStripsBesideAndBelowTheWindow)
{
    const int stride = 20 + 20, d = 200;
    // The shadow's shape covers 10 to 29, while the window, shifted back by the offset, covers 5
    // to 24. Position 27 is therefore outside the window but still in the solid part, and both
    // (10, 10) and (6, 6) lie under the window.
    std::vector<DWORD> bits = Compute(10, 4, d, 5, 5, 0x00FFFFFF, 20, 20);
    const DWORD solid = static_cast<DWORD>(d) << 24 | 0x00C8C8C8;
    EXPECT_EQ(solid, At(bits, stride, 27, 20)) << "right of the window";
    EXPECT_EQ(solid, At(bits, stride, 20, 27)) << "below the window";
    EXPECT_EQ(0u, At(bits, stride, 10, 10)) << "under the window (offset 5)";
    EXPECT_EQ(0u, At(bits, stride, 6, 6));
}

TEST(Shadow, SizeZeroComputesNothing)
{
    ShadowedDialog shadowed(0);
    ASSERT_NE(nullptr, shadowed.Shadow().GetHwnd());
    // The shadow window exists, but no frame has been built for it.
    EXPECT_EQ(0, shadowed.Shadow().GetFrameSize().cx);
}

TEST(Shadow, WindowFollowsParentMovesAndSizes)
{
    ShadowedDialog shadowed(6);
    MShadow& shadow = shadowed.Shadow();
    HWND window = shadow.GetHwnd();
    ASSERT_NE(nullptr, window);
    wchar_t name[32] = {};
    ::GetClassNameW(window, name, 32);
    EXPECT_STREQ(L"ShadowWnd", name);
    EXPECT_EQ(shadowed.hwnd, ::GetWindow(window, GW_OWNER));
    const LONG_PTR ex = ::GetWindowLongPtrW(window, GWL_EXSTYLE);
    // Layered gives the shadow its per-pixel alpha; transparent lets mouse input pass to the
    // windows beneath.
    EXPECT_EQ(WS_EX_LAYERED | WS_EX_TRANSPARENT, ex & (WS_EX_LAYERED | WS_EX_TRANSPARENT));
    EXPECT_TRUE(::IsWindowVisible(window));

    // Placed at parent + offset - size, 2 x size larger.
    CRect parent = WindowRect(shadowed.hwnd);
    // With size 6 and offset 5 the shadow starts 1 pixel before the parent and ends 11 pixels
    // after it, so a parent 200 wide gets a shadow 212 wide.
    CRect expected(parent.left + 5 - 6, parent.top + 5 - 6, parent.right + 5 + 6, parent.bottom + 5 + 6);
    EXPECT_TRUE(WindowRect(window) == expected);
    EXPECT_EQ(expected.Width(), shadow.GetFrameSize().cx);
    // Solid blue beside the window (shadow column of parent column W + 3),
    // clear under it.
    EXPECT_EQ(150u << 24 | 150u, shadow.GetFramePixel(6 + 200 - 5 + 3, 80));
    EXPECT_EQ(0u, shadow.GetFramePixel(40, 40));
    // Rows keep their order: solid below the window, soft above it.
    EXPECT_EQ(150u << 24 | 150u, shadow.GetFramePixel(100, 153));
    // Alpha is the top byte, so a pixel value below 150 << 24 means an alpha below 150.
    EXPECT_GT(150u << 24, shadow.GetFramePixel(100, 0));

    // A move only moves the shadow window.
    ::SetWindowPos(shadowed.hwnd, nullptr, 130, 640, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(130 + 5 - 6, WindowRect(window).left);
    EXPECT_EQ(640 + 5 - 6, WindowRect(window).top);

    // Shrinking rebuilds at once; growing waits for the parent's paint.
    ::SetWindowPos(shadowed.hwnd, nullptr, 0, 0, 180, 140, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(180 + 12, shadow.GetFrameSize().cx);
    ::SetWindowPos(shadowed.hwnd, nullptr, 0, 0, 240, 160, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The frame keeps its old width of 192 until UpdateWindow forces the parent's paint, which
    // rebuilds it at 252 and clears the pending flag.
    EXPECT_EQ(1, shadow.IsUpdatePending());
    EXPECT_EQ(180 + 12, shadow.GetFrameSize().cx);
    ::UpdateWindow(shadowed.hwnd);
    EXPECT_EQ(0, shadow.IsUpdatePending());
    EXPECT_EQ(240 + 12, shadow.GetFrameSize().cx);

    // A setter rebuilds the shown shadow.
    EXPECT_EQ(1, shadowed.dialog.SetShadowColor(0x0000FF00));
    // The parent is now 240 wide, so the sampled column moves to 244, again 3 columns past its
    // right edge.
    EXPECT_EQ(150u << 24 | 150u << 8, shadow.GetFramePixel(6 + 240 - 5 + 3, 80));

    // Hiding the parent hides the shadow.
    ::ShowWindow(shadowed.hwnd, SW_HIDE);
    EXPECT_FALSE(::IsWindowVisible(window));
    EXPECT_EQ(0, shadow.GetStatus() & MShadow::STATUS_SHOWN);
}

TEST(Shadow, ImageShadowStretchesAroundTheWindow)
{
    // One flat colour, so stretching cannot change the pixel that is compared below.
    ASSERT_TRUE(sarvtest::WriteSkin(L"shadow_frame.png", {0xFF804020}, 16, 16));
    ShadowedDialog shadowed(6);
    EXPECT_EQ(1, shadowed.dialog.SetShadowImage(L"shadow_frame.png", CRect(4, 3, 4, 3)));
    MShadow& shadow = shadowed.Shadow();
    CRect parent = WindowRect(shadowed.hwnd);
    // An image shadow is sized by its corner widths: 4 pixels left and right, 3 above and below.
    // The offset of 5 is not applied.
    EXPECT_TRUE(WindowRect(shadow.GetHwnd()) == CRect(parent.left - 4, parent.top - 3, parent.right + 4, parent.bottom + 3));
    EXPECT_EQ(parent.Width() + 8, shadow.GetFrameSize().cx);
    EXPECT_TRUE(popuptest::NearArgb(0xFF804020, shadow.GetFramePixel(1, 1)))
        << popuptest::Hex(shadow.GetFramePixel(1, 1));
    // A file that does not load gives the computed shadow again, sized for it.
    shadowed.dialog.SetShadowImage(L"no_such_shadow.png", CRect(4, 3, 4, 3));
    EXPECT_EQ(0, shadow.HasImage());
    // Back to twice the size of 6, although the corner widths were passed again with the missing
    // file.
    EXPECT_EQ(parent.Width() + 12, shadow.GetFrameSize().cx);
    EXPECT_EQ(150u << 24 | 150u, shadow.GetFramePixel(6 + 200 - 5 + 3, 80));
}

TEST(Shadow, CreatingTwiceKeepsOneWindowAndOneSubclass)
{
    ShadowedDialog shadowed(6);
    // A second subclassing would put another procedure here, so an equal value after the second
    // call shows there was none.
    const LONG_PTR procAfterFirst = ::GetWindowLongPtrW(shadowed.hwnd, GWLP_WNDPROC);
    HWND first = shadowed.Shadow().GetHwnd();
    shadowed.dialog.CreateShadow(1, true);
    EXPECT_EQ(first, shadowed.Shadow().GetHwnd());
    EXPECT_EQ(procAfterFirst, ::GetWindowLongPtrW(shadowed.hwnd, GWLP_WNDPROC));
    int owned = 0;
    // The thread may hold shadow windows of other dialogs, so the owner decides which ones count.
    for (HWND w : popuptest::ThreadWindowsOfClass(L"ShadowWnd"))
        if (::GetWindow(w, GW_OWNER) == shadowed.hwnd)
            ++owned;
    EXPECT_EQ(1, owned);
    // The parent still works through the chain.
    EXPECT_EQ(1, static_cast<int>(::SendMessageW(shadowed.hwnd, WM_ERASEBKGND, 0, 0)));
}

TEST(Shadow, ParentDestructionEndsTheShadowAlsoWhileDisabled)
{
    for (int disabled = 0; disabled <= 1; ++disabled) {
        auto shadowed = std::make_unique<ShadowedDialog>(6);
        // The shadow belongs to the dialog's host, not to the window, so this reference stays
        // valid after DestroyWindow until the pass ends.
        MShadow& shadow = shadowed->Shadow();
        HWND window = shadow.GetHwnd();
        ASSERT_NE(nullptr, window);
        shadow.DisableShadow(disabled);
        EXPECT_EQ(disabled ? FALSE : TRUE, ::IsWindowVisible(window));
        ::DestroyWindow(shadowed->hwnd);
        EXPECT_FALSE(::IsWindow(window));
        // The shadow has to notice the parent's end even while disabled, or it would keep a dead
        // handle.
        EXPECT_EQ(nullptr, shadow.GetParentHwnd()) << "disabled " << disabled;
        // Settings on a shadow without parent change only values.
        EXPECT_EQ(1, shadow.SetSize(8));
    }
}

TEST(Shadow, DestroyedBeforeItsParentGivesTheProcedureBack)
{
    sarvtest::TestDialog dialog;
    HWND hwnd = dialog.Open(120, 80, 60, 800);
    const LONG_PTR original = ::GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
    // Declared outside the block so the handle can still be checked after the shadow object is
    // gone.
    HWND window = nullptr;
    {
        MShadow shadow;
        // Size and visibility are set before Create, while the shadow has no parent yet.
        shadow.SetSize(4);
        shadow.ShowShadow(1);
        shadow.Create(&dialog.Host());
        window = shadow.GetHwnd();
        ASSERT_NE(nullptr, window);
        // Create has replaced the parent's window procedure; the shadow's destructor at the end of
        // the block must put the original back.
        EXPECT_NE(original, ::GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    }
    EXPECT_EQ(original, ::GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    EXPECT_FALSE(::IsWindow(window));
    // Messages and destruction still work.
    ::SetWindowPos(hwnd, nullptr, 70, 800, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The move is handled by the restored procedure with the shadow object already destroyed.
    EXPECT_EQ(70, WindowRect(hwnd).left);
}
