// A paint of part of the window draws the background only where the paint
// shows it or a drawn control copies it into its render cache; what reaches
// the screen and the caches is the same as with a full background.
#include <gtest/gtest.h>
#include <SkinFiles.h>
#include <TestHost.h>

using namespace SarvUI;
using namespace sarvtest;

namespace {

const DWORD kFillRgb = 0x090D13;   // default back colour as 0xRRGGBB
const DWORD kBorderRgb = 0xFF0000; // default border colour
const DWORD kSquareRgb = 0x30C050;

// A control with a render cache that covers only a small square in its
// middle: the rest of its cache is the background it copied from the frame.
class CachedSquare : public MControl {
public:
    CachedSquare(MObject* parent, UINT id, CRect rect) : MControl(parent, id, rect, 1, 1, 1) {}
    void DrawControl(HDC& dc, CRect) override
    {
        const int w = m_rcControl.Width(), h = m_rcControl.Height();
        if (!m_bUpdate) {
            UpdateMemDC(dc, w, h);
            ::BitBlt(m_hMemDC, 0, 0, w, h, dc, m_rcControl.left, m_rcControl.top, SRCCOPY);
            HBRUSH brush = ::CreateSolidBrush(RGB(0x30, 0xC0, 0x50));
            RECT square = {w / 2 - 5, h / 2 - 5, w / 2 + 5, h / 2 + 5};
            ::FillRect(m_hMemDC, &square, brush);
            ::DeleteObject(brush);
            ++rebuilds;
        }
        ::BitBlt(dc, m_rcControl.left, m_rcControl.top, w, h, m_hMemDC, 0, 0, SRCCOPY);
    }
    // A pixel of the render cache as 0xRRGGBB, in control coordinates.
    DWORD CachePixel(int x, int y) const
    {
        COLORREF c = ::GetPixel(m_hMemDC, x, y);
        return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
    int rebuilds = 0;
};

// A pixel of the window as shown, as 0xRRGGBB.
DWORD ShownPixel(HWND hwnd, int x, int y)
{
    HDC window = ::GetDC(hwnd);
    HDC memory = ::CreateCompatibleDC(window);
    HBITMAP bitmap = ::CreateCompatibleBitmap(window, 1, 1);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, 1, 1, window, x, y, SRCCOPY);
    COLORREF c = ::GetPixel(memory, 0, 0);
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(hwnd, window);
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

class BackgroundAreaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterControlClass(L"TestCachedSquare", [](MObject* parent, UINT id, CRect rect, const wchar_t*, int,
                                                     int) -> MControl* { return new CachedSquare(parent, id, rect); });
    }
    void SetUp() override
    {
        // Test programs run side by side on one desktop; windows that come
        // and go above this one would add their area to its update region.
        // This corner of the screen is used by no other test window.
        ASSERT_NE(dialog.Open(200, 150, 1060, 860), nullptr);
        hwnd = dialog.GetSafeHwnd();
        host = &dialog.Host();
    }
    CachedSquare* AddSquare(UINT id, CRect rect)
    {
        return static_cast<CachedSquare*>(dialog.CreateControl(L"TestCachedSquare", id, rect, nullptr, 1, 1));
    }
    void PaintAll()
    {
        ::InvalidateRect(hwnd, nullptr, FALSE);
        ::UpdateWindow(hwnd);
    }

    TestDialog dialog;
    HWND hwnd = nullptr;
    PaintManager* host = nullptr;
};

TEST_F(BackgroundAreaTest, CacheRebuiltInASmallPaintHoldsBackgroundUnderTheWholeControl)
{
    CachedSquare* square = AddSquare(1, CRect(20, 20, 140, 120));
    ASSERT_NE(square, nullptr);
    PaintAll();
    ASSERT_EQ(square->rebuilds, 1);

    // A content change that repaints only a corner of the control rebuilds
    // its whole cache from the frame under all of its rectangle.
    ::ValidateRect(hwnd, nullptr);
    square->UpdateControl(CRect(20, 20, 30, 30), 0, 1);
    ::UpdateWindow(hwnd);
    ASSERT_EQ(square->rebuilds, 2);
    EXPECT_LE(RgbDistance(square->CachePixel(110, 90), kFillRgb), 2) << std::hex << square->CachePixel(110, 90);
    EXPECT_LE(RgbDistance(square->CachePixel(2, 2), kFillRgb), 2);
    EXPECT_LE(RgbDistance(square->CachePixel(60, 50), kSquareRgb), 2);

    // The whole window drawn from that cache shows the background, not black.
    PaintAll();
    EXPECT_EQ(square->rebuilds, 2);
    EXPECT_LE(RgbDistance(ShownPixel(hwnd, 130, 110), kFillRgb), 2) << std::hex << ShownPixel(hwnd, 130, 110);
}

