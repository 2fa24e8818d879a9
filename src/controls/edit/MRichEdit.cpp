// The rich edit field: engine set-up, layout, painting, focus, mouse and the
// routing of window messages to the engine.
#include "SarvUI/controls/edit/MRichEdit.h"
#include <windowsx.h>
#include <algorithm>
#include <cstring>
#include <cwchar>
#include "CTxtWinHost.h"
#include "RichEditFont.h"
#include "SarvUI/controls/scroll/CScrollHorizontal.h"
#include "SarvUI/controls/scroll/CScrollVertical.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {

namespace {

// Hosts a windowless rich edit engine inside a control that paints itself. InitControl builds the
// CTxtWinHost, fills in its properties and only then creates the engine; until that has succeeded
// m_pTextHost is null and the methods work on stored members alone. Messages to the engine go
// through TxSendMessage or Send, and a changed property is announced with PropertyBitsChanged
// after the host holds the new value. Window messages enter at OnWindowMessage, which filters them
// and hands on keys, mouse, timers and menu requests. Painting copies the cached cell for
// m_nState, then lets the engine draw its text over it.
const DWORD kDefaultStyle = WS_VSCROLL | ES_AUTOVSCROLL | ES_MULTILINE; // 0x00200044
const COLORREF kDefaultTextColor = 0x00141414;
const int kDefaultLimit = 256;
const wchar_t kDefaultPasswordChar = 0xA1F1;
// ENM_CHANGE is what brings EN_CHANGE to OnTxNotify; without it m_bHasText and the hint would not
// follow typing.
const DWORD kEventMask = ENM_CHANGE | ENM_DROPFILES | ENM_LINK; // 0x04100001
const int kBarSize = 7;
const int kBarGap = 10;
const int kFrameCorner = 4;
const DWORD kHintColor = 0xFF808080;
const UINT kPositionChanged = 8;
// One cell for each value of m_nState: 0 idle, 1 pointer over the field, 2 focused or pressed, 3
// disabled.
const int kStateCount = 4;

// Both ends are included. WM_MOUSEWHEEL falls inside the range but WM_SETCURSOR does not, so
// OnWindowMessage tests for that one separately.
bool IsMouseMessage(UINT msg) { return msg >= WM_MOUSEFIRST && msg <= 0x020D; }
bool IsKeyMessage(UINT msg) { return msg >= WM_KEYFIRST && msg <= WM_SYSDEADCHAR; }

// Only the three colour bytes are tested: 0x00000000 and 0xFF000000 both become 0x00000001, while
// 0x00141414 comes back unchanged.
COLORREF RaiseBlack(COLORREF color) { return (color & 0x00FFFFFF) == 0 ? 0x00000001 : color; }

} // namespace

// No engine is made here. The members hold the settings until InitControl passes them on, so
// setters may be called before the field has a manager.
MRichEdit::MRichEdit(MObject* parent, UINT id, CRect rect, const wchar_t* hint, int visible, int enabled)
    : MPanel(parent, id, rect, visible), m_nState(0), m_pTextHost(nullptr), m_bWantTab(1), m_bWantReturn(1),
      m_bWantCtrlReturn(1), m_bRich(1), m_bReadOnly(0), m_bPassword(0), m_bWordWrap(0),
      m_clrTextRef(kDefaultTextColor), m_nLimitText(kDefaultLimit), m_dwStyle(kDefaultStyle), m_bInited(0),
      m_bAccumulateDBC(0), m_strHint(hint), m_rcPadding{5, 5, 5, 5}, m_chPassword(kDefaultPasswordChar),
      m_pIconImage(nullptr), m_nIconStateWidth(0), m_nIconHeight(0), m_nIconStateCount(1), m_bHasText(0)
{
    m_bEnabled = enabled;
    m_bTabStop = 1;
    m_bExtra = 1;
    m_strTitle.Empty();
    // The colour is kept twice, as an opaque GDI+ colour in the font base and as a COLORREF in
    // m_clrTextRef; SetTextColor also writes both.
    MControlFont::SetTextColor(Gdiplus::Color(0xFF, GetRValue(m_clrTextRef), GetGValue(m_clrTextRef),
                                              GetBValue(m_clrTextRef)));
    if (!enabled)
        m_nState = 3;
}

