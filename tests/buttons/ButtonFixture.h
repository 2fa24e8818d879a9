#pragma once
// A real frame window whose notifications and repaint requests are recorded
// in one log, with skins written by the test and pixels read back from the
// painted frame.
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "SkinFiles.h"
#include "TestHost.h"

namespace buttontest {

using namespace sarvtest;

// Solid colours of generated skin cells (0xAARRGGBB).
const DWORD kNormal = 0xFFC80000;
const DWORD kHover = 0xFF00C800;
const DWORD kPressed = 0xFF0000C8;
const DWORD kDisabled = 0xFFC8C800;
const DWORD kCheckedNormal = 0xFFC800C8;
const DWORD kCheckedHover = 0xFF00C8C8;
const DWORD kCheckedPressed = 0xFFFF8000;
const DWORD kCheckedDisabled = 0xFF808080;
// Background of the test window (COLORREF) and the same as a frame pixel.
const COLORREF kBackground = RGB(0, 0, 40);
const DWORD kBackgroundPixel = 0x000028;

// One entry of the log: a notification or a repaint request.
struct Entry {
    enum Kind { Code, Update } kind;
    UINT id;
    UINT value; // the code, or the update flag
    long lParam;
    bool operator==(const Entry& o) const
    {
        return kind == o.kind && id == o.id && value == o.value && (kind == Update || lParam == o.lParam);
    }
};
inline Entry Code(UINT id, UINT code, long lParam = 0) { return {Entry::Code, id, code, lParam}; }
inline Entry Update(UINT id, int update) { return {Entry::Update, id, static_cast<UINT>(update), 0}; }
std::string Describe(const std::vector<Entry>& log);

class LogDialog : public TestDialog {
public:
    long OnMessage(UINT id, UINT code, UINT wParam, long lParam) override;
    long OnControlUpdate(CRect rect, int update, MControl* control) override;

    std::vector<Entry> log;
    // Runs inside every repaint request before it is passed to the host.
    void (*onUpdate)(LogDialog& self, MControl* control) = nullptr;
    // Runs inside every notification, after it is logged.
    void (*onCode)(LogDialog& self, UINT id, UINT code) = nullptr;
    void* context = nullptr;

    // The entries about one control.
    std::vector<Entry> For(UINT id) const;
    std::vector<UINT> CodesOf(UINT id) const;
};

class ButtonTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    PaintManager& host() { return dlg.Host(); }
    template <class T> T* Make(const wchar_t* className, UINT id, CRect rect, const wchar_t* caption = L"")
    {
        MControl* c = dlg.CreateControl(className, id, rect, caption, 1, 1);
        return dynamic_cast<T*>(c);
    }
    // Paints the whole window now and keeps the frame.
    void Paint();
    DWORD PixelAt(int x, int y) { return host().GetFramePixel(x, y) & 0xFFFFFF; }
    // Whether the painted pixel is the colour (within a small tolerance).
    bool Shows(int x, int y, DWORD argb) { return RgbDistance(PixelAt(x, y), argb & 0xFFFFFF) <= 8; }

    // Pointer and keys, as real window messages.
    void MoveTo(int x, int y, bool buttonDown = false) { Move(hwnd, x, y, buttonDown ? MK_LBUTTON : 0); }
    void Press(int x, int y) { Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, x, y); }
    void Release(int x, int y) { Send(hwnd, WM_LBUTTONUP, 0, x, y); }
    void ClickAt(int x, int y)
    {
        MoveTo(x, y);
        Press(x, y);
        Release(x, y);
    }
    void Key(UINT vk) { ::SendMessageW(hwnd, WM_KEYDOWN, vk, 1); }

    LogDialog dlg;
    HWND hwnd = nullptr;
    std::vector<std::wstring> skins;
    // Writes a skin strip of solid cells and removes it at the end of the test.
    void Skin(const wchar_t* name, const std::vector<DWORD>& colors, int cellWidth, int height);
    // A skin strip whose every pixel comes from colorAt(x, y).
    void SkinFrom(const wchar_t* name, int width, int height, const std::function<DWORD(int x, int y)>& colorAt);
};

// Four push-button cells, the same four checked, and all eight of a check box.
const std::vector<DWORD> kPushCells = {kNormal, kHover, kPressed, kDisabled};
const std::vector<DWORD> kCheckedCells = {kCheckedNormal, kCheckedHover, kCheckedPressed, kCheckedDisabled};
const std::vector<DWORD> kCheckCells = {kNormal,        kHover,        kPressed,        kDisabled,
                                        kCheckedNormal, kCheckedHover, kCheckedPressed, kCheckedDisabled};

} // namespace buttontest
