/*
 * Runs a push button with an optional countdown that shows the seconds left after the caption and
 * sends the click code on expiry or on a user's click. SetRun stores the start tick and asks the
 * paint manager for a timer, whose ticks OnControlTimer handles. The time left is worked out from
 * the start tick, not counted down, so late ticks cannot skew it. Pointer handlers move m_nState,
 * which picks one of four cached looks. Update 1 is requested where text or focus changes, update
 * 0 where another look is enough.
 */
#include "SarvUI/controls/buttons/CTimerButton.h"
#include <cstdio>
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"
#include "LookCells.h"

namespace SarvUI {

namespace {
const int kLooks = 4;
const DWORD kRepaintAfterMs = 800;
const Gdiplus::ARGB kFocusColor = 0xFE4CFF29;
const Gdiplus::ARGB kDisabledCaption = 0xFF808080;
const UINT kCodePressed = 1;
const UINT kCodeClick = 2;
} // namespace

CTimerButton::CTimerButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled)
    : MControlFont(parent, id, rect, caption, visible, enabled, 1), m_nState(STATE_NORMAL), m_nFrameSize(4),
      m_dwStart(0), m_dwLastPaint(0), m_bTimerStarted(0)
{
    m_uAlignment = 1;
    m_bRunTimer = 1;
}

CTimerButton::~CTimerButton()
{
    // The manager was given this pointer with the timer, so the timer has to end before the object
    // does.
    if (m_bTimerStarted && m_pManager)
        m_pManager->KillTimer(this, COUNTDOWN_TIMER_KEY);
}

DWORD CTimerButton::Now() const { return ::GetTickCount(); }

bool CTimerButton::OnWindowThread() const
{
    // Without a manager or a live window there is no other thread to respect, so the answer is
    // true.
    HWND hwnd = m_pManager ? m_pManager->GetPaintWnd() : nullptr;
    if (!hwnd || !::IsWindow(hwnd))
        return true;
    return ::GetWindowThreadProcessId(hwnd, nullptr) == ::GetCurrentThreadId();
}

int CTimerButton::SetRun(int run)
{
    // A disabled button refuses the request and answers the run flag it already has.
    if (!m_bEnabled)
        return m_bRun;
    m_bRun = run;
    m_dwLastPaint = 0;
    m_dwStart = Now();
    if (m_pManager && OnWindowThread()) {
        // A restart keeps the running timer and only moves the start tick. If SetTimer fails the
        // flag stays 0, so the next SetRun tries again. Off the window's thread the timer is left
        // alone.
        if (run && !m_bTimerStarted)
            m_bTimerStarted = m_pManager->SetTimer(this, COUNTDOWN_TIMER_KEY, COUNTDOWN_TICK_MS) ? 1 : 0;
        else if (!run && m_bTimerStarted) {
            m_pManager->KillTimer(this, COUNTDOWN_TIMER_KEY);
            m_bTimerStarted = 0;
        }
    }
    UpdateControl(1);
    return run;
}

void CTimerButton::Stop()
{
    m_bRun = 0;
    if (m_bTimerStarted && m_pManager) {
        m_pManager->KillTimer(this, COUNTDOWN_TIMER_KEY);
        m_bTimerStarted = 0;
    }
}

int CTimerButton::GetRemainingSeconds()
{
    if (!m_bRun)
        return 0;
    // Unsigned subtraction survives the wrap of the tick count: start 0xFFFFFF00 and now 0x100
    // give 512 ms.
    const DWORD elapsed = Now() - m_dwStart;
    const DWORD whole = elapsed / 1000;
    // With COUNTDOWN_MS at 10000, 2500 ms elapsed is 2 whole seconds and leaves 8. The comparison
    // comes first because the unsigned difference would wrap once time is up.
    return whole >= COUNTDOWN_MS / 1000 ? 0 : static_cast<int>(COUNTDOWN_MS / 1000 - whole);
}

CString CTimerButton::GetShownText()
{
    if (!m_bRun || m_strTitle.IsEmpty())
        return m_strTitle;
    wchar_t seconds[16];
    std::swprintf(seconds, 16, L"(%ds)", GetRemainingSeconds());
    return m_strTitle + seconds;
}

