#pragma once
#include "../../model/MControlFont.h"
#include "CEditWindow.h"

namespace SarvUI {

// A skinned text field. It draws its text (or a grey hint) itself while
// idle and puts a native edit overlay over its text area while the user
// types. Skin: four cells (normal, hover, focused, disabled) drawn as a
// nine-grid; an optional icon strip (normal, hover, pressed) at the right.
//
// Codes to the parent: 1 press (or Space while focused), 2 release after a
// press (right after 1 for Space), 9 / 31 icon pressed / released, 30 the
// overlay opened, 26 the text changed while typing, 29 the overlay closed or
// lost the keyboard focus (may come twice for one edit).
class SARVUI_API MEdit : public MControlFont, public MEditOverlayOwner {
public:
    MEdit(MObject* parent, unsigned id, CRect rect, const wchar_t* hint, int visible, int enabled);
    ~MEdit() override;
    const wchar_t* GetClassNameW() const override { return L"MEdit"; }

    void DrawControl(HDC& dc, CRect paint) override;
    int SetControlFocus(int focus) override;
    void SetControlRect(CRect rect) override;
    void SetControlEnabled(int enabled) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    // Accessibility: the text as value (never a password's), named by the
    // set name, the tooltip, the label before it or the hint - not by the text.
    CString GetAccessibleName() override;
    CString GetAccessibleValue() override;
    DWORD GetAccessibleState() override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlKeyDown(UINT key, UINT repeat, UINT mods) override;

    // Stores the title without repainting (null: nothing) / the overlay's
    // text while it is shown, else the title.
    void SetEditText(const wchar_t* text);
    CString GetEditText();
    CString GetTitleEx() const { return m_strTitle; }
    void SetTipInfo(const wchar_t* text);
    CString GetTipInfo() const { return m_strHint; }

    void SetPassWordChar(wchar_t ch) { if (ch) m_chPassword = ch; }
    wchar_t GetPassWordChar() const { return m_chPassword; }
    void EnablePassWord(int enable);
    int IsPassWordMode() const { return m_bPassword; }
    // Ignored in password mode: a password field is always single-line.
    void EnableMultLine(int enable) { m_bMultiLine = enable ? 1 : 0; }
    int IsMultLine() const { return m_bMultiLine && !m_bPassword; }
    void SetReadOnly(int readOnly) { m_bReadOnly = readOnly ? 1 : 0; }
    int IsReadOnly() const { return m_bReadOnly; }
    void SetNumberOnly(int numberOnly) { m_bNumberOnly = numberOnly ? 1 : 0; }
    int IsNumberOnly() const { return m_bNumberOnly; }
    void EnableCharMessage(int enable) { m_bCharMessage = enable ? 1 : 0; }
    int GetCharMessage() const { return m_bCharMessage; }
    // Limits below 1 are ignored.
    void SetLimitText(int limit) { if (limit > 0) m_nLimit = limit; }
    int GetLimitText() const { return m_nLimit; }
    void SetEditBKColor(COLORREF color) { m_clrEditBack = color; }
    COLORREF GetEditBKColor() const { return m_clrEditBack; }
    COLORREF GetEditTextColor() const;
    void SetFrameCorner(int corner) { if (corner >= 0) m_nFrameCorner = corner; }

    // The cached GDI font: from the control's font description, or given.
    // The face is cut to 31 characters.
    void SetEditFont();
    void SetEditFont(const wchar_t* face, int size, int bold, int underline, int italic);
    HFONT GetDefaultFont();

    void SetTextRect(CRect rect);
    CRect GetTextRect();
    // Icon strip from the skin folder; false when it does not load or
    // states is below 1.
    int SetIconImage(const wchar_t* path, int states);
    int GetIconState() const { return m_nIconState; }
    CRect GetIconRect() const { return m_rcIcon; }
    int GetState() const { return m_nState; }
    int IsEditFocused() const;
    CEditWnd* GetEditWindow() const { return m_pEdit; }

    // MEditOverlayOwner
    void OnOverlayTextChanged(const CString& text) override;
    void OnOverlayKillFocus() override;
    // Enter in a single-line field ends the edit as a click elsewhere would.
    void OnOverlayReturn() override;
    int OverlayTakesChars() override { return m_bCharMessage; }
    void OnOverlayDestroyed() override;

protected:
    void SetControlTitle(const wchar_t* text) override;
    CString GetControlTitle() override;
    CRect CalcTextRect(int recompute);
    void ShowEdit();
    void HideEdit();

private:
    CRect OverlayRect();
    CRect ToOverlayCoordinates(CRect rect) const;
    void PlaceIcon();
    void DrawCell(HDC dc, int cell, int width, int height);
    void Repaint(int update);

    CString m_strHint;
    int m_bPassword;
    int m_bMultiLine;
    int m_bReadOnly;
    int m_bNumberOnly;
    int m_bCharMessage;
    int m_nLimit;
    wchar_t m_chPassword;
    COLORREF m_clrEditBack;
    CEditWnd* m_pEdit;
    HFONT m_hFont;
    int m_nState;
    int m_nFrameCorner;
    Gdiplus::Image* m_pIcon;
    int m_nIconWidth;
    int m_nIconHeight;
    int m_nIconStates;
    CRect m_rcIcon;
    CRect m_rcText;
    int m_bCustomTextRect;
    int m_nIconState;
    int m_bPressedInside;
};

} // namespace SarvUI