MRichEdit::~MRichEdit()
{
    if (m_pTextHost) {
        CTxtWinHost* host = m_pTextHost;
        // Cleared before the host is taken down, so that a call arriving during Detach or Release
        // finds no engine and does nothing. The Release matches the AddRef in InitControl.
        m_pTextHost = nullptr;
        host->Detach();
        host->Release();
    }
}

// --- engine ----------------------------------------------------------------------

HRESULT MRichEdit::TxSendMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    ITextServices* services = m_pTextHost ? m_pTextHost->GetTextServices() : nullptr;
    // S_FALSE is a success code, so a caller that must know whether the engine took the message
    // has to compare with S_OK, as OnWindowMessage does for keys.
    if (!services)
        return S_FALSE;
    LRESULT local = 0;
    return services->TxSendMessage(msg, wParam, lParam, result ? result : &local);
}

// Answers 0 when there is no engine. Many callers lean on this: counts become 0 and yes or no
// questions become no without a check of their own.
LRESULT MRichEdit::Send(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    TxSendMessage(msg, wParam, lParam, &result);
    return result;
}

int MRichEdit::OnTxViewChanged() { return 1; }

int MRichEdit::OnTxNotify(DWORD code, void*)
{
    if (code == EN_CHANGE)
        RefreshTitle();
    return 0;
}

// Only the length is read per change: reading the text would cost its
// length on every keystroke. The text itself is read when asked for.
void MRichEdit::RefreshTitle()
{
    const int hasText = GetTextLength(GTL_NUMCHARS) > 0 ? 1 : 0;
    // Only a flip between empty and not empty matters here. The first character typed takes the
    // flag from 0 to 1 and removes the hint; the second leaves it at 1 and costs no redraw.
    const bool changed = hasText != m_bHasText;
    m_bHasText = hasText;
    if (changed)
        m_strTitle = hasText ? GetControlTitle() : CString();
    if (changed && !m_strHint.IsEmpty())
        UpdateControl(1);
}

// The mask names the properties that changed and bits gives their new values. The engine may ask
// the host for the property during this call, so update the host first.
void MRichEdit::PropertyBitsChanged(DWORD mask, DWORD bits)
{
    if (m_pTextHost && m_pTextHost->GetTextServices())
        m_pTextHost->GetTextServices()->OnTxPropertyBitsChange(mask, bits);
}

COLORREF MRichEdit::EngineTextColor() const
{
    // The disabled colour is chosen at the time of asking and m_clrTextRef is left alone, so
    // enabling the field again brings its own colour back.
    if (!m_bEnabled && m_pManager)
        return RaiseBlack(m_pManager->GetDefaultEnabledColor());
    return RaiseBlack(m_clrTextRef);
}

