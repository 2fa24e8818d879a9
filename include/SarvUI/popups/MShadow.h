#pragma once
#include "../Types.h"

namespace SarvUI {

// Shadow window beside a frame window. Holds its settings; its drawing
// window is created by the shadow operations of the host.
class SARVUI_API MShadow {
public:
    MShadow();
    virtual ~MShadow();
    MShadow(const MShadow&) = delete;
    MShadow& operator=(const MShadow&) = delete;

    HWND GetHwnd() const { return m_hWnd; }

protected:
    HWND m_hWnd;
    int m_nSize;
    UINT m_nSharpness;
    UINT m_nDarkness;
    int m_nxOffset;
    int m_nyOffset;
    COLORREF m_Color;
};

} // namespace SarvUI
