#pragma once
// The demo's main window: a frameless dialog with a skinned background, a
// header with the device's name, a navigation rail of tabs whose pages hold
// the device settings, and a footer with the status and the actions.
#include "DemoStyle.h"

namespace demo {

struct DemoOptions {
    bool layered = false; // per-pixel alpha window (rounded corners)
    int page = 0;         // tab selected at start
    bool loading = false; // the loading screen over the window at start
};

class DemoWindow : public MDialog {
public:
    explicit DemoWindow(const DemoOptions& options) : m_options(options) {}

    // Creates the window centred on the screen, shown; null on failure.
    HWND Open();
    // Ends the message loop when the window is destroyed (on by default).
    void SetQuitOnDestroy(bool quit) { m_quitOnDestroy = quit; }

protected:
    void InitUI(CRect client) override;
    long OnMessage(UINT id, UINT code, UINT wParam, long lParam) override;
    int OnDestroy() override;
    LRESULT OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void BuildHeader();
    void BuildPages();
    void BuildFooter();
    void ShowStatus(const wchar_t* text);
    void ReportChoice(UINT id, long lParam);
    CString TitleOf(UINT id);

    DemoOptions m_options;
    bool m_quitOnDestroy = true;
    MText* m_status = nullptr;
};

} // namespace demo
