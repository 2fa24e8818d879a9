#pragma once
#include "MRichEdit.h"

namespace SarvUI {

// A login-form field without a skin frame: an optional icon at the left, a
// grey underline, and a hint that is a placeholder while the field is empty
// and a small caption above the text once there is text. It has no hover
// state.
class SARVUI_API CLogonEdit : public MRichEdit {
public:
    CLogonEdit(MObject* parent, UINT id, CRect rect, const wchar_t* hint, int visible, int enabled);
    ~CLogonEdit() override;
    const wchar_t* GetClassNameW() const override { return L"CLogonEdit"; }

    void DrawControl(HDC& dc, CRect paint) override;
    void SetControlRect(CRect rect) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;

private:
    void Render(HDC dc, int width, int height);
};

} // namespace SarvUI
