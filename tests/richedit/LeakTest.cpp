// Opening and closing windows with every edit class many times leaves no
// GDI objects, windows or kernel handles behind.
#include "EditFixture.h"
#include "SkinFiles.h"
#include "LiveResources.h"

using namespace sarvtest;

namespace {

int KernelHandles()
{
    DWORD count = 0;
    ::GetProcessHandleCount(::GetCurrentProcess(), &count);
    return static_cast<int>(count);
}

void OpenAndClose()
{
    TestDialog dlg;
    HWND hwnd = dlg.Open(400, 300);
    ASSERT_NE(hwnd, nullptr);
    auto* rich = static_cast<MRichEdit*>(dlg.CreateControl(L"MRichEdit", 10, CRect(10, 10, 200, 80), L"hint", 1, 1));
    auto* line = static_cast<MRichEdit*>(dlg.CreateControl(L"MEditEx", 11, CRect(10, 90, 200, 120), L"hint", 1, 1));
    auto* spin = dlg.CreateControl(L"CSpinButton", 12, CRect(10, 130, 100, 160), nullptr, 1, 1);
    auto* number = dlg.CreateControl(L"MSpinButton", 13, CRect(110, 130, 200, 160), nullptr, 1, 1);
    ASSERT_TRUE(rich && line && spin && number);
    rich->SetImage(L"test_leak_frame.png", 4);
    CLogonEdit* logon = new CLogonEdit(&dlg, 14, CRect(10, 170, 200, 220), L"Account", 1, 1);
    dlg.Host().GetControls()->push_back(logon);
    logon->SetManager(&dlg.Host());
    Click(hwnd, 50, 40);
    for (wchar_t ch : std::wstring(L"text\r")) {
        ::SendMessageW(hwnd, WM_CHAR, ch, 1);
        ::SendMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 1);
    }
    HFONT font = rich->GetDefaultFont();
    ::DeleteObject(font);
    ::InvalidateRect(hwnd, nullptr, FALSE);
    ::UpdateWindow(hwnd);
    Click(hwnd, 50, 140);
    ::SendMessageW(hwnd, WM_CHAR, L'7', 1);
    ::UpdateWindow(hwnd);
    ::DestroyWindow(hwnd);
    Pump();
}

} // namespace

TEST(EditLeaks, OpenAndCloseManyTimes)
{
    ASSERT_TRUE(WriteSkin(L"test_leak_frame.png", {0xFF400000, 0xFF004000, 0xFF000040, 0xFF303030}, 12, 12));
    // The first rounds load the engine and fill the platform's caches.
    for (int i = 0; i < 3; ++i)
        OpenAndClose();
    const int gdi = LiveGdiObjects();
    const int windows = ThreadWindows();
    const int handles = KernelHandles();
    const int rounds = 25;
    for (int i = 0; i < rounds; ++i)
        OpenAndClose();
    // One object per round would show as 25. The handle table may also hold
    // a few objects of programs running beside this one, hence the margin.
    EXPECT_LT(LiveGdiObjects(), gdi + rounds / 2);
    EXPECT_LE(ThreadWindows(), windows);
    EXPECT_LT(KernelHandles(), handles + rounds / 2);
    RemoveSkin(L"test_leak_frame.png");
}
