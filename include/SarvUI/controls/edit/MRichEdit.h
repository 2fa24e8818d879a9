#pragma once
#include <richedit.h>
#include "../../model/MPanel.h"

struct IDropTarget;

namespace SarvUI {

class CTxtWinHost;

// The windowless text field: the platform's rich edit engine runs without a
// window of its own and draws into the window host's back buffer; the field
// draws its skinned frame and a grey hint while empty, and routes messages,
// caret, timers, capture and its two scroll bars (children 1 and 2) between
// the engine and the window host.
//
// Without an engine (not yet in a window, or the engine could not be
// created) every text operation gives 0, false or an empty string.
class SARVUI_API MRichEdit : public MPanel {
public:
    // Context-menu command identifiers.
    enum : UINT {
        MENU_UNDO = 101,
        MENU_CUT = 102,
        MENU_COPY = 103,
        MENU_PASTE = 104,
        MENU_CLEAR = 105,
        MENU_SELECT_ALL = 106,
        MENU_REDO = 107
    };

    MRichEdit(MObject* parent, UINT id, CRect rect, const wchar_t* hint, int visible, int enabled);
    ~MRichEdit() override;
    const wchar_t* GetClassNameW() const override { return L"MRichEdit"; }

    void InitControl(PaintManager* manager) override;
    void DrawControl(HDC& dc, CRect paint) override;
    int SetControlFocus(int focus) override;
    long OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override;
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
    int OnControlScroll(int kind, UINT down, CPoint point) override;
    int OnControlKeyDown(UINT key, UINT repeat, UINT mods) override;
    void SetTextFont(CString face) override;
    void SetTextColor(Gdiplus::Color color) override;
    void SetControlTitle(const wchar_t* text) override;
    CString GetControlTitle() override;

    // One message to the engine. S_FALSE (1) without doing anything while
    // there is no engine; otherwise the engine's answer.
    virtual HRESULT TxSendMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual int OnTxViewChanged();
    // Engine notifications (EN_* codes), after the text host's own handling.
    virtual int OnTxNotify(DWORD code, void* data);

    int HasTextHost() const { return m_pTextHost != nullptr; }
    int GetState() const { return m_nState; }

    // --- text ---------------------------------------------------------------
    long GetTextLength(DWORD flags = GTL_DEFAULT);
    // Characters start .. end (end -1: to the end of the text). Empty for a
    // negative start or an end before the start.
    CString GetTextRange(long start, long end);
    // At most maxLength characters of a line; empty for maxLength < 1.
    CString GetLine(int line, int maxLength);
    long InsertText(long position, const wchar_t* text, int canUndo = 1);
    long AppendText(const wchar_t* text, int canUndo = 1);
    void SetTipInfo(const wchar_t* text);
    CString GetTipInfo() const { return m_strHint; }

    // --- selection ------------------------------------------------------------
    void GetSel(CHARRANGE& range);
    void GetSel(long& start, long& end);
    long SetSel(CHARRANGE& range);
    long SetSel(long start, long end);
    long SetSelAll();
    long SetSelNone();
    void ReplaceSel(const wchar_t* text, int canUndo = 0);
    void ReplaceSelW(const wchar_t* text, int canUndo = 0);
    CString GetSelText();
    WORD GetSelectionType();
    void HideSelection(int hide, int changeStyle);
    void ScrollCaret();

    // --- editing ----------------------------------------------------------------
    int CanUndo();
    int CanRedo();
    int CanPaste(UINT format = 0);
    int Undo();
    int Redo();
    // Cut and Copy do nothing in a password field.
    void Cut();
    void Copy();
    void Paste();
    // Deletes the whole text.
    void Clear();
    void EmptyUndoBuffer();
    UINT SetUndoLimit(UINT limit);
    int GetModify();
    void SetModify(int modified = 1);

    // --- formats ----------------------------------------------------------------
    DWORD GetDefaultCharFormat(CHARFORMAT2W& format);
    int SetDefaultCharFormat(CHARFORMAT2W& format);
    DWORD GetSelectionCharFormat(CHARFORMAT2W& format);
    int SetSelectionCharFormat(CHARFORMAT2W& format);
    int SetWordCharFormat(CHARFORMAT2W& format);
    DWORD GetParaFormat(PARAFORMAT2& format);
    int SetParaFormat(PARAFORMAT2& format);

    // --- lines and positions -----------------------------------------------------
    int GetLineCount();
    int LineIndex(int line = -1);
    int LineLength(int index = -1);
    long LineFromChar(long index);
    int LineScroll(int lines, int chars = 0);
    CPoint PosFromChar(long index);
    int CharFromPos(CPoint point);

    // --- scrolling ----------------------------------------------------------------
    void LineUp();
    void LineDown();
    void PageUp();
    void PageDown();
    void HomeUp();
    void EndDown();
    void LineLeft();
    void LineRight();
    void PageLeft();
    void PageRight();
    void HomeLeft();
    void EndRight();

    // --- zoom: numerator and denominator 0..64 ------------------------------------
    int GetZoom(int& numerator, int& denominator);
    int SetZoom(int numerator, int denominator);
    int SetZoomOff();

    // --- events and links ----------------------------------------------------------
    DWORD GetEventMask();
    DWORD SetEventMask(DWORD mask);
    int GetAutoURLDetect();
    int SetAutoURLDetect(int detect);
    // Adds the drop-files and link notifications to the event mask (other
    // notifications stay); 1 when the previous mask was 0.
    int SetDropAcceptFile(int accept);