// The engine reads its default format once, so changes are also applied to
// the text itself and to the format of text typed later.
void MRichEdit::ApplyCharFormat(DWORD mask)
{
    if (!m_pTextHost)
        return;
    PropertyBitsChanged(TXTBIT_CHARFORMATCHANGE, TXTBIT_CHARFORMATCHANGE);
    // A copy, so that narrowing the mask leaves the host's format whole. Attributes outside the
    // mask keep what they have in the text.
    CHARFORMAT2W format = m_pTextHost->CharFormat();
    format.cbSize = sizeof(format);
    format.dwMask = mask;
    // Has to be read before the two format messages, since they can raise the flag themselves.
    const BOOL modified = GetModify() ? TRUE : FALSE;
    Send(EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
    Send(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    // A change of look is not an edit of the text.
    Send(EM_SETMODIFY, modified, 0);
}


void MRichEdit::InitControl(PaintManager* manager)
{
    MPanel::InitControl(manager);
    // The base class is initialised on every call, the engine at most once. Without a manager the
    // flag stays 0, so a later call can still do the work.
    if (m_bInited || !manager)
        return;
    m_bInited = 1;
    SetFont();

    CTxtWinHost* host = new CTxtWinHost(this);
    host->AddRef();
    host->SetBit(CTxtWinHost::BIT_RICH, m_bRich != 0);
    // Wrapping is on unless the style asks for horizontal scrolling. kDefaultStyle has neither
    // bit, so a default field starts wrapped.
    host->SetBit(CTxtWinHost::BIT_WORD_WRAP, (m_dwStyle & (WS_HSCROLL | ES_AUTOHSCROLL)) == 0);
    host->SetBit(CTxtWinHost::BIT_IN_PLACE, true);
    // The engine reads its back style once, at creation.
    host->SetBit(CTxtWinHost::BIT_TRANSPARENT, true);
    // A limit of 0 or less means 0x7FFF, that is 32767 characters; SetLimitText follows the same
    // rule.
    host->SetMaxLength(m_nLimitText > 0 ? static_cast<DWORD>(m_nLimitText) : 0x7FFF);
    host->SetPasswordChar(m_chPassword);
    const int style = m_nFontStyle;
    host->CharFormatFromFont(BuildLogFont(m_strFont, m_nFontWidth, style & 1, style & 4, style & 2),
                             EngineTextColor());

    DWORD editStyle = m_dwStyle;
    if (m_bReadOnly)
        editStyle |= ES_READONLY;
    if (m_bPassword)
        editStyle |= ES_PASSWORD;
    CREATESTRUCTW create = {};
    create.style = static_cast<LONG>(editStyle);
    // Text given before the engine existed is waiting in m_strTitle, where SetControlTitle put it.
    create.lpszName = m_strTitle.GetString();
    // On failure the host is taken down as in the destructor and m_pTextHost stays null, so the
    // field goes on as one without an engine.
    if (!host->Init(create)) {
        host->Detach();
        host->Release();
        return;
    }
    // Assigned before the calls below, because Send, PropertyBitsChanged and SetControlRect all do
    // nothing to the engine while it is null.
    m_pTextHost = host;
    PropertyBitsChanged(TXTBIT_BACKSTYLECHANGE, 0);
    // Zero turns off the engine's language options, among them its automatic change of font to
    // suit the script.
    Send(EM_SETLANGOPTIONS, 0, 0);
    Send(EM_SETEVENTMASK, 0, kEventMask);
    Send(EM_EXLIMITTEXT, 0, static_cast<LPARAM>(host->GetMaxLength()));
    if (FAILED(host->GetTextServices()->OnTxInPlaceActivate(nullptr)))
        host->SetBit(CTxtWinHost::BIT_IN_PLACE, false);
    // Earlier positions were only stored; this repeats the last one now that there is an engine to
    // lay out.
    SetControlRect(m_rcControl);
    RefreshTitle();
}

// --- layout ------------------------------------------------------------------------

CRect MRichEdit::GetTextRect() const
{
    // Empty without an engine, so the hit test in OnMouseMessage fails for each point.
    return m_pTextHost ? CRect(m_pTextHost->GetClientRect()) : CRect();
}

void MRichEdit::SetControlRect(CRect rect)
{
    m_rcControl = rect;
    if (!m_pTextHost)
        return;
    CRect text(rect.left + m_rcPadding.left, rect.top + m_rcPadding.top, rect.right - m_rcPadding.right,
               rect.bottom - m_rcPadding.bottom);
    // With a field of 0,0,200,100 and padding of 5, the area passed on is 5,5,195,95.
    LayoutTextArea(text, kBarGap);
}

void MRichEdit::LayoutTextArea(CRect text, int vbarGap)
{
    if (!m_pTextHost)
        return;
    CScrollVertical* vbar = GetScrollVertical();
    CScrollHorizontal* hbar = GetScrollHorizontal();
    // The vertical bar goes first because it narrows the text. From a right edge of 195 the bar
    // takes 188 to 195, and the text ends at 195 - 7 - 10 = 178; the horizontal bar below then
    // ends there too.
    if ((m_dwStyle & ES_MULTILINE) && vbar && vbar->IsVisible()) {
        vbar->SetControlRect(CRect(text.right - kBarSize, text.top, text.right, text.bottom));
        text.right -= kBarSize + vbarGap;
    }
    if ((m_dwStyle & (WS_HSCROLL | ES_AUTOHSCROLL)) && hbar)
        hbar->SetControlRect(CRect(text.left, text.bottom - kBarSize, text.right, text.bottom));
    // A field smaller than its padding and bars would give an inverted rectangle; it is reduced to
    // an empty one instead.
    if (text.right < text.left)
        text.right = text.left;
    if (text.bottom < text.top)
        text.bottom = text.top;
    m_pTextHost->SetClientRect(text);
    PropertyBitsChanged(TXTBIT_VIEWINSETCHANGE | TXTBIT_CLIENTRECTCHANGE,
                        TXTBIT_VIEWINSETCHANGE | TXTBIT_CLIENTRECTCHANGE);
}

void MRichEdit::SetTextPadding(RECT padding)
{
    padding.left = std::max<LONG>(padding.left, 0);
    padding.top = std::max<LONG>(padding.top, 0);
    padding.right = std::max<LONG>(padding.right, 0);
    padding.bottom = std::max<LONG>(padding.bottom, 0);
    // The comparison comes after the clamping, so a padding of -3 counts as equal to a stored 0
    // and causes no redraw. RECT is four LONGs without gaps, which makes memcmp valid.
    if (std::memcmp(&padding, &m_rcPadding, sizeof(padding)) == 0)
        return;
    m_rcPadding = padding;
    UpdateControl(1);
}

// --- painting ----------------------------------------------------------------------

bool MRichEdit::ShowsHint() const
{
    return !m_strHint.IsEmpty() && (!m_pTextHost || !m_bHasText);
}

void MRichEdit::DrawHint(Gdiplus::Graphics& graphics, const CRect& box, float size, bool centred)
{
    Gdiplus::FontFamily* family = GetFontFamily(m_strFont);
    if (!family || box.IsRectEmpty())
        return;
    Gdiplus::Font font(family, size, m_nFontStyle, Gdiplus::UnitPixel);
    if (font.GetLastStatus() != Gdiplus::Ok)
        return;
    Gdiplus::StringFormat format(0, LANG_NEUTRAL);
    format.SetAlignment(Gdiplus::StringAlignmentNear);
    format.SetLineAlignment(centred ? Gdiplus::StringAlignmentCenter : Gdiplus::StringAlignmentNear);
    format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    Gdiplus::SolidBrush brush{Gdiplus::Color(kHintColor)};
    graphics.SetTextRenderingHint(m_nTextHint);
    graphics.DrawString(m_strHint.GetString(), -1, &font,
                        Gdiplus::RectF(static_cast<float>(box.left), static_cast<float>(box.top),
                                       static_cast<float>(box.Width()), static_cast<float>(box.Height())),
                        &format, &brush);
}

void MRichEdit::DrawCellContent(Gdiplus::Graphics& graphics, const CRect& cell, int index)
{
    if (m_pImage && m_nImageWidth > 0 && m_nImageHeight > 0) {
        // States beyond the last image frame reuse that frame. With two frames, cells 0 to 3 take
        // frames 0, 1, 1, 1; a count of 0 is treated as one frame.
        const int source = std::min(index, std::max(m_nImageCount, 1) - 1);
        MRender::DrawImageFrame(graphics, m_pImage, cell, source * m_nImageWidth, 0, m_nImageWidth, m_nImageHeight,
                                kFrameCorner);
    }
    if (ShowsHint()) {
        CRect box(cell.left + m_rcPadding.left, cell.top + m_rcPadding.top, cell.right - m_rcPadding.right,
                  cell.bottom - m_rcPadding.bottom);
        DrawHint(graphics, box, static_cast<float>(m_nFontWidth), false);
    }
}

void MRichEdit::DrawFrameCells(HDC& dc)
{
    const int width = m_rcControl.Width();
    const int height = m_rcControl.Height();
    if (width <= 0 || height <= 0)
        return;
    // The cells form one strip, each starting as a copy of the background behind the field, so
    // that transparent parts of the image blend with it. A later change of state then needs only a
    // copy.
    if (!m_bUpdate) {
        UpdateMemDC(dc, width * kStateCount, height);
        if (!m_hMemDC)
            return;
        for (int i = 0; i < kStateCount; ++i)
            MRender::BitBlt(m_hMemDC, i * width, 0, width, height, dc, m_rcControl.left, m_rcControl.top);
        Gdiplus::Graphics graphics(m_hMemDC);
        for (int i = 0; i < kStateCount; ++i)
            DrawCellContent(graphics, CRect(i * width, 0, (i + 1) * width, height), i);
    }
    if (!m_hMemDC)
        return;
    // The state is clamped to a cell that exists. In a field 200 wide, state 2 is copied from x =
    // 400.
    const int cell = std::max(0, std::min(m_nState, kStateCount - 1));
    MRender::BitBlt(dc, m_rcControl.left, m_rcControl.top, width, height, m_hMemDC, cell * width, 0);
}

void MRichEdit::DrawEngineText(HDC& dc, CRect paint)
{
    ITextServices* services = m_pTextHost ? m_pTextHost->GetTextServices() : nullptr;
    if (!services)
        return;
    const CRect client(m_pTextHost->GetClientRect());
    const CRect visible = client.Intersect(paint);
    if (visible.IsRectEmpty())
        return;
    // RestoreDC undoes the clip set here and what the engine selects into the DC; otherwise
    // controls painted next would be clipped to this text.
    const int saved = ::SaveDC(dc);
    ::IntersectClipRect(dc, visible.left, visible.top, visible.right, visible.bottom);
    // The bounds are the whole text rectangle even when a part is painted: they place the text,
    // while the clip and the update rectangle limit the drawing.
    RECTL bounds = {client.left, client.top, client.right, client.bottom};
    RECT update = paint;
    services->TxDraw(DVASPECT_CONTENT, 0, nullptr, nullptr, dc, nullptr, &bounds, nullptr, &update, nullptr, 0,
                     TXTVIEW_ACTIVE);
    ::RestoreDC(dc, saved);
}

void MRichEdit::DrawControl(HDC& dc, CRect paint)
{
    DrawFrameCells(dc);
    DrawEngineText(dc, paint);
}

// --- focus, state and mouse ------------------------------------------------------------

void MRichEdit::SetState(int state, int update)
{
    if (state == m_nState)
        return;
    m_nState = state;
    UpdateControl(update);
}

void MRichEdit::TakeFocus()
{
    if (m_bFocused)
        return;
    if (m_pManager && m_pManager->GetFocusControl() != this)
        m_pManager->SetFocusControl(this);
    // The request to the manager may already have led to SetControlFocus; the second test makes
    // sure the field is focused either way without doing it twice.
    if (!m_bFocused)
        SetControlFocus(1);
}

int MRichEdit::SetControlFocus(int focus)
{
    focus = focus ? 1 : 0;
    // A disabled field refuses the focus but can still lose it, which SetControlEnabled needs when
    // it disables a focused field.
    if (focus && !m_bEnabled)
        return 0;
    if (focus == m_bFocused)
        return 0;
    ITextServices* services = m_pTextHost ? m_pTextHost->GetTextServices() : nullptr;
    if (services) {
        const RECT client = m_pTextHost->GetClientRect();
        services->OnTxInPlaceActivate(&client);
        Send(focus ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0);
    }
    m_bFocused = focus;
    if (!focus)
        MControl::SetControlFocus(0);
    // Returns 1 only if the visible state changed, not whenever the focus did: a field already in
    // state 2 from a press takes the focus and returns 0.
    const int state = focus ? 2 : (m_bEnabled ? 0 : 3);
    const int changed = state != m_nState ? 1 : 0;
    SetState(state, 1);
    return changed;
}

int MRichEdit::OnControlMouseMove(UINT, CPoint point)
{
    if (m_bReadOnly)
        return 0;
    // State 2 is left alone, so moving the pointer does not wipe out the focused look.
    if (m_bEnabled && m_nState != 2)
        SetState(m_rcControl.PtInRect(point) ? 1 : 0, 0);
    return 0;
}

int MRichEdit::OnControlLButtonDown(UINT, CPoint point)
{
    if (m_bReadOnly || !m_bEnabled || !m_rcControl.PtInRect(point))
        return 0;
    if (!m_bFocused)
        SetControlFocus(1);
    SetState(2, 0);
    SendMessageW(1, 0, 0);
    return 1;
}

int MRichEdit::OnControlLButtonUp(UINT, CPoint point)
{
    if (m_bReadOnly || !m_bEnabled)
        return 0;
    if (m_rcControl.PtInRect(point)) {
        // Read before SetState overwrites it. Code 2 is sent only for a release inside the field
        // that was still in state 2; the press sent code 1.
        const bool pressed = m_nState == 2;
        SetState(1, 0);
        if (pressed)
            SendMessageW(2, 0, 0);
    } else {
        SetState(0, 0);
    }
    return 1;
}

int MRichEdit::OnControlScroll(int, UINT down, CPoint)
{
    CScrollVertical* vbar = GetScrollVertical();
    if (!vbar || !vbar->IsVisible()) {
        CScrollHorizontal* hbar = GetScrollHorizontal();
        return hbar && hbar->IsVisible() ? 1 : 0;
    }
    Send(WM_VSCROLL, down == 1 ? SB_LINEDOWN : SB_LINEUP, 0);
    return 1;
}

int MRichEdit::OnControlKeyDown(UINT key, UINT repeat, UINT mods) { return MControl::OnControlKeyDown(key, repeat, mods); }

void MRichEdit::SetControlEnabled(int enabled)
{
    enabled = enabled ? 1 : 0;
    if (enabled == (m_bEnabled ? 1 : 0))
        return;
    MPanel::SetControlEnabled(enabled);
    if (!enabled && m_bFocused)
        SetControlFocus(0);
    // Set directly rather than through SetState, so that the new text colour is in place before
    // the single redraw at the end.
    m_nState = enabled ? 0 : 3;
    if (m_pTextHost) {
        m_pTextHost->CharFormat().crTextColor = EngineTextColor();
        ApplyCharFormat(CFM_COLOR);
    }
    UpdateControl(0);
}

// --- notifications from the scroll bars ------------------------------------------------

void MRichEdit::ApplyBarPosition(UINT id, UINT code)
{
    if (code != kPositionChanged || (id != 1 && id != 2))
        return;
    // The cast gives both branches the common type MScroll*, which the conditional operator needs.
    // Id 1 is the vertical bar, id 2 the horizontal one.
    MScroll* bar = id == 1 ? static_cast<MScroll*>(GetScrollVertical()) : GetScrollHorizontal();
    if (bar)
        Send(id == 1 ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, bar->GetScrollCurrentPos()), 0);
}

long MRichEdit::OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam)
{
    ApplyBarPosition(id, code);
    return MPanel::OnMessage(id, code, wParam, lParam);
}

