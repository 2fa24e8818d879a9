#pragma once
// Windows the benchmarks measure: a frame dialog filled with N controls
// laid out on a grid, and a plain window filled with native BUTTON children.
#include <SarvUI.h>
#include <string>
#include <vector>

namespace sarvbench {

const int kWindowWidth = 900;
const int kWindowHeight = 600;

// N cells covering the window, each holding one control with a small gap
// to its right and below it, so that the pointer can rest between controls.
class GridLayout {
public:
    GridLayout(int count, int width, int height);
    SarvUI::CRect Control(int index) const;
    // A point inside the gap to the right of a control.
    SarvUI::CPoint Gap(int index) const;
    SarvUI::CPoint Centre(int index) const { return Control(index).CenterPoint(); }
    int Columns() const { return m_cols; }

private:
    int m_cols, m_rows, m_cellW, m_cellH, m_gap;
};

// One kind of control the window is filled with.
struct ControlKind {
    const wchar_t* className;
    const wchar_t* text;
    bool skinned;   // gets the benchmark skin strip
    bool isButton;  // changes state under the pointer
};

// The kinds used in turn. The library's buttons and text controls when the
// factory builds them, otherwise the benchmark's stand-in button.
struct ControlMix {
    std::vector<ControlKind> kinds;
    bool standIn = false;
    std::string Describe() const;
    const ControlKind& KindOf(int index) const { return kinds[static_cast<size_t>(index) % kinds.size()]; }
    // The index of the first button at or after index (the index itself when no button exists).
    int ButtonAtOrAfter(int index) const;
};

// What a BenchDialog does with WM_PAINT instead of handing it to its host.
class PaintStandIn {
public:
    virtual ~PaintStandIn() = default;
    // Paints between BeginPaint and EndPaint of the window.
    virtual void PaintInside(HDC paintDC, const RECT& update) = 0;
};

// Left edge of the second window of a side-by-side pair: the benchmark's
// X screen is wide enough for two windows that do not overlap.
const int kSecondWindowX = 960;

class BenchDialog : public SarvUI::MDialog {
public:
    ~BenchDialog() override;
    // A frameless 900 x 600 window at (x, 0), shown without activation,
    // with the post-paint pause disabled.
    HWND Open(bool layered = false, int x = 0);
    void Close();
    int OnPaint() override;
    LRESULT OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // While set, WM_PAINT goes to standIn (inside BeginPaint / EndPaint)
    // and not to the host; null gives it back to the host.
    void SetPaintStandIn(PaintStandIn* standIn) { m_pStandIn = standIn; }

    SarvUI::PaintManager& Host() { return m_pm; }
    HWND Hwnd() const { return m_hWnd; }
    // Creates n controls by class name on the grid; returns how many were created.
    int Populate(const ControlMix& mix, int n);
    void Clear() { m_pm.ClearControls(); }
    SarvUI::MControl* ControlAt(int index);
    int ControlCount();

    // Invalidates the whole client area and paints it now.
    void RepaintAll();
    int Paints() const { return m_nPaints; }

private:
    int m_nPaints = 0;
    PaintStandIn* m_pStandIn = nullptr;
};

// Chooses the control mix (needs an open window for the factory probe).
ControlMix ChooseMix(BenchDialog& dialog);
// The same mix with every button replaced by the benchmark's stand-in,
// which does nothing on a move but change its state: it shows what the host
// itself costs.
ControlMix StandInMix(const ControlMix& mix);

// A plain window whose children are native BUTTON windows.
class NativeWindow {
public:
    NativeWindow() = default;
    ~NativeWindow() { Close(); }
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;
    // Opens the window, shown without activation unless show is false.
    HWND Open(bool show = true);
    void Show();
    void Close();
    // Creates n BUTTON children on the grid; returns how many were created.
    int AddButtons(int n);
    // Paints the window and every child now.
    void PaintAll();
    HWND Hwnd() const { return m_hWnd; }

private:
    HWND m_hWnd = nullptr;
};

// GDI and USER objects and memory of this process.
struct ProcessCounts {
    DWORD gdi = 0;
    DWORD user = 0;
    SIZE_T privateBytes = 0; // committed private memory of the address space
    SIZE_T workingSet = 0;
    int windows = 0; // windows of this thread with all their descendants
    // Live GDI objects of the process found by asking GetObjectType of
    // every slot of the GDI handle table; -1 where the platform does not
    // answer for bare table indices (Windows checks the handle's upper bits).
    int liveGdi = -1;
    static ProcessCounts Take();
};

// The live GDI object count of ProcessCounts::liveGdi, on its own.
int CountLiveGdiObjects();

} // namespace sarvbench
