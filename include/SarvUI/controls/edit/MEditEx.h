#pragma once
#include "MRichEdit.h"

namespace SarvUI {

// A skinned one-line rich edit field whose text line (16 pixels) is centred
// vertically; its hint is centred too.
class SARVUI_API MEditEx : public MRichEdit {
public:
    MEditEx(MObject* parent, UINT id, CRect rect, const wchar_t* hint, int visible, int enabled);
    ~MEditEx() override;
    const wchar_t* GetClassNameW() const override { return L"MEditEx"; }

    void DrawControl(HDC& dc, CRect paint) override;
    void SetControlRect(CRect rect) override;

protected:
    void DrawCellContent(Gdiplus::Graphics& graphics, const CRect& cell, int index) override;
};

} // namespace SarvUI
