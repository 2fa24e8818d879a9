#pragma once
// A small skinned push button that stands in for the library's buttons
// where they are not built: it renders its four skin cells side by side
// into its render cache once and copies the cell of its state on each paint.
#include <SarvUI.h>

namespace sarvbench {

class BenchButton : public SarvUI::MControl {
public:
    BenchButton(SarvUI::MObject* parent, UINT id, SarvUI::CRect rect, int visible, int enabled)
        : MControl(parent, id, rect, visible, enabled, 1)
    {
        QuietWindowMessages(typeid(BenchButton)); // takes no raw window messages
    }
    const wchar_t* GetClassNameW() const override { return L"BenchButton"; }
    void DrawControl(HDC& dc, SarvUI::CRect paint) override;
    int OnControlMouseMove(UINT flags, SarvUI::CPoint point) override;
    int State() const { return m_nState; }

private:
    void RenderCells(HDC& dc);
    int m_nState = 0;
};

// Registers "BenchButton" with the factory; loads the skin strip once.
void RegisterBenchButton();
// Releases the strip loaded for the stand-in buttons.
void ReleaseBenchButtonSkin();

} // namespace sarvbench
