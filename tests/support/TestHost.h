#pragma once
// Shared fixtures for tests: a real frame window and a probe control that
// records what reaches it.
#include <string>
#include <vector>
#include <SarvUI.h>

namespace sarvtest {

using namespace SarvUI;

// One recorded event of a probe control.
struct Event {
    std::string what;
    UINT id;
    int x, y;
};

// A control that records its hooks. Class name "TestProbe" in the factory.
class Probe : public MControl {
public:
    Probe(MObject* parent, UINT id, CRect rect, int visible = 1, int enabled = 1, int response = 1)
        : MControl(parent, id, rect, visible, enabled, response)
    {
    }
    ~Probe() override;
    const wchar_t* GetClassNameW() const override { return L"TestProbe"; }

    void DrawControl(HDC& dc, CRect paint) override;
    int OnControlMouseMove(UINT, CPoint p) override { return Record("move", p, handleMove); }
    int OnControlLButtonDown(UINT, CPoint p) override { return Record("ldown", p, handleButtons); }
    int OnControlLButtonUp(UINT, CPoint p) override { return Record("lup", p, handleButtons); }
    int OnControlLButtonDblClk(UINT, CPoint p) override { return Record("ldbl", p, handleButtons); }
    int OnControlRButtonDown(UINT, CPoint p) override { return Record("rdown", p, handleButtons); }
    int OnControlRButtonUp(UINT, CPoint p) override { return Record("rup", p, handleButtons); }
    int OnControlScroll(int, UINT down, CPoint p) override;
    int OnControlKeyDown(UINT key, UINT, UINT mods) override;
    int OnControlTimer() override;
    int SetControlFocus(int focus) override;

    // Events seen so far, and whether one of a kind was seen.
    std::vector<Event> events;
    int Count(const std::string& what) const;
    const Event* Last(const std::string& what) const;
    void Clear() { events.clear(); }
    void SetDblClk(int on) { m_bDblClk = on; }
    int IsPressedFlag() const { return m_bPressed; }
    MControl* ActiveChild() const { return m_pActiveChild; }

    int handleMove = 1;
    int handleButtons = 1;
    int handleScroll = 1;
    int handleKeys = 0;
    COLORREF fill = RGB(0, 200, 0);
    // Called from the hooks named; lets a test act while routing is under way.
    void (*onEvent)(Probe* self, const std::string& what) = nullptr;
    // Set to true by the destructor (the flag must outlive the probe).
    bool* destroyed = nullptr;

private:
    int Record(const char* what, CPoint p, int result);
};

// Registers "TestProbe" with the factory.
void RegisterProbe();

// A frame window with a host, shown without activation at (x, y). Window
// drags (a press on empty area) are counted instead of entering the
// system's modal move loop, which would wait for a real mouse button.
class TestDialog : public MDialog {
public:
    TestDialog() = default;
    LRESULT OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int drags = 0;
    HWND Open(int width = 400, int height = 300, int x = 50, int y = 50);
    long OnMessage(UINT id, UINT code, UINT wParam, long lParam) override;
    void InitUI(CRect client) override;

    PaintManager& Host() { return m_pm; }
    Probe* AddProbe(UINT id, CRect rect);

    // Notifications received (id, code).
    std::vector<std::pair<UINT, UINT>> notifications;
    int initUICount = 0;
};

// Message helpers: real messages to the window.
LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam, int x, int y);
void Move(HWND hwnd, int x, int y, WPARAM keys = 0);
void Click(HWND hwnd, int x, int y);
void Pump();
// Holds keys down as GetKeyState sees them, for the length of a scope.
class KeyState {
public:
    explicit KeyState(std::initializer_list<int> keys);
    ~KeyState();

private:
    BYTE m_saved[256];
};

} // namespace sarvtest
