#pragma once
// A real frame window that records every notification (with wParam and
// lParam) and every repaint request, a test fixture around it with skins
// written by the test and pixels read back from the painted frame. Header-only.
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "SkinFiles.h"
#include "TestHost.h"

namespace sarvtest {

struct Notice {
    UINT id;
    UINT code;
    UINT wParam;
    long lParam;
    bool operator==(const Notice& o) const
    {
        return id == o.id && code == o.code && wParam == o.wParam && lParam == o.lParam;
    }
};

inline std::string Describe(const std::vector<Notice>& notices)
{
    std::string out;
    for (const Notice& n : notices)
        out += "(" + std::to_string(n.id) + "," + std::to_string(n.code) + "," + std::to_string(n.wParam) + "," +
               std::to_string(n.lParam) + ") ";
    return out;
}

class NoticeDialog : public TestDialog {
public:
    long OnMessage(UINT id, UINT code, UINT wParam, long lParam) override
    {
        notices.push_back({id, code, wParam, lParam});
        if (onNotice)
            onNotice(id, code);
        return TestDialog::OnMessage(id, code, wParam, lParam);
    }
    long OnControlUpdate(CRect rect, int update, MControl* control) override
    {
        updates.emplace_back(control ? control->GetControlID() : 0u, update);
        return TestDialog::OnControlUpdate(rect, update, control);
    }
    // The notices of one sender, and of one sender and code.
    std::vector<Notice> From(UINT id) const
    {
        std::vector<Notice> out;
        for (const Notice& n : notices)
            if (n.id == id)
                out.push_back(n);
        return out;
    }
    std::vector<UINT> CodesOf(UINT id) const
    {
        std::vector<UINT> out;
        for (const Notice& n : notices)
            if (n.id == id)
                out.push_back(n.code);
        return out;
    }
    int UpdatesOf(UINT id) const
    {
        int n = 0;
        for (auto& u : updates)
            n += u.first == id ? 1 : 0;
        return n;
    }
    void Clear()
    {
        notices.clear();
        updates.clear();
    }

    std::vector<Notice> notices;
    std::vector<std::pair<UINT, int>> updates;
    std::function<void(UINT id, UINT code)> onNotice;
};

// Background of the test window (COLORREF) and the same as a frame pixel.
const COLORREF kWindowBack = RGB(0, 0, 40);

class NoticeTest : public ::testing::Test {
public:
    void SetUp() override
    {
        hwnd = dlg.Open(width, height);
        ASSERT_NE(hwnd, nullptr);
        host().SetKeepFrame(1);
        host().SetBackColor(kWindowBack, kWindowBack);
    }
    void TearDown() override
    {
        if (hwnd && ::IsWindow(hwnd))
            ::DestroyWindow(hwnd);
        Pump();
        for (const std::wstring& name : skins)
            RemoveSkin(name.c_str());
    }

    PaintManager& host() { return dlg.Host(); }
    template <class T> T* Make(const wchar_t* className, UINT id, CRect rect, const wchar_t* caption = L"")
    {
        return dynamic_cast<T*>(dlg.CreateControl(className, id, rect, caption, 1, 1));
    }
    // Paints the whole window now and keeps the frame.
    void Paint()
    {
        ::InvalidateRect(hwnd, nullptr, FALSE);
        ::UpdateWindow(hwnd);
    }
    // Paints what is invalid now (what the controls asked for).
    void Flush() { ::UpdateWindow(hwnd); }
    DWORD PixelAt(int x, int y) { return host().GetFramePixel(x, y) & 0xFFFFFF; }
    bool Shows(int x, int y, DWORD rgb, int tolerance = 8) { return RgbDistance(PixelAt(x, y), rgb & 0xFFFFFF) <= tolerance; }
    static DWORD Rgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

    void MoveTo(int x, int y, bool buttonDown = false) { Move(hwnd, x, y, buttonDown ? MK_LBUTTON : 0); }
    // The host finds the control under the pointer at a move: a press is
    // preceded by one, as it is on a real screen.
    void Press(int x, int y)
    {
        MoveTo(x, y);
        Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, x, y);
    }
    void Release(int x, int y) { Send(hwnd, WM_LBUTTONUP, 0, x, y); }
    void ClickAt(int x, int y)
    {
        Press(x, y);
        Release(x, y);
    }
    void ClickAt(const CRect& r) { ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

    // A skin strip of solid cells, removed at the end of the test.
    void Skin(const wchar_t* name, const std::vector<DWORD>& colors, int cellWidth, int cellHeight)
    {
        int cells = static_cast<int>(colors.size());
        SkinFrom(name, cellWidth * cells, cellHeight, [&](int x, int) { return colors[x / cellWidth]; });
    }
    void SkinFrom(const wchar_t* name, int w, int h, const std::function<DWORD(int x, int y)>& colorAt)
    {
        std::wstring folder = Manager::GetExeFolder().GetString();
        ::CreateDirectoryW((folder + L"skins").c_str(), nullptr);
        ::CreateDirectoryW((folder + L"skins\\theme1").c_str(), nullptr);
        Gdiplus::Bitmap bitmap(w, h, PixelFormat32bppARGB);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                bitmap.SetPixel(x, y, Gdiplus::Color(colorAt(x, y)));
        CLSID png;
        ASSERT_TRUE(PngEncoder(png));
        ASSERT_EQ(bitmap.Save(SkinPath(name).c_str(), &png, nullptr), Gdiplus::Ok);
        skins.push_back(name);
    }

    int width = 400;
    int height = 300;
    NoticeDialog dlg;
    HWND hwnd = nullptr;
    std::vector<std::wstring> skins;
};

// Solid colours of generated skin cells (0xAARRGGBB).
const DWORD kCellNormal = 0xFFC80000;
const DWORD kCellHover = 0xFF00C800;
const DWORD kCellPressed = 0xFF0000C8;
const DWORD kCellDisabled = 0xFFC8C800;
const std::vector<DWORD> kFourCells = {kCellNormal, kCellHover, kCellPressed, kCellDisabled};

} // namespace sarvtest
