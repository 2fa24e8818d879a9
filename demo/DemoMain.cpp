// The demo program: the start of a configuration tool for a gaming keyboard.
//   sarvui_demo.exe [--layered] [--loading] [--page N] [--screenshot FILE.png] [--accessibility-dump]
//   sarvui_demo.exe --gallery DIR [--pages DIR]
// With --screenshot the window is painted once, saved as PNG and closed;
// the exit code is 0 when the file was written. With --accessibility-dump
// the accessible tree of every page is written to standard output. With
// --gallery every control class is drawn in each of its states into DIR
// (and, with --pages, the reference pages are written); the exit code is 0
// when all of it was drawn.
#include <cstdlib>
#include <string>
#include "DemoAccessibility.h"
#include "DemoColour.h"
#include "DemoWindow.h"
#include <shellapi.h>
#include "FrameCapture.h"
#include "ScrollingList.h"
#include "gallery/GalleryRun.h"

namespace {

struct CommandLine {
    demo::DemoOptions options;
    std::wstring screenshot;
    std::wstring gallery;
    std::wstring pages;
    bool accessibilityDump = false;
    bool valid = true;
};

CommandLine ParseCommandLine()
{
    CommandLine result;
    int argc = 0;
    LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (!argv)
        return result;
    for (int i = 1; i < argc; ++i) {
        std::wstring arg = argv[i];
        if (arg == L"--layered")
            result.options.layered = true;
        else if (arg == L"--loading")
            result.options.loading = true;
        else if (arg == L"--page" && i + 1 < argc)
            result.options.page = _wtoi(argv[++i]);
        else if (arg == L"--accessibility-dump")
            result.accessibilityDump = true;
        else if (arg == L"--screenshot" && i + 1 < argc)
            result.screenshot = argv[++i];
        else if (arg == L"--gallery" && i + 1 < argc)
            result.gallery = argv[++i];
        else if (arg == L"--pages" && i + 1 < argc)
            result.pages = argv[++i];
        else
            result.valid = false;
    }
    ::LocalFree(argv);
    return result;
}

void PumpPending()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// Errors go to the standard error stream when there is one (a console or a
// pipe); a WIN32 program started from a shell under Wine has one.
void Report(const std::wstring& line)
{
    HANDLE err = ::GetStdHandle(STD_ERROR_HANDLE);
    if (!err || err == INVALID_HANDLE_VALUE)
        return;
    const std::wstring text = line + L"\n";
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size > 0 ? size : 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &utf8[0], size, nullptr, nullptr);
    DWORD done = 0;
    ::WriteFile(err, utf8.data(), static_cast<DWORD>(utf8.size() - 1), &done, nullptr);
}

int RunGallery(const CommandLine& cmd)
{
    const gallery::GalleryResult result = gallery::RunGallery(cmd.gallery, cmd.pages);
    PumpPending();
    for (const std::wstring& error : result.errors)
        Report(L"gallery: " + error);
    Report(L"gallery: " + std::to_wstring(result.written.size()) + L" files written");
    return result.errors.empty() ? 0 : 4;
}

int Run(const CommandLine& cmd)
{
    if (!cmd.gallery.empty())
        return RunGallery(cmd);
    demo::ScrollingList::Register();
    demo::RegisterColourPanel();
    if (cmd.accessibilityDump)
        return demo::RunAccessibilityDump(cmd.options);
    demo::DemoWindow window(cmd.options);
    HWND hwnd = window.Open();
    if (!hwnd)
        return 2;
    if (cmd.screenshot.empty()) {
        SarvUI::Manager::MessageLoop();
        return 0;
    }
    window.SetQuitOnDestroy(false);
    PumpPending();
    const bool saved = demo::CaptureWindow(*window.GetPaintManager(), hwnd, cmd.screenshot.c_str());
    window.DestroyWindow();
    PumpPending();
    return saved ? 0 : 3;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    const CommandLine cmd = ParseCommandLine();
    if (!cmd.valid)
        return 1;
    SarvUI::Manager::SetInstance(instance);
    SarvUI::Manager::InitGdiplus();
    const int result = Run(cmd);
    SarvUI::Manager::UnInitGdiplus();
    return result;
}
