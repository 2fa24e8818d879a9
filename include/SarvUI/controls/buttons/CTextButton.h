#pragma once
#include "../../model/MControlFont.h"

namespace SarvUI {

// Caption-only push button (no skin) whose text colour follows its state.
class SARVUI_API CTextButton : public MControlFont {
public:
    CTextButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled);
    ~CTextButton() override;

    void DrawControl(HDC& dc, CRect paint) override;
    void SetControlEnabled(int enabled) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;

    // The four state colours; normal becomes the text colour. No repaint.
    void SetTextButtonColor(Gdiplus::Color normal, Gdiplus::Color hover, Gdiplus::Color pressed,
                            Gdiplus::Color disabled);
    int GetState() const { return m_nState; }

private:
    Gdiplus::Color m_clrHover;
    Gdiplus::Color m_clrPressed;
    Gdiplus::Color m_clrDisabled;
    int m_nState;
};

} // namespace SarvUI
