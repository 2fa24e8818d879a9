#pragma once
#include "../CString.h"
#include "../Types.h"

namespace SarvUI {

// Shadow window beside a frame window. Holds its settings, each checked
// against its range; its drawing window is created by the shadow itself.
class SARVUI_API MShadow {
public:
    MShadow();
    virtual ~MShadow();
    MShadow(const MShadow&) = delete;
    MShadow& operator=(const MShadow&) = delete;

    // Out-of-range values answer 0 and change nothing.
    int SetSize(int size);                // -35..35
    int SetSharpness(unsigned sharpness); // 0..35
    int SetDarkness(unsigned darkness);   // 0..255
    int SetPosition(int x, int y);        // -35..35 each
    int SetColor(unsigned long color);
    // Draws the shadow from a skin image instead of computing it.
    int SetImage(const wchar_t* file);
    int SetImage(unsigned resourceId);
    // Extent of an image shadow beyond the window; negative members answer 0.
    int SetShadowCorner(RECT corner);
    void ShowShadow(int show) { m_bShow = show ? 1 : 0; }
    int IsShowShadow() const { return m_bShow; }
    void DisableShadow(int disable) { m_bDisabled = disable ? 1 : 0; }
    int IsDisableShadow() const { return m_bDisabled; }

    HWND GetHwnd() const { return m_hWnd; }
    int GetSize() const { return m_nSize; }
    unsigned GetSharpness() const { return m_nSharpness; }
    unsigned GetDarkness() const { return m_nDarkness; }
    int GetXOffset() const { return m_nxOffset; }
    int GetYOffset() const { return m_nyOffset; }
    unsigned long GetColor() const { return m_Color; }
    int IsUseImage() const { return m_bUseImage; }
    CString GetImageFile() const { return m_strImageFile; }
    unsigned GetImageID() const { return m_uImageID; }
    RECT GetShadowCorner() const { return m_rcCorner; }

protected:
    HWND m_hWnd;
    int m_nSize;
    unsigned m_nSharpness;
    unsigned m_nDarkness;
    int m_nxOffset;
    int m_nyOffset;
    unsigned long m_Color;
    int m_bShow;
    int m_bDisabled;
    int m_bUseImage;
    CString m_strImageFile;
    unsigned m_uImageID;
    RECT m_rcCorner;
};

} // namespace SarvUI
