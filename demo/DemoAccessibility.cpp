/*
 * Opens the demo window, steps through its tabs and writes the accessible tree of each page to
 * standard output as UTF-8. Messages are pumped after opening, after each tab change and after
 * destruction, so that posted work is done before the next step. The return value is 2 without a
 * window, 3 without a tab control or when a page gave no tree, and 0 otherwise.
 */
#include "DemoAccessibility.h"
#include <string>
#include <vector>
#include "DemoIds.h"
#include "DemoPages.h"

namespace demo {

namespace {

// Handles what is queued and returns; unlike GetMessage, PeekMessage does not wait for more.
void PumpPending()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

void WriteOut(const std::wstring& text)
{
    HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (!out || out == INVALID_HANDLE_VALUE || text.empty())
        return;
    // The first call only measures. The length is passed explicitly, so no terminating zero is
    // counted or written.
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                            nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &utf8[0], bytes, nullptr,
                          nullptr);
    DWORD written = 0;
    ::WriteFile(out, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}

} // namespace

int RunAccessibilityDump(const DemoOptions& options)
{
    DemoWindow window(options);
    window.SetQuitOnDestroy(false);
    HWND hwnd = window.Open();
    if (!hwnd)
        return 2;
    PumpPending();
    auto* tabs = dynamic_cast<MTabCtrl*>(window.GetControl(kIdTabs));
    int result = tabs ? 0 : 3;
    const int pages = tabs ? tabs->GetItemCount() : 0;
    for (int page = 0; page < pages; ++page) {
        tabs->SetSelectItem(page);
        PumpPending();
        const std::wstring tree = DumpAccessibleTree(hwnd);
        // The failure is remembered but the loop goes on, so the remaining pages are still
        // written.
        if (tree.empty())
            result = 3;
        TabItemInfo* info = tabs->GetItemInfo(page);
        WriteOut(L"== page " + std::to_wstring(page) + L": " + std::wstring(info ? info->text.GetString() : L"") +
                 L" ==\n" + tree + L"\n");
    }
    window.DestroyWindow();
    PumpPending();
    return result;
}

} // namespace demo
