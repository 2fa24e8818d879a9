#pragma once
#include "../../model/MControlFont.h"

namespace SarvUI {

// A text label: single or multi-line, aligned, with an optional icon at the
// left, drop shadow, solid background and a highlighted part ("mark") drawn
// in its own colour. Sends no notifications.
class SARVUI_API MText : public MControlFont {
public:
    MText(MObject* parent, unsigned id, CRect rect, const wchar_t* text, int visible);
    const wchar_t* GetClassNameW() const override { return L"MText"; }

    long OnBaseMessage(UINT id, UINT code, UINT wParam, long lParam) override;
    void DrawControl(HDC& dc, CRect paint) override;
    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override;
    void SetControlRect(CRect rect) override;
    int OnControlScroll(int kind, UINT down, CPoint point) override;

    // Mark setters: a null title or mark changes nothing, except that a
    // changed title with a null mark clears the mark. Each repaints only
    // when something changed.
    void SetMarkText(const wchar_t* mark);
    void SetMarkText(const wchar_t* mark, Gdiplus::Color color, int searchStart);
    void SetTitleMarkText(const wchar_t* title, const wchar_t* mark, int unused);
    void SetMarkText(const wchar_t* title, const wchar_t* mark, Gdiplus::Color color, int searchStart);

    // The colour is taken only when the flag changes; repaints in every case.
    void EnableTextBack(int on, Gdiplus::Color color);
    void EnableShadow(int on) { m_bShadow = on; }
    void EnableMultiLine(int on) { m_bMultiLine = on; }
    void EnableVCenter(int on) { m_bVCenter = on; }
    int GetVirtualHeight() { return 0; }

    CString GetMarkText() const { return m_strMark; }
    Gdiplus::Color GetMarkColor() const { return m_clrMark; }
    int GetMarkStart() const { return m_nMarkStart; }
    int IsTextBack() const { return m_bTextBack; }
    Gdiplus::Color GetTextBackColor() const { return m_clrTextBack; }

protected:
    void Render(HDC dc, int width, int height);
    // Draws the title with its mark; false when the mark is not found.
    bool DrawMarked(Gdiplus::Graphics& graphics, const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                    float x0, int width, int height);
    void DrawPlain(Gdiplus::Graphics& graphics, const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                   float x0, int width, int height);
    // Stores title and mark (null mark clears it) and repaints.
    void StoreTitleAndMark(const wchar_t* title, const wchar_t* mark);

    int m_bShadow;
    int m_bTextBack;
    Gdiplus::Color m_clrTextBack;
    Gdiplus::Color m_clrShadow;
    Gdiplus::Color m_clrMark;
    CString m_strMark;
    int m_nMarkStart;
    int m_bMultiLine;
    int m_bVCenter;
};

} // namespace SarvUI
