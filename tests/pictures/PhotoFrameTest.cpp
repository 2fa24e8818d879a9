// CPhotoFrame: picture under a frame overlay, state cells and click codes
// through real mouse messages.
#include <gtest/gtest.h>
#include "AnimationKit.h"
#include "DisplayFixture.h"

using namespace sarvtest;

namespace {

// Checks a control that draws two layers, a picture and above it an overlay whose cell follows the
// mouse state. Two sample points tell the layers apart: the corner lies on the overlay's ring, the
// centre in its clear inside, where the picture shows through. Mouse messages go to the dialog
// window, and the results are read from the control's state, the painted frame and the
// notifications the dialog collected.
const COLORREF kBack = RGB(0, 0, 90);
// Overlay cells: a 4-pixel ring in the state's colour, clear inside.
const DWORD kRingColors[] = {0xFF00FF00, 0xFFFFFF00, 0xFFFF00FF};

class PhotoFrameTest : public FrameTest {
protected:
    PhotoFrameTest() : FrameTest(300, 200, kBack) {}
    static void SetUpTestSuite()
    {
        WriteImage(L"photo_red.png", 20, 20, [](int, int) { return 0xFFFF0000; });
        // The strip holds three 30-pixel cells: x / 30 picks the cell and x % 30 the column inside
        // it. At y = 10, x = 62 is column 2 of cell 2 and gets the magenta ring, while x = 64 is
        // column 4 and stays clear.
        WriteImage(L"photo_rings.png", 90, 30, [](int x, int y) -> DWORD {
            int cx = x % 30;
            bool ring = cx < 4 || y < 4 || cx >= 26 || y >= 26;
            return ring ? kRingColors[x / 30] : 0;
        });
        // Cyan is not among kRingColors, so a corner in this colour can only come from this
        // overlay.
        WriteImage(L"photo_ring1.png", 30, 30, [](int x, int y) -> DWORD {
            return x < 4 || y < 4 || x >= 26 || y >= 26 ? 0xFF00FFFF : 0;
        });
    }
    CPhotoFrame* Make()
    {
        MControl* c = dlg.CreateControl(L"CPhotoFrame", 21, rect, nullptr, 1, 1);
        return c && c->IsClass(L"CPhotoFrame") ? static_cast<CPhotoFrame*>(c) : nullptr;
    }
    DWORD At(int x, int y) { return host().GetFramePixel(x, y) & 0xFFFFFF; }
    DWORD Corner() { return At(rect.left + 1, rect.top + 1); }
    // This is window point (100, 80), which is also where the tests put the pointer.
    DWORD Centre() { return At(rect.left + 50, rect.top + 30); }

    const CRect rect{50, 50, 150, 110};
};

TEST_F(PhotoFrameTest, EachStateShowsItsOwnOverlayCellOverThePicture)
{
    CPhotoFrame* photo = Make();
    ASSERT_NE(photo, nullptr);
    ASSERT_EQ(photo->SetPhotoFrame(L"photo_red.png", 1), 1);
    // Stretching spreads the 20 x 20 picture over the whole 100 x 60 control, so the picture
    // reaches the corner as well as the centre.
    ASSERT_EQ(photo->SetShowMode(SHOW_MODE_STRETCH, 0), 1);
    ASSERT_EQ(photo->SetImage(L"photo_rings.png", 3), 1);
    Paint();
    EXPECT_LE(RgbDistance(Corner(), 0x00FF00), 2) << std::hex << Corner();
    EXPECT_LE(RgbDistance(Centre(), 0xFF0000), 2) << std::hex << Centre();

    Move(hwnd, 100, 80);
    ::UpdateWindow(hwnd);
    EXPECT_EQ(photo->GetState(), 1);
    EXPECT_LE(RgbDistance(Corner(), 0xFFFF00), 2) << std::hex << Corner();
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 100, 80);
    ::UpdateWindow(hwnd);
    EXPECT_EQ(photo->GetState(), 2);
    EXPECT_LE(RgbDistance(Corner(), 0xFF00FF), 2) << std::hex << Corner();
    EXPECT_LE(RgbDistance(Centre(), 0xFF0000), 2);
    // The button is released inside before the pointer leaves, so the state can return to 0 rather
    // than end in a held press.
    Send(hwnd, WM_LBUTTONUP, 0, 100, 80);
    Move(hwnd, 250, 180);
    ::UpdateWindow(hwnd);
    EXPECT_EQ(photo->GetState(), 0);
    EXPECT_LE(RgbDistance(Corner(), 0x00FF00), 2) << std::hex << Corner();
}

