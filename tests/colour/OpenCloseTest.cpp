// Opening and closing windows full of the new controls many times leaves no
// GDI objects, windows or kernel handles behind.
#include "NoticeLog.h"
#include "LiveResources.h"

namespace sarvtest {
namespace {

DWORD KernelHandles()
{
    DWORD count = 0;
    ::GetProcessHandleCount(::GetCurrentProcess(), &count);
    return count;
}

// Wine 10 keeps region objects of its own for a window shaped with
// SetWindowRgn (one a call, more once the window is layered), even after the
// window is gone; the region handed over is deleted as it should be. The help balloon gives its popup rounded corners on every resize, so a
// window that shows it costs the platform regions the library cannot free.
// This replays those platform calls without the library: an owner window, and
// a visible popup created empty that takes a rounded region on each WM_SIZE
// (the empty one first), is moved to its size and turned into a layered window
// showing a 32-bit picture. Its growth is the platform's share of the count.
LRESULT CALLBACK RoundedPopupProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SIZE) {
        RECT rc = {};
        ::GetWindowRect(hwnd, &rc);
        HRGN region = ::CreateRoundRectRgn(0, 0, rc.right - rc.left, rc.bottom - rc.top, 3, 3);
        if (region && !::SetWindowRgn(hwnd, region, TRUE))
            ::DeleteObject(region);
    }
    return ::DefWindowProcW(hwnd, msg, wParam, lParam);
}

void PublishLayered(HWND hwnd, int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    ::SetWindowLongPtrW(hwnd, GWL_EXSTYLE, ::GetWindowLongPtrW(hwnd, GWL_EXSTYLE) | WS_EX_LAYERED);
    SIZE size = {width, height};
    POINT source = {0, 0};
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ::UpdateLayeredWindow(hwnd, nullptr, nullptr, &size, dc, &source, 0, &blend, ULW_ALPHA);
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
}

int PlatformGrowthOfRoundedPopups(int windows)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = RoundedPopupProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"OpenCloseRoundedPopup";
    ::RegisterClassW(&wc);
    auto cycle = [&wc] {
        HWND owner = ::CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 420, 540, nullptr,
                                       nullptr, wc.hInstance, nullptr);
        const DWORD style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
        HWND popup = ::CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"", style, 0, 0, 0, 0, owner, nullptr,
                                       wc.hInstance, nullptr);
        ::MoveWindow(popup, 100, 100, 68, 40, TRUE);
        PublishLayered(popup, 68, 40);
        Pump();
        ::DestroyWindow(owner);
        Pump();
    };
    cycle();
    const int before = LiveGdiObjects();
    for (int i = 0; i < windows; ++i)
        cycle();
    const int growth = LiveGdiObjects() - before;
    ::UnregisterClassW(wc.lpszClassName, wc.hInstance);
    return growth > 0 ? growth : 0;
}

// One window with every new control, painted and used.
void OpenUseAndClose()
{
    NoticeDialog dlg;
    HWND hwnd = dlg.Open(420, 540);
    ASSERT_NE(hwnd, nullptr);
    auto* icon = dynamic_cast<CIconButton*>(dlg.CreateControl(L"CIconButton", 1, CRect(10, 10, 110, 50), L"Icon", 1, 1));
    auto* swatch = dynamic_cast<CColorButton*>(dlg.CreateControl(L"CColorButton", 2, CRect(120, 10, 150, 40), L"", 1, 1));
    auto* timer = dynamic_cast<CTimerButton*>(dlg.CreateControl(L"CTimerButton", 3, CRect(160, 10, 260, 40), L"Send", 1, 1));
    auto* help = dynamic_cast<CHelpButton*>(dlg.CreateControl(L"CHelpButton", 4, CRect(270, 10, 290, 30), L"Help", 1, 1));
    auto* palette = dynamic_cast<MPalette*>(dlg.CreateControl(L"MPalette", 5, CRect(10, 60, 243, 220), L"", 1, 1));
    auto* select = dynamic_cast<CColorSelect*>(dlg.CreateControl(L"CColorSelect", 6, CRect(250, 60, 280, 240), L"", 1, 1));
    auto* wheel = dynamic_cast<CirclePalette*>(dlg.CreateControl(L"CirclePalette", 7, CRect(290, 60, 410, 180), L"", 1, 1));
    auto* card = dynamic_cast<DPIControl*>(dlg.CreateControl(L"DPIControl", 8, CRect(290, 190, 410, 310), L"", 1, 1));
    auto* picker = dynamic_cast<CColorPalette*>(dlg.CreateControl(L"CColorPalette", 9, CRect(10, 320, 330, 535), L"", 1, 1));
    ASSERT_TRUE(icon && swatch && timer && help && palette && select && wheel && card && picker);
    picker->SetImage(L"edit_frame.png", 4);
    icon->SetIconImage(Skins::kCheckBox, 8);
    palette->SetThumbImage(Skins::kPaletteThumb);
    wheel->SetImage(Skins::kCheckBox, 1);
    card->SetTitle(L"DPI 1");
    timer->SetRun(1);
    ::InvalidateRect(hwnd, nullptr, FALSE);
    ::UpdateWindow(hwnd);
    Click(hwnd, 50, 30);
    Click(hwnd, 100, 120);
    Click(hwnd, 350, 120);
    Click(hwnd, 265, 70);
    Click(hwnd, 350, 250);
    Click(hwnd, 60, 335);  // a preset of the picker
    Click(hwnd, 100, 420); // its colour field
    Move(hwnd, 280, 20);
    ::UpdateWindow(hwnd);
    ::DestroyWindow(hwnd);
    Pump();
}

TEST(OpenCloseTest, RepeatedWindowsLeaveNothingBehind)
{
    for (int i = 0; i < 3; ++i)
        OpenUseAndClose();
    const int gdi = LiveGdiObjects();
    const int windows = ThreadWindows();
    const DWORD handles = KernelHandles();
    ASSERT_GT(gdi, 0);
    const int cycles = 30;
    for (int i = 0; i < cycles; ++i)
        OpenUseAndClose();
    const int live = LiveGdiObjects();
    const int platform = PlatformGrowthOfRoundedPopups(cycles);
    // Beyond what the platform keeps, less than one object for every three windows.
    EXPECT_LT(live, gdi + platform + cycles / 3) << "the platform alone kept " << platform;
    EXPECT_EQ(ThreadWindows(), windows);
    EXPECT_LE(KernelHandles(), handles + 2);
}

} // namespace
} // namespace sarvtest
