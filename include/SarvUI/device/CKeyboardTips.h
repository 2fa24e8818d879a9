#pragma once
#include "../popups/MAirBladder.h"

namespace SarvUI {

// The tip card of a key: a 190 x 100 per-pixel-alpha card placed above a
// screen point, with a grey heading and two white lines, all centred. It
// shares the balloon's window set-up, dispatch, font and region, and never
// hides by itself (only on focus loss, or when its user hides it).
class SARVUI_API CKeyboardTips : public MAirBladder {
public:
    enum { CARD_WIDTH = 190, CARD_HEIGHT = 100 };

    CKeyboardTips();
    ~CKeyboardTips() override;

    // Places the card with its bottom edge centred on anchor and paints it.
    // The same texts at the same point change nothing; an empty heading
    // stores the texts and leaves the card as it was. A null heading is
    // refused (0); null lines count as empty.
    int SetAirBladderMsg(const wchar_t* heading, const wchar_t* line2, const wchar_t* line3, POINT anchor);

    CString GetHeading() const { return m_strText; }
    CString GetLine2() const { return m_strLine2; }
    CString GetLine3() const { return m_strLine3; }

protected:
    // GDI fonts of the library's face at 14 and 18 pixels, made on first use.
    HFONT GetGDIFont11();
    HFONT GetGDIFont2();
    void AutoFit();
    void DrawBubble() override;

    CString m_strLine2;
    CString m_strLine3;
    HFONT m_hFont11;
    HFONT m_hFont2;
};

} // namespace SarvUI