// --- window messages ---------------------------------------------------------------------

long MRichEdit::OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!m_bVisible || !m_bEnabled)
        return 0;
    // Keys and timers still get through when m_bResponse is off; only the mouse range is held
    // back.
    if (!m_bResponse && IsMouseMessage(msg))
        return 0;
    switch (msg) {
    case WM_TIMER:
        return OnEngineTimer(static_cast<UINT>(wParam));
    case WM_IME_COMPOSITION:
        PlaceComposition();
        return 0;
    case WM_CONTEXTMENU:
        return OnContextMenuMessage(wParam, lParam);
    case WM_COMMAND:
        // Menu commands are carried out where the menu returns them; here
        // the message only reaches the engine of the focused field.
        if (m_bFocused)
            Send(msg, wParam, lParam);
        return 0;
    case WM_HELP:
        Send(msg, wParam, lParam);
        return 0;
    default:
        break;
    }
    if (IsKeyMessage(msg)) {
        if (!m_bFocused || !m_pTextHost)
            return 0;
        return TxSendMessage(msg, wParam, lParam, nullptr) == S_OK ? 1 : 0;
    }
    if (IsMouseMessage(msg) || msg == WM_SETCURSOR)
        return OnMouseMessage(msg, wParam, lParam);
    return 0;
}

