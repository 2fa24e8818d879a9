#pragma once
#include <algorithm>
#include <windows.h>
// GDI+ headers expect min and max to be visible in their namespace.
namespace Gdiplus { using std::min; using std::max; }
#include <gdiplus.h>
#include "MControl.h"

namespace SarvUI {

struct ImgResInfo;

// Abstract base of every control that shows text or a skin image: title,
// font description, text colour with its brush, alignment, rendering hint,
// a skin strip borrowed from the host's image cache and a cached GDI font.
class SARVUI_API MControlFont : public MControl {
public:
    MControlFont(MObject* parent, unsigned id, CRect rect, const wchar_t* text, int visible, int enabled,
                 int response);
    ~MControlFont() override;

    virtual void SetTextFont(CString face);
    virtual void SetTextColor(Gdiplus::Color color);
    virtual int SetImage(unsigned id, CString type, int count);
    virtual int SetImage(const wchar_t* file, int count);

    void SetTitle(const wchar_t* text);
    CString GetTitle() { return GetControlTitle(); }
    void SetAlignment(unsigned horizontal);
    void SetVAlignment(unsigned vertical);
    void SetAlignment(unsigned horizontal, unsigned vertical);
    void GetAlignment(unsigned& horizontal, unsigned& vertical) const;
    void SetFont(const wchar_t* face, int size, Gdiplus::FontStyle style);
    CString GetTextFont() const { return m_strFont; }
    void SetFontStyle(Gdiplus::FontStyle style) { m_nFontStyle = style; }
    Gdiplus::FontStyle GetFontStyle() const { return m_nFontStyle; }
    void SetFontWidth(int size) { m_nFontWidth = size; }
    int GetFontWidth() const { return m_nFontWidth; }
    CSize GetImageSize() const { return CSize(m_nImageWidth, m_nImageHeight); }
    void SetImageCount(int count) { m_nImageCount = count; }
    int GetImageCount() const { return m_nImageCount; }
    Gdiplus::Color GetTextColor() const { return m_clrText; }
    void SetTextRenderingHint(Gdiplus::TextRenderingHint hint) { m_nTextHint = hint; }
    Gdiplus::TextRenderingHint GetTextRenderingHint() const { return m_nTextHint; }
    Gdiplus::FontFamily* GetFontFamily(const wchar_t* face);
    HFONT GetGDIFont();
    void ClearGDIFont();
    const wchar_t* GetImagePath() const { return m_strImagePath.GetString(); }
    Gdiplus::Image* GetImage() const { return m_pImage; }

protected:
    virtual void SetControlTitle(const wchar_t* text);
    virtual CString GetControlTitle();

    // Repaints with a rebuilt cache when visible.
    void RequestRedraw();
    // Takes image and cell geometry from a record of the host's cache.
    void TakeImage(const ImgResInfo& record, int count);

    CString m_strTitle;
    CString m_strFont;
    CString m_strImagePath;
    int m_nFontWidth;
    Gdiplus::Color m_clrText;
    Gdiplus::SolidBrush* m_pTextBrush;
    Gdiplus::FontStyle m_nFontStyle;
    Gdiplus::FontFamily* m_pFontFamily;
    unsigned m_uAlignment;
    unsigned m_uVAlignment;
    Gdiplus::TextRenderingHint m_nTextHint;
    HFONT m_hGDIFont;
    Gdiplus::Image* m_pImage; // borrowed from the host's cache
    int m_nImageWidth;        // width of one cell
    int m_nImageHeight;
    int m_nImageCount;
};

} // namespace SarvUI
