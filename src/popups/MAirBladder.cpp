/*
 * Shows a text bubble next to an anchor point and, for types other than AIRBLADDER_KEEP, starts a
 * timer to hide it. SetAirBladderMsg stores text and placement, then AutoFit measures the text,
 * moves the window and draws. AutoFit hands its results to DrawBubble through m_nLineCount,
 * m_nLineHeight and the shared string format, so a later WM_PAINT repeats the layout without
 * measuring. The embedded font has to be loaded before the first message for its text to show,
 * which OnInitDialog attempts.
 */
#include "SarvUI/popups/MAirBladder.h"
#include <windowsx.h>
#include <cwchar>
#include "EmbeddedFont.h"
#include "LayeredSurface.h"
#include "PopupImage.h"

namespace SarvUI {

namespace {
const float kFontPixels = 14.0f;
const int kFrameBorder = 6;
const Gdiplus::ARGB kTextColor = 0xFE141414;
const UINT kCloseRequest = WM_USER + 66;

CPoint PointFrom(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

// AutoFit switches the shared format to centred but not back, so each new message starts from this
// state; otherwise it would inherit the centring of the last bubble.
void ResetFormat(Gdiplus::StringFormat& format)
{
    format.SetAlignment(Gdiplus::StringAlignmentNear);
    format.SetLineAlignment(Gdiplus::StringAlignmentNear);
}

// A break at the end opens one more, empty line: "a\nb\n" gives 3, as many as the loop in
// DrawBubble walks through. Empty text gives 1.
int CountLines(const CString& text)
{
    int lines = 1;
    for (const wchar_t* p = text.GetString(); *p; ++p)
        if (*p == L'\n')
            ++lines;
    return lines;
}
} // namespace

// With the no-wrap flag only breaks in the text start a new line, and trailing spaces count
// towards the measured width.
MAirBladder::MAirBladder()
    : m_ptAnchor{0, 0}, m_nType(AIRBLADDER_CENTER), m_nMode(AIRBLADDER_MODE_BELOW), m_pFont(new EmbeddedFont),
      m_pFormat(new Gdiplus::StringFormat(Gdiplus::StringFormatFlagsNoWrap |
                                          Gdiplus::StringFormatFlagsMeasureTrailingSpaces)),
      m_pBkImage(nullptr), m_szBkImage{0, 0}, m_pArrowL(nullptr), m_pArrowR(nullptr), m_pArrowT(nullptr),
      m_nBackMode(BACK_MODE_FRAME), m_nBackModeParam(18), m_nLineCount(1), m_nLineHeight(0), m_szFrame{0, 0}
{
    ResetFormat(*m_pFormat);
}

MAirBladder::~MAirBladder()
{
    // The window goes first: its last messages still reach this object.
    if (IsValid())
        ::DestroyWindow(m_hWnd);
    delete m_pBkImage;
    delete m_pArrowL;
    delete m_pArrowR;
    delete m_pArrowT;
    delete m_pFormat;
    delete m_pFont;
}

// The size is stored with the image because DrawBubble passes it on as the extent of the source
// picture.
int MAirBladder::LoadBKImage(CString file) { return StoreImage(m_pBkImage, &m_szBkImage, LoadSkinImage(file)); }
int MAirBladder::LoadBKImage(unsigned id, CString type)
{
    return StoreImage(m_pBkImage, &m_szBkImage, LoadLibraryImage(id, type));
}
int MAirBladder::LoadArrowLImage(CString file) { return StoreImage(m_pArrowL, nullptr, LoadSkinImage(file)); }
int MAirBladder::LoadArrowLImage(unsigned id, CString type)
{
    return StoreImage(m_pArrowL, nullptr, LoadLibraryImage(id, type));
}
int MAirBladder::LoadArrowRImage(CString file) { return StoreImage(m_pArrowR, nullptr, LoadSkinImage(file)); }
int MAirBladder::LoadArrowRImage(unsigned id, CString type)
{
    return StoreImage(m_pArrowR, nullptr, LoadLibraryImage(id, type));
}
int MAirBladder::LoadArrowTImage(CString file) { return StoreImage(m_pArrowT, nullptr, LoadSkinImage(file)); }
int MAirBladder::LoadArrowTImage(unsigned id, CString type)
{
    return StoreImage(m_pArrowT, nullptr, LoadLibraryImage(id, type));
}

// Null until the font has been loaded, so AutoFit and DrawBubble both test the result.
Gdiplus::FontFamily* MAirBladder::GetFontFamily() const { return m_pFont->Family(); }

int MAirBladder::IsTextCentred() const
{
    return m_pFormat->GetAlignment() == Gdiplus::StringAlignmentCenter ? 1 : 0;
}

DWORD MAirBladder::GetFramePixel(int x, int y) const
{
    // The bounds are those of the last kept frame, not of the window, which may have been resized
    // since.
    if (x < 0 || y < 0 || x >= m_szFrame.cx || y >= m_szFrame.cy)
        return 0;
    return m_vecFrame[static_cast<size_t>(y) * m_szFrame.cx + x];
}

int MAirBladder::SetAirBladderMsg(const wchar_t* text, POINT anchor, AIRBLADDER_TYPE type, AIRBLADDER_MODE mode)
{
    if (!text)
        return 0;
    // An exact repeat counts as success but does nothing: no measuring, no drawing, and the hide
    // timer isn't restarted.
    if (m_strText == text && m_ptAnchor.x == anchor.x && m_ptAnchor.y == anchor.y && m_nType == type &&
        m_nMode == mode)
        return 1;
    ResetFormat(*m_pFormat);
    m_strText = text;
    m_ptAnchor = anchor;
    m_nType = type;
    m_nMode = mode;
    AutoFit();
    // Setting a timer under an id already in use starts it over, so a changed message gets the
    // full delay.
    if (m_nType != AIRBLADDER_KEEP)
        SetTimer(TIMER_HIDE, HIDE_DELAY_MS, nullptr);
    return 1;
}

void MAirBladder::LoadTempFont() { m_pFont->Load(); }

void MAirBladder::AutoFit()
{
    // Empty text returns before the move and the draw, so the bubble keeps its place and its last
    // picture.
    if (m_strText.IsEmpty())
        return;
    int width = 0;
    m_nLineHeight = 0;
    // Without the embedded font there is nothing to measure: the bubble
    // keeps its place and draws no text.
    if (Gdiplus::FontFamily* family = GetFontFamily()) {
        Gdiplus::Font font(family, kFontPixels, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
        Gdiplus::Size bounds = MRender::GetTextBounds(font, *m_pFormat, m_strText);
        width = bounds.Width;
        // Used from here on as the height of one line: the bubble's height and each line's offset
        // are multiples of it.
        m_nLineHeight = bounds.Height;
    }
    m_nLineCount = CountLines(m_strText);
    // A single line is centred in any mode, several lines only in the mode above the anchor.
    // Otherwise the near alignment from ResetFormat stays.
    if (m_nLineCount == 1 || m_nMode == AIRBLADDER_MODE_ABOVE) {
        m_pFormat->SetAlignment(Gdiplus::StringAlignmentCenter);
        m_pFormat->SetLineAlignment(Gdiplus::StringAlignmentCenter);
    }
    const int e = m_nLineCount * m_nLineHeight;
    const int x = m_ptAnchor.x, y = m_ptAnchor.y;
    CRect rc;
    switch (m_nMode) {
    case AIRBLADDER_MODE_RIGHT: rc.SetRect(x, y - e / 2 - 10, x + width + 40, y - e / 2 + e + 10); break;
    case AIRBLADDER_MODE_LEFT: rc.SetRect(x - width - 40, y - 27, x, y + e - 7); break;
    case AIRBLADDER_MODE_BELOW: rc.SetRect(x - 25, y, x + width + 15, y + e + 30); break;
    case AIRBLADDER_MODE_ABOVE:
        rc.SetRect(x - (width + 30) / 2, y - e - 20, x - (width + 30) / 2 + width + 30, y);
        break;
    case AIRBLADDER_MODE_RIGHT_STAY:
        if (m_nLineCount >= 3) {
            // Two lines are left out of the height: four lines of 20 give e = 80 and a bubble e -
            // 35 = 45 high. Lowering the count to 2 makes DrawBubble centre 40 pixels of text in
            // it.
            rc.SetRect(x, y - 10, x + width + 40, y + e - 45);
            m_nLineCount -= 2;
        } else {
            // Too short for the tall layout: every line shows, in a bubble
            // as high as a right-hand one.
            rc.SetRect(x, y - 10, x + width + 40, y - 10 + e + 20);
        }
        break;
    default: break;
    }
    // The move comes first because DrawBubble sizes its surface from the client area. The explicit
    // draw is needed as well, since a bubble of unchanged size gets no WM_SIZE.
    MoveWindow(rc.left, rc.top, rc.Width(), rc.Height(), TRUE);
    DrawBubble();
}

// Results of the handlers are ignored and the superclass procedure runs after them, so WM_CLOSE
// still gets its default treatment although OnClose does nothing. Only the erase and the close
// request return from here directly.
LRESULT MAirBladder::OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    UINT flags = static_cast<UINT>(wParam);
    switch (msg) {
    case WM_CREATE: OnCreate(reinterpret_cast<CREATESTRUCTW*>(lParam)); break;
    case WM_DESTROY: OnDestroy(); break;
    case WM_SIZE: OnSize(flags, LOWORD(lParam), HIWORD(lParam)); break;
    case WM_SETFOCUS: OnSetFocus(reinterpret_cast<HWND>(wParam)); break;
    case WM_KILLFOCUS: OnKillFocus(reinterpret_cast<HWND>(wParam)); break;
    case WM_PAINT: OnPaint(); break;
    case WM_CLOSE: OnClose(); break;
    case WM_ERASEBKGND: return 1;
    case WM_WINDOWPOSCHANGING: OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam)); break;
    case WM_WINDOWPOSCHANGED: OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam)); break;
    case WM_NCACTIVATE: OnNcActivate(static_cast<int>(wParam)); break;
    case WM_TIMER: OnTimer(flags); break;
    case WM_MOUSEMOVE: OnMouseMove(flags, PointFrom(lParam)); break;
    case WM_MOUSEHOVER: OnMouseHover(flags, PointFrom(lParam)); break;
    case WM_MOUSELEAVE: OnMouseLeave(); break;
    case WM_LBUTTONDOWN: OnLButtonDown(flags, PointFrom(lParam)); break;
    case WM_LBUTTONUP: OnLButtonUp(flags, PointFrom(lParam)); break;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, PointFrom(lParam)); break;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, PointFrom(lParam)); break;
    case WM_RBUTTONUP: OnRButtonUp(flags, PointFrom(lParam)); break;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(flags, PointFrom(lParam)); break;
    case kCloseRequest: return OnUserCloseWindow(wParam, lParam);
    default: break;
    }
    return ::CallWindowProcW(m_pfnSuperWndProc, m_hWnd, msg, wParam, lParam);
}

