// Opening and closing windows full of the new controls many times leaves no
// GDI objects, windows or kernel handles behind.
#include "NoticeLog.h"

namespace sarvtest {
namespace {

// Live GDI objects of the process: every handle index the table answers for.
// Wine's window system makes a few of its own now and then (update regions,
// the bitmaps of a cursor shown while another test program moves the shared
// pointer over the window), so a leak shows as growth with the number of
// windows, not as any difference at all.
int LiveGdiObjects()
{
    int live = 0;
    for (UINT_PTR h = 1; h < 0x10000; ++h)
        if (::GetObjectType(reinterpret_cast<HGDIOBJ>(h)) != 0)
            ++live;
    return live;
}

int ThreadWindows()
{
    int count = 0;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND, LPARAM counter) -> BOOL {
            ++*reinterpret_cast<int*>(counter);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

DWORD KernelHandles()
{
    DWORD count = 0;
    ::GetProcessHandleCount(::GetCurrentProcess(), &count);
    return count;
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
    EXPECT_LT(LiveGdiObjects(), gdi + cycles / 3); // less than one object for every three windows
    EXPECT_EQ(ThreadWindows(), windows);
    EXPECT_LE(KernelHandles(), handles + 2);
}

} // namespace
} // namespace sarvtest
