// Tooltip, caret, the message and progress overlays, and the settings the
// host forwards to its balloon tip and its shadow.
#include "SarvUI/host/PaintManager.h"
#include <commctrl.h>
#include <gdiplus.h>
#include <algorithm>
#include "SarvUI/model/MControlFont.h"
#include "SarvUI/runtime/Manager.h"

namespace SarvUI {

namespace {
// A tool is found by its owner window and this id together, so every message about it has to carry
// the same pair.
const UINT kToolID = 1313;
// A message stands for 3 seconds, then loses 10 of its 255 alpha every 50 ms. After 24 steps it is
// at 15, below the limit of 20 in OnMessageTimer, and vanishes: about 1.2 seconds of fading.
const UINT kMessageHoldMs = 3000;
const UINT kMessageFadeMs = 50;
const UINT kProgressStepMs = 10;
const int kFadeStep = 10;
const int kProgressStep = 2;

// The static initialiser makes the registration run once, on the first call. A failure is not
// reported here; it shows when the window cannot be created.
void EnsureTooltipClass()
{
    static const bool registered = [] {
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
        return ::InitCommonControlsEx(&icc) != FALSE;
    }();
    (void)registered;
}

// The tool that covers the host window. Its size is that of the oldest
// common-controls release that knows every field used here.
TOOLINFOW MakeTool(HWND owner, UINT flags, const wchar_t* text)
{
    TOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = flags;
    tool.hwnd = owner;
    tool.uId = kToolID;
    // The structure merely borrows the text, so it must be used while the caller's string is
    // alive. The cast is needed because lpszText is not const.
    tool.lpszText = const_cast<wchar_t*>(text ? text : L"");
    return tool;
}

Gdiplus::Color WithAlpha(int alpha, BYTE r, BYTE g, BYTE b)
{
    // Clamped before the cast, which would wrap: 260 would become 4, nearly invisible, and -5
    // would become 251.
    return Gdiplus::Color(static_cast<BYTE>(std::clamp(alpha, 0, 255)), r, g, b);
}
} // namespace

// --- tooltip ---------------------------------------------------------------

void PaintManager::SetTooltip(CString text, CRect)
{
    // The handle can outlive its window, which is owned by the host window and destroyed with it,
    // hence IsWindow. Empty text silences an existing tooltip but does not create one.
    bool exists = m_hToolTip && ::IsWindow(m_hToolTip);
    if (text.IsEmpty()) {
        if (exists) {
            TOOLINFOW tool = MakeTool(m_hWnd, 0, L"");
            ::SendMessageW(m_hToolTip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
            ::SendMessageW(m_hToolTip, TTM_ACTIVATE, FALSE, 0);
        }
        return;
    }
    if (exists) {
        TOOLINFOW tool = MakeTool(m_hWnd, TTF_TRACK | TTF_ABSOLUTE | TTF_PARSELINKS, text);
        ::SendMessageW(m_hToolTip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
        ::SendMessageW(m_hToolTip, TTM_ACTIVATE, TRUE, 0);
        return;
    }
    CreateTooltipWindow(text);
}

void PaintManager::CreateTooltipWindow(const wchar_t* text)
{
    if (!m_hWnd || !::IsWindow(m_hWnd))
        return;
    EnsureTooltipClass();
    // TTS_ALWAYSTIP shows the tip even while the host is inactive, and TTS_NOPREFIX keeps
    // ampersands in the text.
    m_hToolTip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, L"tooltips_class32",
                                   WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, Manager::GetInstance(), nullptr);
    if (!m_hToolTip)
        return;
    ::SendMessageW(m_hToolTip, TTM_SETMAXTIPWIDTH, 0, 256);
    ::SendMessageW(m_hToolTip, TTM_SETTIPBKCOLOR, 0x00FFFFFF, 0);
    // The tool covers the client area as it is at this moment. It must be added before
    // TTM_UPDATETIPTEXTW can find it.
    TOOLINFOW tool = MakeTool(m_hWnd, TTF_PARSELINKS, text);
    ::GetClientRect(m_hWnd, &tool.rect);
    ::SendMessageW(m_hToolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    ::SendMessageW(m_hToolTip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    // With ANSI code page 936 the text gets a margin of 2 pixels at the left and 3 at the top.
    if (::GetACP() == 936) {
        RECT margin = {2, 3, 0, 0};
        ::SendMessageW(m_hToolTip, TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&margin));
    }
    ::SendMessageW(m_hToolTip, TTM_ACTIVATE, TRUE, 0);
}

// Hides the tip but keeps the window for the next SetTooltip. The owner is forgotten even if there
// is no tooltip window, which SetTooltip with empty text does not do.
void PaintManager::ClearTooltip()
{
    if (m_hToolTip && ::IsWindow(m_hToolTip)) {
        TOOLINFOW tool = MakeTool(m_hWnd, 0, L"");
        ::SendMessageW(m_hToolTip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
        ::SendMessageW(m_hToolTip, TTM_ACTIVATE, FALSE, 0);
    }
    m_nTooltipCtrlID = 0;
    m_pTooltipOwner = nullptr;
}

// Records who the tip belongs to, with id 0 for nobody; the text is set separately through
// SetTooltip.
void PaintManager::SetTooltipOwner(MControl* owner)
{
    m_pTooltipOwner = owner;
    m_nTooltipCtrlID = owner ? static_cast<int>(owner->GetControlID()) : 0;
}

// --- host timers -------------------------------------------------------------

void PaintManager::StartHostTimer(UINT id, UINT elapse)
{
    // Starting an id that is already running replaces that timer, so its period begins again and
    // no second timer appears.
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::SetTimer(m_hWnd, id, elapse, nullptr);
}

// A WM_TIMER already in the queue is not withdrawn, so one late tick can still arrive after this.
void PaintManager::StopHostTimer(UINT id)
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::KillTimer(m_hWnd, id);
}

// False means that the id is none of the timers handled here, so the caller can look elsewhere.
bool PaintManager::OnHostTimer(UINT id)
{
    switch (id) {
    case TIMER_CARET:
        OnCaretTimer();
        return true;
    case TIMER_MESSAGE_SHOW:
    case TIMER_MESSAGE_FADE:
    case TIMER_PROGRESS:
        OnMessageTimer(id);
        return true;
    default:
        return false;
    }
}

// --- message and progress ------------------------------------------------------

void PaintManager::SetMessage(CString text, CRect rect, MsgLevel level)
{
    // Both timers of an earlier message must stop, or they would cut short the time of the new
    // one.
    StopHostTimer(TIMER_MESSAGE_SHOW);
    StopHostTimer(TIMER_MESSAGE_FADE);
    // A plain message has no bar: a progress animation still running would
    // grow one under it.
    StopHostTimer(TIMER_PROGRESS);
    m_nMessageAlpha = 255;
    m_strMessage = text;
    m_nMessageLevel = level;
    // Zero progress makes DrawOverlay use the plain layout without a bar.
    m_nProgress = 0;
    m_rcMessage = rect;
    InvalidateRect(m_rcMessage, FALSE);
    StartHostTimer(TIMER_MESSAGE_SHOW, kMessageHoldMs);
}

void PaintManager::SetProgress(int percent, CString text, CRect rect)
{
    // A percentage outside 0..100 would draw the bar past the box.
    percent = std::clamp(percent, 0, 100);
    // An unchanged value changes nothing while the box shows; once it has
    // faded away, the same value shows it again.
    if (percent == m_nProgressTarget && m_nMessageAlpha > 0)
        return;
    // A value under 5 is taken as a new run, so a fade left from the previous one must not eat
    // into it.
    if (percent < 5)
        StopHostTimer(TIMER_MESSAGE_FADE);
    m_nMessageAlpha = 255;
    m_strMessage = text;
    m_nProgressTarget = percent;
    // An empty rectangle means a strip along the bottom: in a client area 400 high it runs from
    // 340 to 398.
    if (rect.IsRectEmpty()) {
        GetClientRect(rect);
        rect.top = rect.bottom - 60;
        rect.bottom -= 2;
    }
    m_rcMessage = rect;
    // Small steps and all steps backwards are shown at once, larger ones are animated: from 20 to
    // 24 the bar jumps, from 20 to 50 it takes 15 timer steps. If an animation is still running
    // after a jump, its next tick reaches the target and stops it.
    if (m_nProgressTarget - m_nProgress < 6) {
        m_nProgress = m_nProgressTarget;
        InvalidateRect(m_rcMessage, FALSE);
        if (m_nProgress > 99)
            StartHostTimer(TIMER_MESSAGE_FADE, kMessageFadeMs);
    } else {
        StartHostTimer(TIMER_PROGRESS, kProgressStepMs);
    }
}

void PaintManager::OnMessageTimer(UINT id)
{
    if (id == TIMER_MESSAGE_SHOW) {
        // Windows timers repeat, so this one is stopped by hand to fire just once per message.
        StopHostTimer(TIMER_MESSAGE_SHOW);
        StartHostTimer(TIMER_MESSAGE_FADE, kMessageFadeMs);
        return;
    }
    if (id == TIMER_MESSAGE_FADE) {
        m_nMessageAlpha -= kFadeStep;
        // The last step goes from 25 straight to 0, since 15 is under the limit. Progress returns
        // to 0 too, so the next run starts with an empty bar.
        if (m_nMessageAlpha < 20) {
            m_nMessageAlpha = 0;
            m_nProgress = 0;
            StopHostTimer(TIMER_MESSAGE_FADE);
            CRect client;
            GetClientRect(client);
            InvalidateRect(client, FALSE);
        }
        InvalidateRect(m_rcMessage, FALSE);
        return;
    }
    // Progress step: the bar stops at its target, never past it.
    m_nProgress += kProgressStep;
    // Steps of 2 can overshoot an odd target: towards 51 the bar goes from 50 to 52 and is set
    // back to 51.
    if (m_nProgress >= m_nProgressTarget) {
        m_nProgress = m_nProgressTarget;
        StopHostTimer(TIMER_PROGRESS);
    }
    InvalidateRect(m_rcMessage, FALSE);
    // Only a full bar starts the fade; at a lower target the box stays and waits for the next
    // SetProgress.
    if (m_nProgress >= 100)
        StartHostTimer(TIMER_MESSAGE_FADE, kMessageFadeMs);
}

void PaintManager::DrawOverlay(HDC dc, CRect)
{
    if (m_nMessageAlpha <= 10 || m_strMessage.IsEmpty())
        return;
    const int a = m_nMessageAlpha;
    const CRect& rc = m_rcMessage;
    Gdiplus::Graphics graphics(dc);
    Gdiplus::SolidBrush frame(WithAlpha(a, 0xE6, 0xE6, 0xE6));
    graphics.FillRectangle(&frame, rc.left, rc.top, rc.Width(), rc.Height());
    Gdiplus::SolidBrush face(WithAlpha(a, 0xFE, 0xFE, 0xFE));
    // The face is inset by 2 pixels on each side, so the rest of the first fill remains as the
    // border.
    graphics.FillRectangle(&face, rc.left + 2, rc.top + 2, rc.Width() - 4, rc.Height() - 4);

    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentNear);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    // A plain message gets a fixed 190 by 50 area at the left. With progress the text is centred
    // across the box, and its height shrinks to 30 to keep clear of the bar.
    Gdiplus::RectF layout(static_cast<Gdiplus::REAL>(rc.left + 5), static_cast<Gdiplus::REAL>(rc.top + 5), 190, 50);
    if (m_nProgress > 0) {
        format.SetAlignment(Gdiplus::StringAlignmentCenter);
        layout.Width = static_cast<Gdiplus::REAL>(rc.Width() - 10);
        layout.Height = 30;
    }
    // Without a font family the box and the bar still show.
    if (Gdiplus::FontFamily* family = FindTempFont(m_strFontName)) {
        Gdiplus::Font font(family, 12, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
        Gdiplus::SolidBrush text(WithAlpha(a, 0x05, 0x05, 0x05));
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
        graphics.DrawString(m_strMessage, -1, &font, layout, &format, &text);
    }
    if (m_nProgress <= 0)
        return;
    Gdiplus::Pen track(Gdiplus::Color(0xC8C8C8C8), 1);
    graphics.DrawLine(&track, static_cast<INT>(rc.left + 10), static_cast<INT>(rc.bottom - 15),
                      static_cast<INT>(rc.right - 20), static_cast<INT>(rc.bottom - 15));
    // The bar is inset by 10 pixels on each side: a box 220 wide leaves 200, and 45 percent fills
    // 90. The wide type keeps the product from overflowing.
    const long long span = static_cast<long long>(rc.Width()) - 20;
    const long long filled = static_cast<long long>(m_nProgress) * span / 100;
    // Rounding down can give 0 for a small percentage, and a box under 20 pixels wide a negative
    // length; neither is drawn.
    if (filled > 0) {
        Gdiplus::SolidBrush bar(Gdiplus::Color(0xFEFFE100));
        graphics.FillRectangle(&bar, rc.left + 10, rc.bottom - 16, static_cast<INT>(filled), 3);
    }
}

// --- caret ----------------------------------------------------------------------

int PaintManager::CreateCaret(HBITMAP bitmap, int width, int height)
{
    // A negative size is refused before the system caret or the rectangle changes. Zero is
    // allowed.
    if (width < 0 || height < 0)
        return 0;
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::CreateCaret(m_hWnd, bitmap, width, height);
    // The corner stays and the size changes, even without a window; SetCaretPos moves the
    // rectangle later.
    m_rcCaret.right = m_rcCaret.left + width;
    m_rcCaret.bottom = m_rcCaret.top + height;
    return 1;
}

int PaintManager::SetCaretPos(MControlFont* owner, int x, int y)
{
    // The system caret moves first; if that fails, owner and rectangle stay as they were.
    if (!::SetCaretPos(x, y))
        return 0;
    CRect old = m_rcCaret;
    m_pCaretObject = owner;
    // Shifted by the difference, which keeps the size: with left at 40 and x at 52 it moves by 12.
    // The old place is invalidated as well, or the caret's picture would remain there.
    m_rcCaret.OffsetRect(x - m_rcCaret.left, y - m_rcCaret.top);
    InvalidateRect(old, FALSE);
    InvalidateRect(m_rcCaret, FALSE);
    return 1;
}

int PaintManager::ShowCaret(int show)
{
    // Reduced to 0 or 1, so that the comparison also recognises a repeated call with another
    // nonzero value. m_bCaretShown is what the caller asked for, m_bCaretOn the current phase of
    // the blinking.
    show = show ? 1 : 0;
    if (show == m_bCaretShown)
        return 1;
    m_bCaretShown = show;
    if (show) {
        StartHostTimer(TIMER_CARET, ::GetCaretBlinkTime());
        if (!m_bCaretOn) {
            InvalidateCaret();
            m_bCaretOn = 1;
        }
    } else {
        StopHostTimer(TIMER_CARET);
        if (m_bCaretOn)
            InvalidateCaret();
        m_bCaretOn = 0;
    }
    return 1;
}

void PaintManager::InvalidateCaret() { InvalidateRect(m_rcCaret, FALSE); }

// Each tick flips the phase. In the off phase DrawCaret paints nothing, so the repaint of the
// rectangle brings back what lies beneath.
void PaintManager::OnCaretTimer()
{
    InvalidateCaret();
    m_bCaretOn = m_bCaretOn ? 0 : 1;
}

void PaintManager::DrawCaret(HDC dc, const CRect& paint)
{
    if (!m_pCaretObject)
        return;
    // The caret shows only while its control and the window have the focus.
    if (!m_pCaretObject->IsFocused() || ::GetFocus() != m_hWnd) {
        // The loss of focus is noticed while painting: the blinking stops here, and a caret still
        // on is invalidated so that it gets erased.
        StopHostTimer(TIMER_CARET);
        if (m_bCaretOn)
            InvalidateCaret();
        m_bCaretOn = 0;
        return;
    }
    if (!m_bCaretOn || !m_bCaretShown)
        return;
    // Painting is limited to the part of the caret inside the area being repainted.
    CRect visible = m_rcCaret.Intersect(paint);
    if (visible.IsRectEmpty())
        return;
    Gdiplus::Color text = m_pCaretObject->GetTextColor();
    Gdiplus::Graphics graphics(dc);
    Gdiplus::SolidBrush brush(Gdiplus::Color(0xFE, text.GetR(), text.GetG(), text.GetB()));
    graphics.FillRectangle(&brush, visible.left, visible.top, visible.Width(), visible.Height());
}

// The caret's owner is going away: the caret stops and disappears with it.
void PaintManager::ForgetCaret()
{
    // With the owner cleared DrawCaret returns at once, and with m_bCaretShown at 0 the next
    // ShowCaret(1) takes effect instead of counting as a repetition.
    StopHostTimer(TIMER_CARET);
    if (m_bCaretOn)
        InvalidateCaret();
    m_bCaretOn = 0;
    m_bCaretShown = 0;
    m_pCaretObject = nullptr;
}

// --- balloon tip ------------------------------------------------------------------

int PaintManager::SetAirBladderMsg(const wchar_t* text, POINT anchor, AIRBLADDER_TYPE type, AIRBLADDER_MODE mode)
{
    if (!text)
        return 0;
    // Null text has already returned, so it does not create the object. Until the object exists
    // ShowAirBladder returns 0.
    if (!m_pAirBladder)
        m_pAirBladder = new MAirBladder();
    // Created on first use, and again if something closed the window.
    if (!m_pAirBladder->GetSafeHwnd() && m_hWnd && ::IsWindow(m_hWnd)) {
        if (m_pAirBladder->Create(m_hWnd, L"AirBladder Window", 0x96000080, 0, CRect(), nullptr)) {
            m_pAirBladder->LoadBKImage(CString(L"img_tip_bk.png"));
            m_pAirBladder->LoadArrowLImage(CString(L"img_tip_arrow_left.png"));
            m_pAirBladder->LoadArrowRImage(CString(L"img_tip_arrow_right.png"));
            m_pAirBladder->LoadArrowTImage(CString(L"img_tip_arrow_top.png"));
        }
    }
    return m_pAirBladder->SetAirBladderMsg(text, anchor, type, mode);
}

int PaintManager::ShowAirBladder(int show, int tag)
{
    if (!m_pAirBladder)
        return 0;
    // Tag 0 skips the check. Shown with tag 7, the tip ignores a hide request with tag 9 but obeys
    // one with 7 or 0.
    if (tag) {
        if (show)
            m_nAirBladderTag = tag;
        else if (tag != m_nAirBladderTag)
            return 0; // only the requester that showed it may hide it
    }
    return m_pAirBladder->ShowWindow(show);
}

// --- shadow -----------------------------------------------------------------------

void PaintManager::CreateShadow(int show, bool force)
{
    // MShadow's shared setup comes before the use of m_shadow, and the show state is passed on
    // before Create attaches the shadow to this host.
    MShadow::Initialize(Manager::GetInstance(), force);
    m_shadow.ShowShadow(show);
    m_shadow.Create(this);
}

int PaintManager::SetSize(int size) { return m_shadow.SetSize(size); }
int PaintManager::SetSharpness(UINT sharpness) { return m_shadow.SetSharpness(sharpness); }
int PaintManager::SetDarkness(UINT darkness) { return m_shadow.SetDarkness(darkness); }
int PaintManager::SetPosition(int x, int y) { return m_shadow.SetPosition(x, y); }
int PaintManager::SetShadowColor(COLORREF color) { return m_shadow.SetColor(color); }

// A corner with a negative member leaves the corner as it was.
int PaintManager::SetShadowImage(const wchar_t* file, CRect corner)
{
    // The result tells about the image alone; the corner is passed on even if the image could not
    // be set.
    int result = m_shadow.SetImage(file);
    m_shadow.SetShadowCorner(corner);
    return result;
}

int PaintManager::SetShadowImage(UINT id, CRect corner)
{
    int result = m_shadow.SetImage(id);
    m_shadow.SetShadowCorner(corner);
    return result;
}

// Changes the show setting on its own; CreateShadow passes its argument to the same ShowShadow.
void PaintManager::SetShadowShow(int show) { m_shadow.ShowShadow(show); }
void PaintManager::DisableShadow(int disable) { m_shadow.DisableShadow(disable); }

} // namespace SarvUI
