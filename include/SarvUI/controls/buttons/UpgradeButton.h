#pragma once
#include "../../model/MControlFont.h"

namespace SarvUI {

// Push button that carries a small red badge reading "1" in its top-right
// corner while an upgrade status is set.
class SARVUI_API UpgradeButton : public MControlFont {
public:
    UpgradeButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled);
    ~UpgradeButton() override;

    void DrawControl(HDC& dc, CRect paint) override;
    void SetControlEnabled(int enabled) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlKeyDown(UINT key, UINT repeat, UINT mods) override;

    // Any non-zero status shows the badge.
    void SetUpgradeStatus(int status);
    int GetUpgradeStatus() const { return m_nUpgradeStatus; }
    int GetState() const { return m_nState; }

private:
    int m_nState;
    int m_nFrameSize;
    int m_nUpgradeStatus;
};

} // namespace SarvUI