long MRichEdit::OnEngineTimer(UINT timerId)
{
    if (!m_pTextHost || !m_pManager)
        return 0;
    // The engine knows its timers by its own ids, the window by those of the manager. If engine
    // timer 3 runs as window timer 41, a WM_TIMER with 41 must reach the engine as 3.
    for (UINT key : m_pTextHost->TimerIds())
        if (m_pManager->GetControlTimerID(this, key) == timerId) {
            Send(WM_TIMER, key, 0);
            return 1;
        }
    return 0;
}

// Only the field being typed into moves the composition window.
void MRichEdit::PlaceComposition()
{
    HWND hwnd = m_pManager ? m_pManager->GetPaintWnd() : nullptr;
    if (!m_bFocused || !hwnd)
        return;
    if (HIMC imc = ::ImmGetContext(hwnd)) {
        COMPOSITIONFORM form = {};
        form.dwStyle = CFS_POINT;
        ::GetCaretPos(&form.ptCurrentPos);
        ::ImmSetCompositionWindow(imc, &form);
        ::ImmReleaseContext(hwnd, imc);
    }
}

long MRichEdit::OnContextMenuMessage(WPARAM wParam, LPARAM lParam)
{
    HWND hwnd = m_pManager ? m_pManager->GetPaintWnd() : nullptr;
    if (!hwnd)
        return 0;
    POINT screen = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // A menu key gives -1 for both coordinates. The low 32 bits are compared as well, because a
    // 64-bit lParam may hold them as 0xFFFFFFFF without the sign carried up.
    if (lParam == -1 || (static_cast<DWORD_PTR>(lParam) & 0xFFFFFFFFu) == 0xFFFFFFFFu) {
        // From the keyboard: at the field's top left, for the focused field.
        if (!m_bFocused)
            return 0;
        screen = POINT{m_rcControl.left + m_rcPadding.left, m_rcControl.top + m_rcPadding.top};
        ::ClientToScreen(hwnd, &screen);
    }
    POINT client = screen;
    // The paint window is shared, so the field answers only for a point within its own rectangle.
    if (!::ScreenToClient(hwnd, &client) || !m_rcControl.PtInRect(CPoint(client.x, client.y)))
        return 0;
    ShowContextMenu(screen);
    Send(WM_CONTEXTMENU, wParam, lParam);
    return 1;
}

