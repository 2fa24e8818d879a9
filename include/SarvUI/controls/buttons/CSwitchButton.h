#pragma once
#include <memory>
#include "../../model/MControlFont.h"

namespace SarvUI {

// On/off switch drawn from two skin strips, one shown while on and one
// while off; a click toggles it. No caption, no keyboard.
class SARVUI_API CSwitchButton : public MControlFont {
public:
    // States: 0 normal, 1 hover or pressed, 3 disabled.
    CSwitchButton(MObject* parent, UINT id, CRect rect, int visible, int enabled);
    ~CSwitchButton() override;

    void DrawControl(HDC& dc, CRect paint) override;
    void SetControlEnabled(int enabled) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlKeyDown(UINT key, UINT repeat, UINT mods) override;

    int GetCheck() const { return m_nCheck; }
    // Stores the check whatever the enabled flag; answers it. No notification.
    int SetCheck(int check);
    // Loads the on and off strips (each of `count` cells) from the skin
    // folder, replacing the previous ones. 1 when both loaded; 0 when either
    // failed (that strip is then missing and is not drawn), or, with nothing
    // changed, for a count below 1.
    int SetImage(const wchar_t* onFile, const wchar_t* offFile, int count);
    int GetState() const { return m_nState; }
    // Adds the checked state to the base answer.
    DWORD GetAccessibleState() override;

private:
    int m_nState;
    std::unique_ptr<Gdiplus::Image> m_pOnImage;
    std::unique_ptr<Gdiplus::Image> m_pOffImage;
    int m_nOnWidth;
    int m_nOnHeight;
    int m_nOffWidth;
    int m_nOffHeight;
    int m_nCheck;
    int m_bPressedInside;
};

} // namespace SarvUI
