#pragma once
#include "MRichEdit.h"

namespace SarvUI {

class CImageButton;

// A one-line rich edit field of digits with up and down buttons (children
// 30 and 31). Stepping wraps at the range ends; typed text is read as a
// number, kept within the range, and the text is rewritten to the value.
// Every step and every typed change is reported with code 28.
class SARVUI_API CSpinButton : public MRichEdit {
public:
    enum : UINT { ID_UP = 30, ID_DOWN = 31, CODE_VALUE = 28 };

    CSpinButton(MObject* parent, UINT id, CRect rect, int visible, int enabled);
    ~CSpinButton() override;
    const wchar_t* GetClassNameW() const override { return L"CSpinButton"; }

    void InitControl(PaintManager* manager) override;
    void DrawControl(HDC& dc, CRect paint) override;
    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override;
    void SetControlRect(CRect rect) override;
    void SetControlEnabled(int enabled) override;
    int OnTxNotify(DWORD code, void* data) override;
    // Accessibility: the number as value.
    CString GetAccessibleValue() override;

    // Stores a different value and shows it as the text.
    void SetCurValue(int value);
    int GetCurValue() const { return m_nValue; }
    // The current value is kept. A minimum above the maximum is refused.
    void SetRange(int minimum, int maximum);
    int GetMinValue() const { return m_nMin; }
    int GetMaxValue() const { return m_nMax; }
    CImageButton* GetUpButton() const { return m_pUp; }
    CImageButton* GetDownButton() const { return m_pDown; }

protected:
    void OnChildRemoved(MControl* child) override;
    void ShowValue();

    int m_nValue;
    int m_nMin;
    int m_nMax;
    CImageButton* m_pUp;
    CImageButton* m_pDown;

private:
    int m_bTyping;
};

} // namespace SarvUI