    // --- streams --------------------------------------------------------------------
    long StreamIn(int format, EDITSTREAM& stream);
    long StreamOut(int format, EDITSTREAM& stream);
    // RTF from or to a file. SaveRtf writes a temporary file beside the
    // target and replaces the target only when everything was written, so a
    // failed save leaves an existing file as it was. 0 on failure.
    long LoadRtf(const wchar_t* path);
    long SaveRtf(const wchar_t* path);

    // --- properties -------------------------------------------------------------------
    int IsMultiLine() const { return (m_dwStyle & ES_MULTILINE) ? 1 : 0; }
    void SetMultiLine(int multiLine);
    DWORD GetWinStyle() const { return m_dwStyle; }
    void SetWinStyle(DWORD style) { m_dwStyle = style; }
    int IsRich() const { return m_bRich; }
    void SetRich(int rich);
    int IsReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(int readOnly);
    int GetWordWrap() const { return m_bWordWrap; }
    void SetWordWrap(int wrap);
    int GetPassword() const { return m_bPassword; }
    void SetPassword(int password);
    wchar_t GetPassWordChar() const { return m_chPassword; }
    void SetPassWordChar(wchar_t ch);
    int GetLimitText() const { return m_nLimitText; }
    void SetLimitText(int limit);
    int IsWantTab() const { return m_bWantTab; }
    void SetWantTab(int want) { m_bWantTab = want; }
    int IsWantReturn() const { return m_bWantReturn; }
    void SetWantReturn(int want) { m_bWantReturn = want; }
    int IsWantCtrlReturn() const { return m_bWantCtrlReturn; }
    void SetWantCtrlReturn(int want) { m_bWantCtrlReturn = want; }
    int IsAccumulateDBCMode() const { return m_bAccumulateDBC; }
    void SetAccumulateDBCMode(int mode) { m_bAccumulateDBC = mode; }
    RECT GetTextPadding() const { return m_rcPadding; }
    // Negative insets are taken as 0. The text area follows at the next
    // SetControlRect.
    void SetTextPadding(RECT padding);
    // The text area in host-window coordinates (empty without an engine).
    CRect GetTextRect() const;

    // --- colour and font ---------------------------------------------------------------
    // The text colour as COLORREF.
    COLORREF GetTextColor() const { return m_clrTextRef; }
    using MControlFont::SetFont;
    void SetFont();
    void SetFont(const wchar_t* face, int size, int bold, int underline, int italic);
    // A font like the field's; the caller deletes it. Null when it cannot be made.
    HFONT GetDefaultFont();

    // --- misc ------------------------------------------------------------------------------
    // An icon strip taken from the host's image cache (borrowed). 0 when it
    // does not load.
    int SetIconImage(const wchar_t* path, int states);
    Gdiplus::Image* GetIconImage() const { return m_pIconImage; }
    // The engine's drop target (the caller releases it), or null.
    IDropTarget* GetTxDropTarget();

protected:
    friend class CTxtWinHost;

    // Parts of OnWindowMessage.
    long OnEngineTimer(UINT timerId);
    void PlaceComposition();
    long OnContextMenuMessage(WPARAM wParam, LPARAM lParam);
    long OnMouseMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    // Context menu: built for the current state, tracked at a screen point,
    // and the chosen command carried out.
    HMENU BuildContextMenu();
    void ShowContextMenu(POINT screen);
    void RunMenuCommand(UINT command);

    // The engine's answer to msg, 0 without an engine.
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    // A position moved on scroll bar 1 or 2 (code 8) scrolls the engine.
    void ApplyBarPosition(UINT id, UINT code);
    void KeepCaretInText();
    // Takes the focus through the window host, so that the host knows it.
    void TakeFocus();
    void SetState(int state, int update);
    // The colour the engine shows text in: enabled text colour or the
    // host's disabled colour, never 0.
    COLORREF EngineTextColor() const;
    // Hands the host's default character format (the parts in mask) to
    // the engine's whole text.
    void ApplyCharFormat(DWORD mask);
    // Tells the engine that property bits changed (bits: their new values).
    void PropertyBitsChanged(DWORD mask, DWORD bits);
    // Places the bars and hands the text area to the engine; vbarGap is
    // the room kept between the text and a shown vertical bar.
    void LayoutTextArea(CRect text, int vbarGap);
    // Frame drawing: four cells of the control's size, the state's cell copied.
    void DrawFrameCells(HDC& dc);
    virtual void DrawCellContent(Gdiplus::Graphics& graphics, const CRect& cell, int index);
    void DrawHint(Gdiplus::Graphics& graphics, const CRect& box, float size, bool centred);
    void DrawEngineText(HDC& dc, CRect paint);
    // True while the field shows no text (the hint is shown then).
    bool ShowsHint() const;
    // Notes whether the engine holds text; repaints when that changed while
    // a hint exists. The title is the engine's text (GetControlTitle).
    void RefreshTitle();

    int m_nState;
    CTxtWinHost* m_pTextHost;
    int m_bWantTab;
    int m_bWantReturn;
    int m_bWantCtrlReturn;
    int m_bRich;
    int m_bReadOnly;
    int m_bPassword;
    int m_bWordWrap;
    COLORREF m_clrTextRef;
    int m_nLimitText;
    DWORD m_dwStyle;
    int m_bInited;
    int m_bAccumulateDBC;
    CString m_strHint;
    RECT m_rcPadding;
    wchar_t m_chPassword;
    Gdiplus::Image* m_pIconImage; // borrowed from the host's image cache
    int m_nIconStateWidth;
    int m_nIconHeight;
    int m_nIconStateCount;
    int m_bHasText; // the engine holds text (the hint is hidden then)
};

} // namespace SarvUI