TEST_F(BackgroundAreaTest, SmallPaintShowsWhatAFullPaintShows)
{
    CachedSquare* square = AddSquare(1, CRect(5, 5, 45, 45));
    ASSERT_NE(square, nullptr);
    PaintAll();
    // Each pixel of the update rectangle is compared with the full paint:
    // the border, the fill, the control's background and its square.
    const POINT points[] = {{0, 0}, {3, 3}, {46, 46}, {8, 8}, {25, 25}};
    DWORD full[5];
    for (int i = 0; i < 5; ++i)
        full[i] = ShownPixel(hwnd, points[i].x, points[i].y);
    EXPECT_LE(RgbDistance(full[0], kBorderRgb), 2);
    EXPECT_LE(RgbDistance(full[1], kFillRgb), 2);
    EXPECT_LE(RgbDistance(full[4], kSquareRgb), 2);

    // Paint the rest of the window over with another colour of the frame,
    // then repaint only the corner: it must come back as it was.
    host->SetBackColor(RGB(200, 200, 200), RGB(0, 0, 255));
    PaintAll();
    host->SetBackColor(RGB(0x09, 0x0D, 0x13), RGB(255, 0, 0));
    RECT corner = {0, 0, 50, 50};
    ::InvalidateRect(hwnd, &corner, FALSE);
    ::UpdateWindow(hwnd);
    for (int i = 0; i < 5; ++i)
        EXPECT_LE(RgbDistance(ShownPixel(hwnd, points[i].x, points[i].y), full[i]), 2) << "point " << i;
    // Outside the update rectangle the window keeps what it showed.
    EXPECT_LE(RgbDistance(ShownPixel(hwnd, 100, 100), 0xC8C8C8), 2);
}

// Invalidates only the rectangle and paints; false when the update region
// that reached the paint was more than that rectangle.
bool PaintOnly(HWND hwnd, const RECT& rect)
{
    ::InvalidateRect(hwnd, &rect, FALSE);
    HRGN update = ::CreateRectRgn(0, 0, 0, 0);
    HRGN wanted = ::CreateRectRgnIndirect(&rect);
    const bool exact = ::GetUpdateRgn(hwnd, update, FALSE) != ERROR && ::EqualRgn(update, wanted);
    ::DeleteObject(update);
    ::DeleteObject(wanted);
    ::UpdateWindow(hwnd);
    return exact;
}

TEST_F(BackgroundAreaTest, SmallPaintOverABackgroundImageShowsTheImage)
{
    ASSERT_TRUE(WriteSkin(L"paintcost_back.png", {0xFF2080E0, 0xFFE08020}, 100, 150));
    RECT strip = {90, 40, 110, 60}; // across the two cells of the image
    // Windows of other test programs that come and go above this one add
    // their area to its update region; such a round proves nothing and is
    // taken again.
    bool onlyTheStrip = false;
    for (int round = 0; round < 20 && !onlyTheStrip; ++round) {
        host->LoadBKImage(CString(L"no_such_background.png")); // back to the two colours
        PaintAll();
        ASSERT_EQ(host->LoadBKImage(CString(L"paintcost_back.png")), 1);
        onlyTheStrip = PaintOnly(hwnd, strip);
    }
    ASSERT_TRUE(onlyTheStrip);
    EXPECT_LE(RgbDistance(ShownPixel(hwnd, 95, 50), 0x2080E0), 3) << std::hex << ShownPixel(hwnd, 95, 50);
    EXPECT_LE(RgbDistance(ShownPixel(hwnd, 105, 50), 0xE08020), 3) << std::hex << ShownPixel(hwnd, 105, 50);
    EXPECT_LE(RgbDistance(ShownPixel(hwnd, 150, 100), kFillRgb), 2); // not painted yet
    PaintAll();
    EXPECT_LE(RgbDistance(ShownPixel(hwnd, 150, 100), 0xE08020), 3);
    RemoveSkin(L"paintcost_back.png");
}

TEST_F(BackgroundAreaTest, KeptFrameStillHoldsTheWholeBackground)
{
    host->SetKeepFrame(1);
    PaintAll();
    RECT corner = {0, 0, 20, 20};
    ::InvalidateRect(hwnd, &corner, FALSE);
    ::UpdateWindow(hwnd);
    EXPECT_LE(RgbDistance(host->GetFramePixel(150, 100) & 0xFFFFFF, kFillRgb), 2);
    EXPECT_LE(RgbDistance(host->GetFramePixel(199, 149) & 0xFFFFFF, kBorderRgb), 2);
}

} // namespace
