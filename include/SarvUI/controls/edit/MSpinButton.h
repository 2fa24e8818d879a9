#pragma once
#include "../../model/MPanel.h"

namespace SarvUI {

class CImageButton;

// A numeric field that draws its number itself, with up and down buttons
// (children 30 and 31) at the right. Stepping wraps at the range ends;
// while focused it takes digits, Backspace and the arrow keys. Every step
// or typed digit is reported with code 28.
class SARVUI_API MSpinButton : public MPanel {
public:
    enum : UINT { ID_UP = 30, ID_DOWN = 31, CODE_VALUE = 28 };

    MSpinButton(MObject* parent, UINT id, CRect rect, int visible, int enabled);
    ~MSpinButton() override;
    const wchar_t* GetClassNameW() const override { return L"MSpinButton"; }

    void InitControl(PaintManager* manager) override;
    void DrawControl(HDC& dc, CRect paint) override;
    int SetControlFocus(int focus) override;
    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override;
    void SetControlRect(CRect rect) override;
    void SetControlEnabled(int enabled) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    // Accessibility: the number as value.
    CString GetAccessibleValue() override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlKeyDown(UINT key, UINT repeat, UINT mods) override;

    // Stores a different value and repaints; no notification.
    void SetCurValue(int value);
    int GetCurValue() const { return m_nValue; }
    // The current value is kept. A minimum above the maximum is refused.
    void SetRange(int minimum, int maximum);
    int GetMinValue() const { return m_nMin; }
    int GetMaxValue() const { return m_nMax; }
    // Digits typed before typing starts over; values below 1 are refused.
    void SetLimitLength(int digits);
    int GetLimitLength() const { return m_nDigitLimit; }
    int GetState() const { return m_nState; }
    CImageButton* GetUpButton() const { return m_pUp; }
    CImageButton* GetDownButton() const { return m_pDown; }

protected:
    void OnChildRemoved(MControl* child) override;
    // The value after appending digit (see SetLimitLength), wrapped into range.
    int CalcValue(int digit) const;
    void Step(int delta);
    void SetState(int state);
    void ChangeValue(int value, bool notifyAlways);
    void Render(HDC dc, int width, int height);

    int m_nState;
    int m_nValue;
    int m_nMin;
    int m_nMax;
    int m_nDigitLimit;
    CImageButton* m_pUp;
    CImageButton* m_pDown;
};

} // namespace SarvUI
