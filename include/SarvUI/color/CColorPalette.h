#pragma once
#include "../model/MPanel.h"

namespace SarvUI {

class CColorButton;
class MEdit;
class MPalette;
class MSpinButton;
class MText;

// The full colour picker: an HSL colour field, a row of eight preset
// swatches, a large preview swatch, red, green and blue spin fields and a
// six-digit hexadecimal field, all kept showing the same colour. Every
// change the user makes through any of them is reported with code 27
// (wParam 0, lParam the COLORREF); other notifications of the children are
// passed on unchanged. The children exist from set-up (InitControl with a
// host) on; before that every setter does nothing.
class SARVUI_API CColorPalette : public MPanel {
public:
    enum : UINT {
        ID_FIELD = 620,
        ID_PREVIEW = 622,
        ID_FIRST_PRESET = 631, // 631..638
        ID_FIRST_LABEL = 650,  // 650..653: "R", "G", "B", "#"
        ID_FIRST_SPIN = 654,   // 654..656: red, green, blue
        ID_HEX = 657,
    };
    enum : int { PRESET_COUNT = 8, CHANNEL_COUNT = 3, LABEL_COUNT = 4 };

    CColorPalette(MObject* parent, UINT id, CRect rect, int visible);

    void InitControl(PaintManager* manager) override;
    void DrawControl(HDC& dc, CRect paint) override;
    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override;
    void SetControlRect(CRect rect) override;
    void SetControlEnabled(int enabled) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlScroll(int kind, UINT down, CPoint point) override;
    // Text colour of the labels, the spin fields and the hexadecimal field.
    void SetTextColor(Gdiplus::Color color) override;
    // Frame skin of the spin fields and the hexadecimal field. 1 when
    // applied; 0 before set-up or for a null or empty name.
    int SetImage(const wchar_t* file, int count) override;
    using MControlFont::SetImage;

    // The colour field's colour; 0 before set-up.
    unsigned long GetSelectColor();
    // Shows the colour in the field, the spin fields, the hexadecimal field
    // and (while it is checked) the preview. Not reported to the parent.
    void SetSelectColor(unsigned long color);
    // The saturation arrow of the colour field; 0 in every case.
    int SetThumbImage(const wchar_t* file);
    // Asks for a repaint of the panel and of every child with the flag.
    void UpdateControlEx(int flag);

    // The colour as the hexadecimal field shows it: six upper-case digits,
    // red first.
    static CString FormatHex(unsigned long color);
    // Reads six characters as three pairs of hexadecimal digits (red,
    // green, blue). Each pair counts its leading hexadecimal digits only; a
    // pair that starts with anything else is 0. -1 for a text that is not
    // exactly six characters long.
    static long ParseHex(const wchar_t* text);

    // Children, null before set-up or out of range.
    MPalette* GetColorField() const { return m_pField; }
    CColorButton* GetPreview() const { return m_pPreview; }
    CColorButton* GetPreset(int index) const;
    MSpinButton* GetChannelSpin(int channel) const;
    MText* GetLabel(int index) const;
    MEdit* GetHexEdit() const { return m_pHex; }
    int IsSetUp() const { return m_pField != nullptr; }

    // The colour the fields show, as six hexadecimal digits; empty before
    // set-up.
    CString GetAccessibleValue() override;

protected:
    void OnChildRemoved(MControl* child) override;

private:
    void CreateChildren();
    void PlaceChildren();
    // The spin fields, the hexadecimal text and the preview take the colour.
    void ShowInFields(unsigned long color);
    void ShowInSpins(unsigned long color);
    void ShowHex(unsigned long color);
    void SetSelItemColor(unsigned long color);
    // From the first checked preset, or the preview: the colour everywhere.
    void ApplySwatch(CColorButton* swatch, bool zeroAllowed);
    unsigned long SpinColor() const;
    // Enables or disables one child and repaints it when its state differs.
    static void EnableChild(MControl* child, int enabled);

    MPalette* m_pField;
    CColorButton* m_pPreview;
    CColorButton* m_pPresets[PRESET_COUNT];
    MText* m_pLabels[LABEL_COUNT];
    MSpinButton* m_pSpins[CHANNEL_COUNT];
    MEdit* m_pHex;
    unsigned long m_clrColor; // the colour the fields last showed or reported
};

} // namespace SarvUI
