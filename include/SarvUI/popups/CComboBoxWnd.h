#pragma once
#include "MPopupWnd.h"

namespace SarvUI {

class CComboBoxList;

// The drop-down of a combo box: a layered popup holding one CComboBoxList
// (identifier 88). It relays a picked row to its owner as
// OnMessage(0, 2, row, 19) and closes; while its window is destroyed it
// tells the owner with OnMessage(0, 22, 0, 0).
class SARVUI_API CComboBoxWnd : public MPopupWnd {
public:
    CComboBoxWnd() = default;
    ~CComboBoxWnd() override = default;
    const wchar_t* GetClassNameW() const override { return L"CComboBoxWnd"; }

    void InitUI(CRect client) override;
    void UISize(CRect) override {}
    long OnMessage(UINT id, UINT code, UINT wParam, long lParam) override;
    int OnDestroy() override;

    CComboBoxList* GetList() const { return m_pList; }

    enum : UINT { kListId = 88 };

private:
    CComboBoxList* m_pList = nullptr;
};

} // namespace SarvUI
