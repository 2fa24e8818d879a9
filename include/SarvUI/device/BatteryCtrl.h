#pragma once
#include "../model/MControlFont.h"

namespace SarvUI {

// A battery gauge: an outline picture, the fill picture cut to the charge
// level, and the level as text ("55%") or, while charging, a charging icon
// beside the outline. All three pictures come from the skin folder and are
// owned by the control. Sends no notifications.
class SARVUI_API BatteryCtrl : public MControlFont {
public:
    BatteryCtrl(MObject* parent, unsigned id, CRect rect, int visible, int enabled);
    ~BatteryCtrl() override;
    const wchar_t* GetClassNameW() const override { return L"BatteryCtrl"; }

    // Registers the control with the host's multimedia-timer list.
    void InitControl(PaintManager* manager) override;
    void DrawControl(HDC& dc, CRect paint) override;
    // The outline; the old one is released first. 1 when the new one loaded.
    int SetImage(const wchar_t* file, int count) override;

    // Fill picture and charging icon; both old ones are released first. 1
    // when both loaded, 0 when either failed (what loaded is kept).
    int SetBatteryIcon(const wchar_t* fillFile, const wchar_t* chargingFile);
    // Level in percent and charging state (1 while charging); repaints when
    // either changed. Levels are drawn limited to 0 ... 100.
    void SetBatteryInfo(int level, int charging);
    // The fill shown while charging (0 until set); repaints when it changed.
    void SetChargingLevel(int level);

    int GetLevel() const { return m_nLevel; }
    // The level as drawn, limited to 0 ... 100 ("55%").
    CString GetAccessibleValue() override;
    int GetChargingState() const { return m_nCharging; }
    int GetChargingLevel() const { return m_nChargingLevel; }
    // Width of the fill drawn now, in pixels of the fill picture.
    int GetFillWidth() const;
    CSize GetOutlineSize() const { return CSize(m_nImageWidth, m_nImageHeight); }
    CSize GetFillSize() const { return CSize(m_nFillWidth, m_nFillHeight); }
    CSize GetChargingIconSize() const { return CSize(m_nIconWidth, m_nIconHeight); }

protected:
    void RenderGauge(HDC cache, int width, int height);

    // The outline lives in the inherited image fields (owned here).
    Gdiplus::Image* m_pFillImage;
    int m_nFillWidth;
    int m_nFillHeight;
    Gdiplus::Image* m_pChargingIcon;
    int m_nIconWidth;
    int m_nIconHeight;
    int m_nLevel;
    int m_nCharging;
    int m_nChargingLevel;
};

} // namespace SarvUI