int CTimerButton::OnControlTimer()
{
    // A hidden button ignores the tick but keeps its start tick, so the first tick after it is
    // shown again may end the run.
    if (!m_bRun || !m_bVisible)
        return 0;
    // Off the window's thread only a repaint is requested; stopping and the message are left to a
    // tick on the right thread.
    if (!OnWindowThread()) {
        UpdateControl(1);
        return 1;
    }
    const DWORD now = Now();
    if (now - m_dwLastPaint > kRepaintAfterMs) {
        m_dwLastPaint = now;
        UpdateControl(1);
    }
    if (now - m_dwStart > COUNTDOWN_MS) {
        // Stopped before the host hears of it, so that the host may start
        // the button again in its answer and only one expiry is reported.
        Stop();
        UpdateControl(1);
        SendMessageW(kCodeClick, 0, 0);
    }
    return 1;
}

int CTimerButton::SetControlFocus(int focus)
{
    if (!m_bEnabled)
        return 0;
    if ((focus != 0) == (m_bFocused != 0))
        return 1;
    m_bFocused = focus;
    UpdateControl(1);
    return 1;
}

int CTimerButton::ChangeState(int next)
{
    if (next == m_nState)
        return 0;
    m_nState = next;
    UpdateControl(0);
    return 1;
}

void CTimerButton::SetControlEnabled(int enabled)
{
    if ((enabled != 0) == (m_bEnabled != 0))
        return;
    m_bEnabled = enabled;
    m_nState = enabled ? STATE_NORMAL : STATE_DISABLED;
    UpdateControl(0);
}

int CTimerButton::OnControlMouseMove(UINT, CPoint point)
{
    // The pressed look holds while the pointer is dragged out and back, until the release.
    if (!m_bEnabled || m_nState == STATE_PRESSED)
        return 0;
    return ChangeState(m_rcControl.PtInRect(point) ? STATE_HOVER : STATE_NORMAL);
}

int CTimerButton::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled || !m_rcControl.PtInRect(point))
        return 0;
    const int old = m_nState;
    m_nState = STATE_PRESSED;
    SendMessageW(kCodePressed, 0, 0);
    // The parent may have changed the state while answering, for example by disabling the button,
    // so the state is compared only now.
    if (old == m_nState)
        return 0;
    UpdateControl(0);
    return 1;
}

int CTimerButton::OnControlLButtonUp(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    const bool inside = m_rcControl.PtInRect(point);
    // Read before ChangeState overwrites the pressed state.
    const bool click = inside && m_nState == STATE_PRESSED;
    const int changed = ChangeState(inside ? STATE_HOVER : STATE_NORMAL);
    if (click) {
        if (m_bRun) {
            // Stopping first keeps a later tick from reporting the same run a second time.
            Stop();
            UpdateControl(1);
        }
        SendMessageW(kCodeClick, 0, 0);
    }
    return changed || click ? 1 : 0;
}

void CTimerButton::DrawControl(HDC& dc, CRect)
{
    LookCells::Paint(*this, dc, kLooks, m_nState, [this](Gdiplus::Graphics& graphics, int width, int height) {
        if (m_pImage)
            for (int i = 0; i < kLooks; ++i)
                MRender::DrawImageFrame(graphics, m_pImage, CRect(i * width, 0, (i + 1) * width, height),
                                        i * m_nImageWidth, 0, m_nImageWidth, m_nImageHeight, m_nFrameSize);
        if (m_bFocused) {
            Gdiplus::Pen dotted(Gdiplus::Color(kFocusColor), 1.0f);
            dotted.SetDashStyle(Gdiplus::DashStyleDot);
            for (int i = 0; i < kLooks; ++i)
                graphics.DrawRectangle(&dotted, i * width + 6, 2, width - 12, height - 4);
        }
        const CString text = GetShownText();
        if (text.IsEmpty())
            return;
        std::unique_ptr<Gdiplus::Font> font = LookCells::MakeFont(*this, m_nFontWidth);
        if (!font)
            return;
        graphics.SetTextRenderingHint(m_nTextHint);
        auto format = LookCells::CentredFormat();
        for (int i = 0; i < kLooks; ++i) {
            // The pressed caption moves one pixel right and down.
            const int p = i == STATE_PRESSED ? 1 : 0;
            const Gdiplus::Color color = i == STATE_DISABLED ? Gdiplus::Color(kDisabledCaption) : m_clrText;
            LookCells::DrawLabel(graphics, text, *font, LookCells::Box(i * width + p, p, width, height), *format, color);
        }
    });
}

CString CTimerButton::GetAccessibleValue()
{
    CString value;
    if (m_bRun)
        value.Format(L"%d s", GetRemainingSeconds());
    return value;
}

} // namespace SarvUI
