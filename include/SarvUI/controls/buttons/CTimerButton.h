#pragma once
#include "../../model/MControlFont.h"

namespace SarvUI {

// A push button that counts down ten seconds in its caption ("Resend(7s)")
// once started with SetRun(1), and reports a click (code 2) by itself when
// the time runs out. While it has the focus a dotted rectangle is drawn.
// Skin: four cells (normal, hover, pressed, disabled) stretched as a
// nine-grid with the frame size as border.
class SARVUI_API CTimerButton : public MControlFont {
public:
    enum State { STATE_NORMAL = 0, STATE_HOVER = 1, STATE_PRESSED = 2, STATE_DISABLED = 3 };
    // Length of the countdown, and the host timer key that drives it.
    enum : UINT { COUNTDOWN_MS = 10000, COUNTDOWN_TIMER_KEY = 1, COUNTDOWN_TICK_MS = 200 };

    CTimerButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled);
    ~CTimerButton() override;

    void DrawControl(HDC& dc, CRect paint) override;
    int SetControlFocus(int focus) override;
    void SetControlEnabled(int enabled) override;
    int OnControlTimer() override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    // The seconds left while the countdown runs ("7 s"), else empty.
    CString GetAccessibleValue() override;

    // Starts (1) or stops (0) the countdown of an enabled button and answers
    // run; a disabled button answers its running flag unchanged. While it
    // runs, a window timer of the host ticks it.
    int SetRun(int run);
    int IsRunning() const { return m_bRun; }
    // Whole seconds left, 10 down to 0 (never below); 0 when not running.
    int GetRemainingSeconds();
    // The caption as drawn now: the caption, or while running the caption
    // with the seconds left in brackets.
    CString GetShownText();
    void SetFrameSize(int pixels) { m_nFrameSize = pixels; }
    int GetFrameSize() const { return m_nFrameSize; }
    int GetState() const { return m_nState; }

protected:
    // Milliseconds of the clock the countdown reads (GetTickCount).
    virtual DWORD Now() const;

private:
    int ChangeState(int next);
    void Stop();
    // Ticks on another thread than the window's only ask for repaints; the
    // expiry is reported on the window's thread.
    bool OnWindowThread() const;

    int m_nState;
    int m_nFrameSize;
    DWORD m_dwStart;
    DWORD m_dwLastPaint;
    int m_bTimerStarted;
};

} // namespace SarvUI
