#pragma once
#include "../CString.h"
#include "../Types.h"

namespace SarvUI {

enum AIRBLADDER_TYPE { AIRBLADDER_LEFT = 0, AIRBLADDER_CENTER = 1, AIRBLADDER_RIGHT = 2 };

// Balloon tip window. Holds its text; its window is created when shown.
class SARVUI_API MAirBladder {
public:
    MAirBladder();
    virtual ~MAirBladder();
    MAirBladder(const MAirBladder&) = delete;
    MAirBladder& operator=(const MAirBladder&) = delete;

    HWND GetHwnd() const { return m_hWnd; }
    CString GetText() const { return m_strText; }

protected:
    HWND m_hWnd;
    CString m_strText;
};

} // namespace SarvUI