TEST_F(PhotoFrameTest, ASingleCellOverlayOrNoneShowsInEveryState)
{
    CPhotoFrame* photo = Make();
    ASSERT_NE(photo, nullptr);
    ASSERT_EQ(photo->SetPhotoFrame(L"photo_red.png", 1), 1);
    ASSERT_EQ(photo->SetShowMode(SHOW_MODE_STRETCH, 0), 1);
    Move(hwnd, 100, 80); // hover without an overlay: the picture stays
    Paint();
    EXPECT_EQ(photo->GetState(), 1);
    EXPECT_LE(RgbDistance(Corner(), 0xFF0000), 2) << std::hex << Corner();

    ASSERT_EQ(photo->SetImage(L"photo_ring1.png", 1), 1);
    Paint();
    EXPECT_LE(RgbDistance(Corner(), 0x00FFFF), 2) << std::hex << Corner();
    // With one cell there is nothing to switch to, so the same ring must show after the hover
    // state ends.
    Move(hwnd, 250, 180);
    Paint();
    EXPECT_LE(RgbDistance(Corner(), 0x00FFFF), 2) << std::hex << Corner();
}

TEST_F(PhotoFrameTest, AClickSendsPressThenClickAndAReleaseOutsideOnlyThePress)
{
    CPhotoFrame* photo = Make();
    ASSERT_NE(photo, nullptr);
    Click(hwnd, 100, 80);
    using Note = std::pair<UINT, UINT>;
    // Each pair is the control id and a code: 1 is sent on the press, 2 when the release completes
    // the click.
    EXPECT_EQ(dlg.notifications, (std::vector<Note>{{21, 1}, {21, 2}}));

    dlg.notifications.clear();
    Move(hwnd, 100, 80);
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 100, 80);
    // The button stays down while the pointer leaves, so the release lands outside and code 2 must
    // not follow.
    Move(hwnd, 250, 180, MK_LBUTTON);
    Send(hwnd, WM_LBUTTONUP, 0, 250, 180);
    EXPECT_EQ(dlg.notifications, (std::vector<Note>{{21, 1}}));

    dlg.notifications.clear();
    photo->SetEnabled(0);
    Click(hwnd, 100, 80);
    EXPECT_TRUE(dlg.notifications.empty());
}

TEST_F(PhotoFrameTest, FailedLoadsKeepWhatWasLoaded)
{
    CPhotoFrame* photo = Make();
    ASSERT_NE(photo, nullptr);
    ASSERT_EQ(photo->SetPhotoFrame(L"photo_red.png", 1), 1);
    ASSERT_EQ(photo->SetShowMode(SHOW_MODE_STRETCH, 0), 1);
    // Comparing pointers shows that a failed load keeps the same image object. MPicture behaves
    // differently: after a failed load it has no image.
    Gdiplus::Image* kept = photo->GetPhoto();
    EXPECT_EQ(photo->SetPhotoFrame(L"no_such_photo.png", 1), 0);
    EXPECT_EQ(photo->SetPhotoFrame(nullptr, 1), 0);
    EXPECT_EQ(photo->SetImage(L"no_such_overlay.png", 1), 0);
    EXPECT_EQ(photo->SetShowMode(SHOW_MODE_CUSTOM, 0), 0); // mode 5 is MPicture's only
    EXPECT_EQ(photo->GetPhoto(), kept);
    Paint();
    EXPECT_LE(RgbDistance(Centre(), 0xFF0000), 2);
}

} // namespace
