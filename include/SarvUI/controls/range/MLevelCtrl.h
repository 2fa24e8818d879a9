#pragma once
#include "../../model/MControlFont.h"

namespace SarvUI {

// A row of equal blocks, one per level from the minimum to the maximum,
// filled up to the current level; a click on a block picks its level and
// sends code 2 with it. An optional label below shows the level.
class SARVUI_API MLevelCtrl : public MControlFont {
public:
    MLevelCtrl(MObject* parent, unsigned id, CRect rect, int visible, int enabled);
    ~MLevelCtrl() override;
    const wchar_t* GetClassNameW() const override { return L"MLevelCtrl"; }

    void DrawControl(HDC& dc, CRect paint) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;

    // Limited to the range; repaints when it changed. No notification.
    void SetLevelValue(int level);
    int GetLevelValue() const { return m_nLevel; }
    // Both ends, a minimum above the maximum is refused; the level is kept
    // inside the new range. No repaint.
    void SetRangeValue(int minimum, int maximum);
    int GetMinLevel() const { return m_nMinLevel; }
    int GetMaxLevel() const { return m_nMaxLevel; }
    void SetShowText(int show) { m_bShowText = show; }

    int GetBlockCount() const;
    // Block index (0 = the minimum level) relative to the control's corner.
    CRect GetBlockRect(int index) const;
    CString GetLabelText() const;
    // The level, as text.
    CString GetAccessibleValue() override;

protected:
    int BlockWidth() const;

    int m_nLevel;
    int m_nMinLevel;
    int m_nMaxLevel;
    int m_nBlockHeight;
    int m_bShowText;
};

} // namespace SarvUI
