#pragma once
// Fixtures for the scroll bar, panel and tab tests: a dialog that logs
// notifications and repaint requests, and a panel that draws its bars.
#include <functional>
#include <vector>
#include <gtest/gtest.h>
#include "SkinFiles.h"
#include "TestHost.h"

namespace scrolltest {

using namespace SarvUI;

struct Note {
    UINT id, code, wParam;
    long lParam;
};

class LogDialog : public sarvtest::TestDialog {
public:
    long OnMessage(UINT id, UINT code, UINT wParam, long lParam) override;
    long OnControlUpdate(CRect rect, int update, MControl* control) override;

    std::vector<Note> notes;
    std::vector<UINT> updates; // identifiers of the controls that asked
    std::function<void(const Note&)> onNote;
    int UpdatesOf(UINT id) const;
};

// A scrolling container draws its own bars; this one draws nothing else.
class DrawingPanel : public MPanel {
public:
    DrawingPanel(MObject* parent, UINT id, CRect rect, int visible) : MPanel(parent, id, rect, visible) {}
    void DrawControl(HDC& dc, CRect paint) override;
};

// "ScrollTest.Panel" in the factories: a DrawingPanel.
void RegisterDrawingPanel();

// A window with the log and kept frames.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    PaintManager& host() { return dlg.Host(); }
    // A panel made by the host's factory; its layout runs with the virtual size.
    DrawingPanel* AddPanel(UINT id, CRect rect, int virtualHeight, int virtualWidth = 0);
    DWORD Pixel(int x, int y);
    void Repaint();
    void Wheel(int x, int y, int delta);

    LogDialog dlg;
    HWND hwnd = nullptr;
};

// Window background as 0x00RRGGBB.
const DWORD kBackground = 0x00090D13;

} // namespace scrolltest