int MAirBladder::PreTranslateMessage(MSG*) { return 0; }

int MAirBladder::OnInitDialog()
{
    LoadTempFont();
    return 1;
}

void MAirBladder::OnDestroyMessage(HWND) { PostNcDestroy(); }

long MAirBladder::OnUserCloseWindow(WPARAM wParam, LPARAM lParam)
{
    // Posting lets this call return first; the close then runs from the message loop.
    PostMessageW(WM_CLOSE, wParam, lParam);
    return 1;
}

void MAirBladder::CloseWindow() { PostMessageW(WM_CLOSE, 0, 0); }

int MAirBladder::OnCreate(CREATESTRUCTW*)
{
    if (!m_hWnd)
        return 1;
    // The extended style is overwritten, not merged, which drops WS_EX_LAYERED if it was set;
    // Publish adds it again at the next draw.
    DWORD style = static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE));
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>((style & 0xFF3BFFFF) | 0x06000008));
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    return 1;
}

int MAirBladder::OnSize(UINT type, int, int)
{
    if (type == SIZE_MINIMIZED)
        return 0;
    // The region is cut to one window size, so a bubble that grew would be clipped to the old
    // outline without this.
    SetupRegion(type == SIZE_MAXIMIZED);
    RECT client = {0, 0, 0, 0};
    GetClientRect(&client);
    InvalidateRect(client, FALSE);
    return 0;
}

