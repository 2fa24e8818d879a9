// Drag pictures of controls, and a complete drag of a control onto its
// own window driven by real input.
#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include "DropFixture.h"

using namespace droptest;

namespace {

const COLORREF kProbeColor = RGB(0, 200, 0);

// A probe that gives its whole picture for dragging.
class DragProbe : public sarvtest::Probe {
public:
    using Probe::Probe;
    HBITMAP GetControlDropBitmap() override
    {
        // The part asked for is relative to the control, so the whole picture starts at 0, 0 and
        // not at the control's place in the window.
        CRect rc = GetRect();
        return m_pManager ? m_pManager->GetDropBitmap(this, CRect(0, 0, rc.Width(), rc.Height()), 0) : nullptr;
    }
};

// Registering in a static initialiser makes the class name known before any test creates a
// DragProbe. The result is kept so that a test can assert it.
const bool kRegistered = [] {
    return RegisterControlClass(L"DragProbe", [](MObject* parent, UINT id, CRect rect, const wchar_t*, int, int) -> MControl* {
        return new DragProbe(parent, id, rect);
    }) != 0;
}();

COLORREF PixelOf(HBITMAP bitmap, int x, int y)
{
    HDC dc = ::CreateCompatibleDC(nullptr);
    // The bitmap must not be selected into another device context at this time. The old object
    // goes back before the context is deleted, so the caller can still use or delete the bitmap.
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    COLORREF color = ::GetPixel(dc, x, y);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return color;
}

void SendMouse(int x, int y, DWORD extra)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Absolute mouse input runs from 0 to 65535 across the primary screen, so the last pixel must
    // map to 65535. On a screen 1920 wide, x = 1919 gives 65535 and x = 960 gives 32784.
    input.mi.dx = x * 65535 / (::GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = y * 65535 / (::GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | extra;
    ::SendInput(1, &input, sizeof(input));
}

} // namespace

TEST(DragPicture, PartOfAControlRelativeToIt)
{
    ASSERT_TRUE(kRegistered);
    DropDialog dialog;
    dialog.Open(200, 150, 100, 600);
    auto* probe = static_cast<sarvtest::Probe*>(dialog.CreateControl(L"DragProbe", 5, CRect(40, 30, 100, 70), nullptr, 1, 1));
    ASSERT_NE(nullptr, probe);
    probe->fill = kProbeColor;
    HBITMAP part = dialog.Host().GetDropBitmap(probe, CRect(10, 5, 30, 25), 0);
    ASSERT_NE(nullptr, part);
    BITMAP info = {};
    ::GetObjectW(part, sizeof(info), &info);
    // The part from 10, 5 to 30, 25 is 20 pixels each way, so 0, 0 and 19, 19 below are its
    // opposite corners.
    EXPECT_EQ(20, info.bmWidth);
    EXPECT_EQ(20, info.bmHeight);
    EXPECT_EQ(32, info.bmBitsPixel);
    EXPECT_EQ(kProbeColor, PixelOf(part, 0, 0));
    EXPECT_EQ(kProbeColor, PixelOf(part, 19, 19));
    ::DeleteObject(part);
    // A part reaching past the control shows what is not the control.
    HBITMAP beyond = dialog.Host().GetDropBitmap(probe, CRect(-10, 0, 10, 10), 0);
    ASSERT_NE(nullptr, beyond);
    // The part starts 10 pixels left of the control: columns 0 to 9 show what lies beside it and
    // 10 to 19 the control. Column 2 is outside, column 15 inside.
    EXPECT_NE(kProbeColor, PixelOf(beyond, 2, 2));
    EXPECT_EQ(kProbeColor, PixelOf(beyond, 15, 5));
    ::DeleteObject(beyond);
    EXPECT_EQ(nullptr, dialog.Host().GetDropBitmap(nullptr, CRect(0, 0, 5, 5), 0));
    EXPECT_EQ(nullptr, dialog.Host().GetDropBitmap(probe, CRect(0, 0, 0, 5), 0));
}

TEST(DragAndDrop, ControlDraggedOntoItsWindowArrivesAsItsPicture)
{
    DropDialog dialog;
    HWND hwnd = dialog.Open(240, 160, 300, 650);
    auto* probe = static_cast<sarvtest::Probe*>(dialog.CreateControl(L"DragProbe", 5, CRect(20, 20, 80, 60), nullptr, 1, 1));
    ASSERT_NE(nullptr, probe);
    probe->fill = kProbeColor;
    probe->SetDragDrop(1);
    ::UpdateWindow(hwnd);

    // The start lies inside the probe, the end outside it but still within the window.
    POINT start = {50, 40}, end = {180, 120};
    ::ClientToScreen(hwnd, &start);
    ::ClientToScreen(hwnd, &end);
    ::SetCursorPos(start.x, start.y);
    // The pointer has to be on the probe before the button goes down. Pumping after each step lets
    // the window handle it before the next one is sent.
    SendMouse(start.x, start.y, 0);
    sarvtest::Pump();
    SendMouse(start.x, start.y, MOUSEEVENTF_LEFTDOWN);
    sarvtest::Pump();
    ASSERT_EQ(1, dialog.Host().IsDragArmed());

    // The drag loop runs inside the window's move handling; the rest of the
    // gesture comes from another thread while it runs.
    std::atomic<bool> done{false};
    std::thread gesture([&] {
        ::Sleep(150);
        // Ten equal steps cover the 130 x 80 pixels between the points; step 5 is 65 right and 40
        // down from the start.
        for (int i = 1; i <= 10; ++i) {
            SendMouse(start.x + (end.x - start.x) * i / 10, start.y + (end.y - start.y) * i / 10, 0);
            ::Sleep(30);
        }
        SendMouse(end.x, end.y, MOUSEEVENTF_LEFTUP);
        done = true;
    });
    // This small move is what starts the drag once it is pumped. The other thread must already be
    // running, because the pump does not return until that thread releases the button.
    SendMouse(start.x + 1, start.y + 1, 0);
    const DWORD deadline = ::GetTickCount() + 5000;
    // Both conditions are needed, as the picture may arrive after the gesture ends. The deadline
    // keeps a failed drop from looping forever.
    while ((!done || dialog.pictures.empty()) && ::GetTickCount() < deadline) {
        sarvtest::Pump();
        ::Sleep(10);
    }
    // Joined before the assertions: a failing ASSERT returns at once, and destroying a thread that
    // is still joinable ends the whole program.
    gesture.join();
    sarvtest::Pump();

    ASSERT_EQ(1u, dialog.pictures.size());
    EXPECT_EQ(60, dialog.pictures[0].cx);
    EXPECT_EQ(40, dialog.pictures[0].cy);
    EXPECT_EQ(kProbeColor, dialog.firstPixel);
    EXPECT_EQ(0, dialog.Host().IsDragArmed());
    // The release ended the press at the drop point, in client coordinates.
    ASSERT_FALSE(dialog.releases.empty());
    EXPECT_EQ(MAKELPARAM(180, 120), dialog.releases[0]);
    // The cursor is free again.
    RECT clip = {};
    ::GetClipCursor(&clip);
    EXPECT_EQ(::GetSystemMetrics(SM_CXSCREEN), clip.right - clip.left);
}