long MRichEdit::OnMouseMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    HWND hwnd = m_pManager ? m_pManager->GetPaintWnd() : nullptr;
    const bool wheel = msg == WM_MOUSEWHEEL;
    if (wheel && !(GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL))
        return 0;
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // The lParam of WM_SETCURSOR holds a hit-test code, not a position, so the cursor is asked
    // for. Wheel messages carry screen coordinates; the other mouse messages are already in client
    // coordinates.
    if (msg == WM_SETCURSOR) {
        ::GetCursorPos(&pt);
        if (hwnd)
            ::ScreenToClient(hwnd, &pt);
    } else if (wheel && hwnd) {
        ::ScreenToClient(hwnd, &pt);
    }
    const CPoint point(pt.x, pt.y);
    const bool inside = m_rcControl.PtInRect(point) != 0;
    // While the engine holds the capture it gets messages from outside the field too, so a
    // selection can be dragged past the edge and its release is seen.
    const bool engineCapture = m_pTextHost && m_pTextHost->Has(CTxtWinHost::BIT_CAPTURED);
    const bool press = msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDOWN;
    if (!engineCapture && !inside && (press || msg == WM_LBUTTONUP))
        return 0;
    if (msg == WM_RBUTTONUP) {
        // The menu is asked for as the system would, without taking the
        // release from the window host, which ends its capture with it.
        if (inside && hwnd) {
            // WM_CONTEXTMENU carries screen coordinates; the posted message comes back through
            // OnContextMenuMessage, which converts them again.
            POINT screen = pt;
            ::ClientToScreen(hwnd, &screen);
            ::PostMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(screen.x, screen.y));
        }
        return 0;
    }
    // The whole field takes the focus, padding included, though the engine is sent only points
    // within the text rectangle.
    if (press && inside)
        TakeFocus();
    const bool hostCapture = m_pManager && m_pManager->IsCaptured();
    if (engineCapture || (GetTextRect().PtInRect(point) && !hostCapture)) {
        TxSendMessage(msg, wParam, lParam, nullptr);
        if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP)
            KeepCaretInText();
    }
    return 0;
}

// Some engines place the caret of a click below the last line after the
// final paragraph mark, where typed text is not where the caret is shown.
void MRichEdit::KeepCaretInText()
{
    CHARRANGE range = {0, 0};
    Send(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    if (range.cpMin != range.cpMax)
        return;
    GETTEXTLENGTHEX length = {GTL_NUMCHARS, 1200};
    const LONG end = static_cast<LONG>(Send(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
    // With 10 characters, a caret at 11 is moved back to 10; a caret at 10 or less stays.
    // Selections were left alone above.
    if (range.cpMin > end) {
        CHARRANGE last = {end, end};
        Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&last));
    }
}

} // namespace SarvUI
