/*
 * Support for tests that drive a real window. The dialog logs notifications and repaint requests
 * before handing them to the base dialog, so logging leaves its behaviour unchanged. SetUp
 * registers the panel class before it opens the window, because AddPanel creates panels by that
 * name. Tests then send messages through the window handle and read pixels back from the frame
 * that SetUp asks the host to keep.
 */
#include "ScrollFixture.h"
#include <algorithm>

namespace scrolltest {

long LogDialog::OnMessage(UINT id, UINT code, UINT wParam, long lParam)
{
    Note note{id, code, wParam, lParam};
    notes.push_back(note);
    // The callback gets the local copy, so it may clear or grow the log without invalidating its
    // argument.
    if (onNote)
        onNote(note);
    return TestDialog::OnMessage(id, code, wParam, lParam);
}

long LogDialog::OnControlUpdate(CRect rect, int update, MControl* control)
{
    updates.push_back(control ? control->GetControlID() : 0);
    return TestDialog::OnControlUpdate(rect, update, control);
}

int LogDialog::UpdatesOf(UINT id) const
{
    return static_cast<int>(std::count(updates.begin(), updates.end(), id));
}

void DrawingPanel::DrawControl(HDC& dc, CRect paint)
{
    for (MControl* bar : {static_cast<MControl*>(GetScrollVertical()), static_cast<MControl*>(GetScrollHorizontal())})
        if (bar)
            bar->Draw(dc, paint);
}

void RegisterDrawingPanel()
{
    RegisterControlClass(L"ScrollTest.Panel", [](MObject* p, UINT id, CRect r, const wchar_t*, int a, int) -> MControl* {
        return new DrawingPanel(p, id, r, a);
    });
}

void WindowTest::SetUp()
{
    RegisterDrawingPanel();
    hwnd = dlg.Open(400, 300);
    ASSERT_NE(hwnd, nullptr);
    host().SetKeepFrame(1);
}

DrawingPanel* WindowTest::AddPanel(UINT id, CRect rect, int virtualHeight, int virtualWidth)
{
    auto* panel = static_cast<DrawingPanel*>(dlg.CreateControl(L"ScrollTest.Panel", id, rect, nullptr, 1, 1));
    if (panel) {
        panel->SetVirtualHeight(virtualHeight);
        panel->SetVirtualWidth(virtualWidth);
        panel->SetRect(rect);
    }
    return panel;
}

void WindowTest::Repaint()
{
    ::InvalidateRect(hwnd, nullptr, FALSE);
    ::UpdateWindow(hwnd);
}

DWORD WindowTest::Pixel(int x, int y) { return host().GetFramePixel(x, y) & 0x00FFFFFF; }

void WindowTest::Wheel(int x, int y, int delta)
{
    // WM_MOUSEWHEEL carries screen coordinates, unlike the client points the tests use. The delta
    // goes through short, so -120 keeps its sign as 0xFF88 in the high word.
    POINT pt = {x, y};
    ::ClientToScreen(hwnd, &pt);
    ::SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta))),
                   MAKELPARAM(pt.x, pt.y));
}

} // namespace scrolltest