void MAirBladder::SetupRegion(int maximized)
{
    RECT rc = {0, 0, 0, 0};
    if (!GetWindowRect(&rc))
        return;
    // A corner of 0 makes the region a plain rectangle.
    const int corner = maximized ? 0 : 3;
    HRGN region = ::CreateRoundRectRgn(0, 0, rc.right - rc.left, rc.bottom - rc.top, corner, corner);
    // The window owns the region once it is set.
    if (region && !::SetWindowRgn(m_hWnd, region, TRUE))
        ::DeleteObject(region);
}

int MAirBladder::OnMouseMove(UINT, CPoint) { return 0; }
int MAirBladder::OnMouseLeave() { return 0; }
int MAirBladder::OnMouseHover(UINT, CPoint) { return 0; }
int MAirBladder::OnMouseWheel(UINT, short, CPoint) { return 0; }
int MAirBladder::OnLButtonDown(UINT, CPoint) { return 0; }
int MAirBladder::OnLButtonUp(UINT, CPoint) { return 0; }
int MAirBladder::OnLButtonDblClk(UINT, CPoint) { return 0; }
int MAirBladder::OnRButtonDown(UINT, CPoint) { return 0; }
int MAirBladder::OnRButtonUp(UINT, CPoint) { return 0; }
int MAirBladder::OnRButtonDblClk(UINT, CPoint) { return 0; }
int MAirBladder::OnKeyDown(UINT, UINT, UINT) { return 0; }
int MAirBladder::OnNcHitTest(CPoint) { return 0; }
int MAirBladder::OnGetMinMaxInfo(MINMAXINFO*) { return 0; }
int MAirBladder::OnNcCalcSize(int, NCCALCSIZE_PARAMS*) { return 0; }
int MAirBladder::OnNcActivate(int) { return 1; }
int MAirBladder::OnSetFocus(HWND) { return 1; }

