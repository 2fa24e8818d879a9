// The demo program: the start of a configuration tool for a gaming keyboard.
//   sarvui_demo.exe [--layered] [--loading] [--page N] [--screenshot FILE.png]
// With --screenshot the window is painted once, saved as PNG and closed;
// the exit code is 0 when the file was written.
#include <cstdlib>
#include <string>
#include "DemoWindow.h"
#include <shellapi.h>
#include "FrameCapture.h"
#include "ScrollingList.h"

namespace {

struct CommandLine {
    demo::DemoOptions options;
    std::wstring screenshot;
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
        else if (arg == L"--screenshot" && i + 1 < argc)
            result.screenshot = argv[++i];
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

int Run(const CommandLine& cmd)
{
    demo::ScrollingList::Register();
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
