#pragma once
#include "../CString.h"
#include "../Types.h"

namespace SarvUI {

// Anchor of a balloon under a control (MDialog::GetAirBladderPoint), and the
// balloon's hide rule: AIRBLADDER_KEEP stays until hidden, any other value
// hides the balloon after 5 s.
enum AIRBLADDER_TYPE { AIRBLADDER_LEFT = 0, AIRBLADDER_CENTER = 1, AIRBLADDER_RIGHT = 2, AIRBLADDER_KEEP = 4 };

// Placement of the balloon relative to its anchor point.
enum AIRBLADDER_MODE {
    AIRBLADDER_MODE_RIGHT = 1,      // right of the anchor, centred vertically
    AIRBLADDER_MODE_LEFT = 2,       // left of the anchor
    AIRBLADDER_MODE_BELOW = 3,      // below the anchor
    AIRBLADDER_MODE_ABOVE = 4,      // above the anchor, text centred
    AIRBLADDER_MODE_RIGHT_STAY = 5  // right of the anchor, stays on focus loss
};

// Balloon tip window. Holds its message; its window is created when shown.
class SARVUI_API MAirBladder {
public:
    MAirBladder();
    virtual ~MAirBladder();
    MAirBladder(const MAirBladder&) = delete;
    MAirBladder& operator=(const MAirBladder&) = delete;

    // Keeps the message; a null text is refused (0).
    int SetAirBladderMsg(const wchar_t* text, POINT anchor, AIRBLADDER_TYPE type, AIRBLADDER_MODE mode);
    int ShowWindow(int cmd);

    HWND GetHwnd() const { return m_hWnd; }
    CString GetText() const { return m_strText; }
    POINT GetAnchor() const { return m_ptAnchor; }
    AIRBLADDER_TYPE GetType() const { return m_nType; }
    AIRBLADDER_MODE GetMode() const { return m_nMode; }

protected:
    HWND m_hWnd;
    CString m_strText;
    POINT m_ptAnchor;
    AIRBLADDER_TYPE m_nType;
    AIRBLADDER_MODE m_nMode;
};

} // namespace SarvUI