int MAirBladder::OnKillFocus(HWND)
{
    // The stay mode remains visible when the focus goes elsewhere. Its timer is stopped all the
    // same, so from then on the delay doesn't hide it either.
    if (m_nMode != AIRBLADDER_MODE_RIGHT_STAY)
        ShowWindow(SW_HIDE);
    KillTimer(TIMER_HIDE);
    return 0;
}

int MAirBladder::OnWindowPosChanging(WINDOWPOS*) { return 0; }
int MAirBladder::OnWindowPosChanged(WINDOWPOS*) { return 1; }

int MAirBladder::OnPaint()
{
    if (!IsValid())
        return 0;
    // Begin and end only validate the window, or WM_PAINT would be sent again and again;
    // DrawBubble publishes the picture by another route.
    PAINTSTRUCT ps;
    ::BeginPaint(m_hWnd, &ps);
    ::EndPaint(m_hWnd, &ps);
    if (!::IsIconic(m_hWnd))
        DrawBubble();
    return 0;
}

void MAirBladder::DrawBubble()
{
    RECT client = {0, 0, 0, 0};
    if (!GetClientRect(&client))
        return;
    LayeredSurface surface(client.right, client.bottom);
    if (!surface.IsValid())
        return;
    const int width = surface.Width(), height = surface.Height();
    {
        // The block ends the life of the Graphics object before the surface is published and
        // copied.
        Gdiplus::Graphics graphics(surface.GetDC());
        // Without a background image the surface stays fully transparent around the text.
        if (m_pBkImage)
            MRender::DrawImageFrame(graphics, m_pBkImage, CRect(0, 0, width - 1, height - 1), 0, 0,
                                    static_cast<int>(m_szBkImage.cx), static_cast<int>(m_szBkImage.cy),
                                    kFrameBorder);
        Gdiplus::FontFamily* family = GetFontFamily();
        if (!m_strText.IsEmpty() && family) {
            Gdiplus::Font font(family, kFontPixels, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
            graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
            Gdiplus::SolidBrush brush{Gdiplus::Color(kTextColor)};
            const int textHeight = m_nLineCount * m_nLineHeight;
            // Centres the text block and moves it down by one pixel for each line after the first:
            // one line of 20 in a height of 40 starts at 10, two lines in a height of 60 at 11.
            const float top = (height - textHeight) * 0.5f + m_nLineCount - 1;
            // Line by line, each in its own slice of the text box: GDI+
            // without wrapping may drop the lines after a long first one.
            const wchar_t* text = m_strText.GetString();
            int line = 0;
            // The loop has no condition of its own: it ends after the piece that has no further
            // break, so text without any break is still drawn once.
            for (const wchar_t* start = text;; ++line) {
                const wchar_t* end = wcschr(start, L'\n');
                const int length = end ? static_cast<int>(end - start) : static_cast<int>(wcslen(start));
                // Leaves 8 pixels free on either side, so a bubble 140 wide offers 124 for the
                // text. The 2 extra pixels of height reach into the next slice.
                Gdiplus::RectF layout(8.0f, top + static_cast<float>(line * m_nLineHeight),
                                      static_cast<Gdiplus::REAL>(width - 16), static_cast<Gdiplus::REAL>(m_nLineHeight + 2));
                // An empty line draws nothing, but the counter still advances, so it keeps its
                // height in the bubble.
                if (length > 0)
                    graphics.DrawString(start, length, &font, layout, m_pFormat, &brush);
                if (!end)
                    break;
                start = end + 1;
            }
        }
    }
    PublishSurface(surface);
}

void MAirBladder::PublishSurface(LayeredSurface& surface)
{
    // The result isn't checked, so the copy and the counter record what was drawn even if the
    // window didn't take it.
    surface.Publish(m_hWnd, nullptr);
    surface.CopyTo(m_vecFrame);
    m_szFrame.cx = surface.Width();
    m_szFrame.cy = surface.Height();
    ++m_nPublished;
}

void MAirBladder::OnTimer(UINT id)
{
    if (id != TIMER_HIDE)
        return;
    // Window timers repeat until they are killed, so this makes the hiding happen once per
    // message.
    KillTimer(TIMER_HIDE);
    if (IsWindowVisible())
        ShowWindow(SW_HIDE);
}

int MAirBladder::OnNcPaint() { return 0; }
int MAirBladder::OnClose() { return 1; }
int MAirBladder::PostNcDestroy() { return 0; }
int MAirBladder::OnDestroy()
{
    // Stops a pending hide while the window handle still exists.
    KillTimer(TIMER_HIDE);
    return 0;
}

} // namespace SarvUI
