/*
 * Records what a host delivers to a control and drives a real window with synthetic input. Probe
 * hooks append to an event list, most then run an optional callback, and input hooks return a
 * configurable result. TestDialog creates probes through the control factory, so RegisterProbe
 * must run before AddProbe.
 */
#include "TestHost.h"
#include <algorithm>

namespace sarvtest {

Probe::~Probe()
{
    if (destroyed)
        *destroyed = true;
}

void Probe::DrawControl(HDC& dc, CRect)
{
    HBRUSH brush = ::CreateSolidBrush(fill);
    ::FillRect(dc, &m_rcControl, brush);
    ::DeleteObject(brush);
    events.push_back({"draw", m_uID, 0, 0});
}

// The result arrives by value, so a callback that changes a handle field affects later events, not
// this one, and no member is read after the callback.
int Probe::Record(const char* what, CPoint p, int result)
{
    events.push_back({what, m_uID, p.x, p.y});
    if (onEvent)
        onEvent(this, what);
    return result;
}

int Probe::OnControlScroll(int, UINT down, CPoint p)
{
    return Record(down ? "wheel-down" : "wheel-up", p, handleScroll);
}

int Probe::OnControlKeyDown(UINT key, UINT, UINT mods)
{
    events.push_back({"key", m_uID, static_cast<int>(key), static_cast<int>(mods)});
    if (onEvent)
        onEvent(this, "key");
    return handleKeys;
}

int Probe::OnControlTimer()
{
    events.push_back({"tick", m_uID, 0, 0});
    if (onEvent)
        onEvent(this, "tick");
    return 1;
}

int Probe::SetControlFocus(int focus)
{
    events.push_back({focus ? "focus" : "blur", m_uID, 0, 0});
    m_bFocused = focus;
    if (!focus)
        MControl::SetControlFocus(0);
    return 0;
}

int Probe::Count(const std::string& what) const
{
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.what == what; }));
}

// Searches from the newest event back; null if none matches. The pointer goes into the events
// vector, so recording another event or calling Clear can invalidate it.
const Event* Probe::Last(const std::string& what) const
{
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->what == what)
            return &*it;
    return nullptr;
}

void RegisterProbe()
{
    RegisterControlClass(L"TestProbe", [](MObject* parent, UINT id, CRect rect, const wchar_t*, int a, int b) -> MControl* {
        return new Probe(parent, id, rect, a, b, 1);
    });
}

HWND TestDialog::Open(int width, int height, int x, int y)
{
    HWND hwnd = Create(nullptr, L"SarvUI test", WS_POPUP, WS_EX_TOOLWINDOW, CRect(x, y, x + width, y + height));
    if (hwnd) {
        Host().SetPaintPause(0);
        ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
        Pump();
    }
    return hwnd;
}

void TestDialog::InitUI(CRect) { ++initUICount; }

LRESULT TestDialog::OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCLBUTTONDOWN && wParam == HTCAPTION) {
        ++drags;
        return 0;
    }
    return MDialog::OnWindowMessage(msg, wParam, lParam);
}

long TestDialog::OnMessage(UINT id, UINT code, UINT, long)
{
    notifications.emplace_back(id, code);
    return 0;
}

Probe* TestDialog::AddProbe(UINT id, CRect rect)
{
    return static_cast<Probe*>(CreateControl(L"TestProbe", id, rect, nullptr, 1, 1));
}

LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam, int x, int y)
{
    // Packs client coordinates into 16-bit halves: (10, 20) becomes 0x0014000A. Sending is
    // synchronous, so the window has handled the message on return.
    return ::SendMessageW(hwnd, msg, wParam, MAKELPARAM(x, y));
}

void Move(HWND hwnd, int x, int y, WPARAM keys) { Send(hwnd, WM_MOUSEMOVE, keys, x, y); }

void Click(HWND hwnd, int x, int y)
{
    Move(hwnd, x, y);
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, x, y);
    Send(hwnd, WM_LBUTTONUP, 0, x, y);
}

void Pump()
{
    MSG msg;
    // Drains the queue without blocking and ends once it is empty.
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

KeyState::KeyState(std::initializer_list<int> keys)
{
    ::GetKeyboardState(m_saved);
    BYTE state[256];
    std::copy(m_saved, m_saved + 256, state);
    // The high bit marks a key as down. Each value indexes the 256-byte table, so it must be 0 to
    // 255.
    for (int k : keys)
        state[k] = 0x80;
    ::SetKeyboardState(state);
}

// Puts back the whole saved table, so nested scopes must end in reverse order.
KeyState::~KeyState() { ::SetKeyboardState(m_saved); }

} // namespace sarvtest
