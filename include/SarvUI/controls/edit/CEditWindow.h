#pragma once
#include <windows.h>
#include "../../CString.h"
#include "../../runtime/MWindow.h"

namespace SarvUI {

// What an edit overlay tells the control it belongs to. All calls arrive on
// the window thread, from inside the overlay's window procedure.
class SARVUI_API MEditOverlayOwner {
public:
    virtual ~MEditOverlayOwner() = default;
    // The user changed the text (not called while the owner sets it).
    virtual void OnOverlayTextChanged(const CString& text) = 0;
    // The overlay lost the keyboard focus.
    virtual void OnOverlayKillFocus() {}
    // Enter was pressed in the overlay.
    virtual void OnOverlayReturn() {}
    // 0: typed characters are swallowed.
    virtual int OverlayTakesChars() { return 1; }
    // The overlay window is being destroyed; the owner forgets its pointer.
    virtual void OnOverlayDestroyed() = 0;
};

// Settings of an overlay, applied when its window is created.
struct SARVUI_API EditOverlayStyle {
    int password = 0;
    int multiLine = 0;
    int readOnly = 0;
    int numberOnly = 0;
    int limit = 10;
    wchar_t passwordChar = 0x25CF;
    COLORREF background = 0x000000FF; // (COLORREF)-1: the edit control's own colours
    COLORREF text = 0x00FFFFFF;
    DWORD align = 0; // ES_CENTER or ES_RIGHT
    int enabled = 1;
};

// A native "Edit" window superclassed as "OnduEditWindow", put over a
// windowless control while the user types. It has exactly one owner: the
// owner creates it, and ends it with Dispose (which destroys the window and
// deletes the object once). When the window goes first (its parent window is
// destroyed), the owner is told through OnOverlayDestroyed and the object
// deletes itself.
class SARVUI_API CEditWindow : public MWindow {
public:
    CEditWindow(MEditOverlayOwner* owner, const EditOverlayStyle& style, HFONT font);
    const wchar_t* GetWindowClassName() const override { return L"OnduEditWindow"; }
    const wchar_t* GetSuperClassName() const override { return L"Edit"; }
    LRESULT OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnDestroyMessage(HWND hwnd) override;

    // Creates the window over rect of the parent (host) window: a child
    // window, or a popup at screen coordinates when popup is set. Null when
    // the window cannot be created; the object is then to be disposed.
    HWND CreateOverlay(HWND parent, CRect rect, int popup);
    // Sets the text without reporting it as a user change.
    void PutText(const wchar_t* text);
    CString GetText() const;
    // Shows it, caret after the last character, keyboard focus.
    void Open();
    void Close();
    void SetFont(HFONT font);
    void SetColors(COLORREF text, COLORREF background);
    // Owner-side end: forgets the owner, destroys the window, deletes this.
    void Dispose();

    const EditOverlayStyle& GetOverlayStyle() const { return m_style; }
    int IsCreated() const { return m_bCreated; }

protected:
    ~CEditWindow() override;

private:
    LRESULT OnColor(HDC dc);
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);

    MEditOverlayOwner* m_pOwner;
    HBRUSH m_hBrush;
    int m_bCreated;
    int m_bPutting;
    EditOverlayStyle m_style;
    HFONT m_hFont; // borrowed from the owner
    // Messages of this window being handled: an owner that goes inside one
    // of them (answering a notification) has its overlay destroyed and
    // deleted only once that message is done.
    int m_nDispatching;
    int m_bDestroyPending;
    int m_bDeletePending;
};

// The overlay of the edit field (same class; the field is its owner).
class SARVUI_API CEditWnd : public CEditWindow {
public:
    using CEditWindow::CEditWindow;
};

} // namespace SarvUI
