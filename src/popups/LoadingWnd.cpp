/*
 * Shows a loading popup that animates a GIF over a background, with a logo and a close button. A
 * timer advances the frame, and DrawWindow composes the whole picture afresh on a LayeredSurface,
 * publishes it and keeps a copy for GetFramePixel. The mouse handlers don't draw: they set
 * m_nCloseState, which the next drawn frame picks up. A click on the button posts WM_LOADING_CLOSE
 * to the parent and leaves it to the parent what happens next.
 */
#include "SarvUI/popups/LoadingWnd.h"
#include <windowsx.h>
#include "LayeredSurface.h"
#include "PopupImage.h"

namespace SarvUI {

namespace {
const UINT kCloseRequest = WM_USER + 66;
const int kGifWidth = 232;
const int kGifHeight = 58;
const int kFrameBorder = 10;
const int kCloseFrames = 4;

// The macros keep the sign, so a point left of the client area comes out as -1, where LOWORD would
// give 65535.
CPoint PointFrom(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }
} // namespace

LoadingWnd::LoadingWnd()
    : m_pBkImage(nullptr), m_szBkImage{0, 0}, m_pLogo(nullptr), m_szLogo{0, 0}, m_nBackMode(BACK_MODE_FRAME),
      m_nBackModeParam(18), m_pGif(nullptr), m_nFrameCount(0), m_frameDimension(Gdiplus::FrameDimensionTime),
      m_bAnimating(0), m_pCloseImage(nullptr), m_nCloseState(0), m_szCloseFrame{0, 0}, m_nCurFrame(0),
      m_nFrameLimit(18), m_nTicks(0), m_nTicksPerFrame(2), m_bTracking(0), m_szFrame{0, 0}
{
    // Null slots let the destructor delete the whole array, loaded or not.
    for (int i = 0; i < STILL_SLOTS; ++i) {
        m_pStill[i] = nullptr;
        m_szStill[i] = SIZE{0, 0};
    }
}

LoadingWnd::~LoadingWnd()
{
    KillTimer(TIMER_ANIMATION);
    // DestroyWindow sends messages such as WM_DESTROY before it returns, so the images are freed
    // only after it.
    if (IsValid())
        ::DestroyWindow(m_hWnd);
    delete m_pBkImage;
    delete m_pLogo;
    delete m_pGif;
    delete m_pCloseImage;
    for (Gdiplus::Image* image : m_pStill)
        delete image;
}

HWND LoadingWnd::CreateDlg(HWND parent, CRect rect)
{
    // Both pictures are loaded before the window exists, so the first draw already finds them. A
    // failed load doesn't stop the creation.
    LoadGifImage(CString(L"loading\\loading.gif"));
    StoreImage(m_pLogo, &m_szLogo, LoadSkinImage(CString(L"logo\\logo_loading.png")));
    return Create(parent, L"Loading Window", 0x96000000, 0, rect, nullptr);
}

int LoadingWnd::LoadBKImage(CString file) { return StoreImage(m_pBkImage, &m_szBkImage, LoadSkinImage(file)); }

int LoadingWnd::LoadBKImage(unsigned id, CString type)
{
    return StoreImage(m_pBkImage, &m_szBkImage, LoadLibraryImage(id, type));
}

int LoadingWnd::LoadGifImage(CString file)
{
    // The new GIF is checked in a local first, so the current one stays in use until its
    // replacement is known to have frames.
    Gdiplus::Image* gif = LoadSkinImage(file);
    if (!gif)
        return 0;
    UINT dimensions = gif->GetFrameDimensionsCount();
    UINT frames = 0;
    if (dimensions > 0) {
        std::vector<GUID> ids(dimensions);
        if (gif->GetFrameDimensionsList(ids.data(), dimensions) == Gdiplus::Ok)
            frames = gif->GetFrameCount(&ids[0]);
    }
    // Without frames there is nothing to animate: the GIF is dropped and
    // the frame limit keeps its value (it is a divisor of the cycle).
    if (frames == 0) {
        delete gif;
        return 0;
    }
    delete m_pGif;
    m_pGif = gif;
    m_nFrameCount = static_cast<int>(frames);
    // Limit and index change together, since OnTimer wraps at the limit: 12 frames run from 0 to
    // 11, and a shorter GIF doesn't inherit an index past its end.
    m_nFrameLimit = m_nFrameCount;
    m_nCurFrame = 0;
    return 0;
}

int LoadingWnd::LoadAnimateImage(CString file, int slot)
{
    if (slot < 0 || slot >= STILL_SLOTS)
        return 0;
    return StoreImage(m_pStill[slot], &m_szStill[slot], LoadSkinImage(file));
}

int LoadingWnd::HasStillImage(int slot) const
{
    return slot >= 0 && slot < STILL_SLOTS && m_pStill[slot] ? 1 : 0;
}

DWORD LoadingWnd::GetFramePixel(int x, int y) const
{
    // Before the first draw m_szFrame is 0 by 0, so this test also covers the empty pixel vector.
    if (x < 0 || y < 0 || x >= m_szFrame.cx || y >= m_szFrame.cy)
        return 0;
    return m_vecFrame[static_cast<size_t>(y) * m_szFrame.cx + x];
}

// The handlers' results are dropped and their messages go on to the superclass procedure, so a
// handler adds to the default behaviour and can't suppress it. Only WM_ERASEBKGND, answered with 1
// to skip the erasing, and the close request end here.
LRESULT LoadingWnd::OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam)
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

int LoadingWnd::PreTranslateMessage(MSG*) { return 0; }

int LoadingWnd::OnInitDialog()
{
    SetTimer(TIMER_ANIMATION, TICK_MS, nullptr);
    m_bAnimating = 1;
    // Without the image its size can't be read, and DrawWindow then leaves the button out.
    if (StoreImage(m_pCloseImage, nullptr, LoadSkinImage(CString(L"img_sys_close.png")))) {
        // The picture holds four states side by side: a strip 64 wide gives frames of 16, and
        // state 2 starts at x = 32.
        m_szCloseFrame.cx = static_cast<LONG>(m_pCloseImage->GetWidth()) / kCloseFrames;
        m_szCloseFrame.cy = static_cast<LONG>(m_pCloseImage->GetHeight());
        RECT client = {0, 0, 0, 0};
        GetClientRect(&client);
        // The button hangs from the right edge: in a client area 400 wide its left side is at 361.
        m_rcClose.SetRect(client.right - 39, 10, client.right - 39 + m_szCloseFrame.cx, 10 + m_szCloseFrame.cy);
    }
    return 1;
}

void LoadingWnd::OnDestroyMessage(HWND) { PostNcDestroy(); }
// Answers the request without acting on it, and CloseWindow below is empty too, so neither ends
// the popup.
long LoadingWnd::OnUserCloseWindow(WPARAM, LPARAM) { return 1; }
void LoadingWnd::CloseWindow() {}

int LoadingWnd::OnCreate(CREATESTRUCTW*)
{
    if (!m_hWnd)
        return 1;
    // The style keeps the bits outside the mask, but the extended style is replaced outright;
    // LayeredSurface::Publish adds WS_EX_LAYERED to it again before showing a frame.
    DWORD style = static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE));
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>((style & 0xFF3BFFFF) | 0x06000008));
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    return 1;
}

int LoadingWnd::OnSize(UINT type, int, int)
{
    if (type == SIZE_MINIMIZED)
        return 0;
    // A window region doesn't grow with its window, so it is rebuilt for each new size.
    SetupRegion(type == SIZE_MAXIMIZED);
    RECT client = {0, 0, 0, 0};
    GetClientRect(&client);
    InvalidateRect(client, FALSE);
    return 0;
}

void LoadingWnd::SetupRegion(int maximized)
{
    RECT rc = {0, 0, 0, 0};
    if (!GetWindowRect(&rc))
        return;
    const int corner = maximized ? 0 : 3;
    HRGN region = ::CreateRoundRectRgn(0, 0, rc.right - rc.left, rc.bottom - rc.top, corner, corner);
    // A region that was set belongs to the system and must not be deleted; only a refused one is
    // still ours.
    if (region && !::SetWindowRgn(m_hWnd, region, TRUE))
        ::DeleteObject(region);
}

int LoadingWnd::OnMouseMove(UINT, CPoint point)
{
    // A tracking request ends with the leave message, so OnMouseLeave clears the flag and the next
    // move inside asks again.
    if (!m_bTracking) {
        TRACKMOUSEEVENT tme = {};
        tme.cbSize = sizeof(tme);
        tme.dwFlags = TME_HOVER | TME_LEAVE;
        tme.hwndTrack = m_hWnd;
        tme.dwHoverTime = 400;
        // On failure the flag stays 0, so the next move retries. The hover state isn't set either,
        // as no leave message would come to clear it.
        if (!::TrackMouseEvent(&tme))
            return 0;
        m_bTracking = 1;
    }
    m_nCloseState = m_rcClose.PtInRect(point) ? 1 : 0;
    return 0;
}

int LoadingWnd::OnMouseLeave()
{
    m_nCloseState = 0;
    m_bTracking = 0;
    return 0;
}

int LoadingWnd::OnMouseHover(UINT, CPoint) { return 0; }
int LoadingWnd::OnMouseWheel(UINT, short, CPoint) { return 0; }

int LoadingWnd::OnLButtonDown(UINT, CPoint point)
{
    // The state doubles as the frame index in the button strip: 0 at rest, 1 with the pointer over
    // it, 2 pressed.
    m_nCloseState = m_rcClose.PtInRect(point) ? 2 : 0;
    return 0;
}

int LoadingWnd::OnLButtonUp(UINT, CPoint point)
{
    if (m_rcClose.PtInRect(point)) {
        m_nCloseState = 1;
        // Posted, not sent, so this handler has returned before the parent acts on the message.
        if (m_hWndParent)
            ::PostMessageW(m_hWndParent, WM_LOADING_CLOSE, 0, 0);
    } else {
        m_nCloseState = 0;
    }
    return 0;
}

int LoadingWnd::OnLButtonDblClk(UINT, CPoint) { return 0; }
int LoadingWnd::OnRButtonDown(UINT, CPoint) { return 0; }
int LoadingWnd::OnRButtonUp(UINT, CPoint) { return 0; }
int LoadingWnd::OnRButtonDblClk(UINT, CPoint) { return 0; }
int LoadingWnd::OnKeyDown(UINT, UINT, UINT) { return 0; }
int LoadingWnd::OnNcHitTest(CPoint) { return 0; }
int LoadingWnd::OnGetMinMaxInfo(MINMAXINFO*) { return 0; }
int LoadingWnd::OnNcCalcSize(int, NCCALCSIZE_PARAMS*) { return 0; }
int LoadingWnd::OnNcActivate(int) { return 1; }
int LoadingWnd::OnSetFocus(HWND) { return 1; }
int LoadingWnd::OnKillFocus(HWND) { return 1; }
int LoadingWnd::OnWindowPosChanging(WINDOWPOS*) { return 0; }
int LoadingWnd::OnWindowPosChanged(WINDOWPOS*) { return 1; }

int LoadingWnd::OnPaint()
{
    if (!IsValid())
        return 0;
    // The empty paint pair marks the window as valid; without it WM_PAINT would keep coming. The
    // picture itself goes out through the layered window, not through this DC.
    PAINTSTRUCT ps;
    ::BeginPaint(m_hWnd, &ps);
    ::EndPaint(m_hWnd, &ps);
    if (!::IsIconic(m_hWnd))
        DrawWindow();
    return 0;
}

void LoadingWnd::OnTimer(UINT id)
{
    if (id != TIMER_ANIMATION || !m_bAnimating)
        return;
    // With the initial m_nTicksPerFrame of 2, every second tick moves the animation on, so a frame
    // lasts for two timer periods.
    if (++m_nTicks < m_nTicksPerFrame)
        return;
    m_nTicks = 0;
    if (++m_nCurFrame >= m_nFrameLimit)
        m_nCurFrame = 0;
    DrawWindow();
}

void LoadingWnd::DrawWindow()
{
    RECT client = {0, 0, 0, 0};
    if (!GetClientRect(&client))
        return;
    // A client area without width or height gives an invalid surface, and the last kept frame
    // stays as it is.
    LayeredSurface surface(client.right, client.bottom);
    if (!surface.IsValid())
        return;
    const int width = surface.Width(), height = surface.Height();
    {
        // The inner block destroys the Graphics object, and so completes its drawing, before
        // Publish reads the bitmap.
        Gdiplus::Graphics graphics(surface.GetDC());
        if (m_pBkImage) {
            MRender::DrawImageFrame(graphics, m_pBkImage, CRect(0, 0, width, height), 0, 0,
                                    static_cast<int>(m_szBkImage.cx), static_cast<int>(m_szBkImage.cy),
                                    kFrameBorder);
        } else {
            Gdiplus::SolidBrush panel{Gdiplus::Color(0xF0FFFFFF)};
            graphics.FillRectangle(&panel, 0, 0, width, height);
        }
        // The logo ends 20 pixels above the GIF's box: with a height of 300 and a logo 40 high,
        // its top is at (300 - 58) / 2 - 40 - 20 = 61.
        if (m_pLogo)
            graphics.DrawImage(m_pLogo, static_cast<INT>((width - m_szLogo.cx) / 2),
                               static_cast<INT>((height - kGifHeight) / 2 - m_szLogo.cy - 20),
                               static_cast<INT>(m_szLogo.cx), static_cast<INT>(m_szLogo.cy));
        if (m_pGif && m_nFrameCount > 1) {
            if (m_nCurFrame < m_nFrameCount)
                m_pGif->SelectActiveFrame(&m_frameDimension, static_cast<UINT>(m_nCurFrame));
            // The GIF is scaled into a fixed, centred box whatever its own size; a window 400 wide
            // puts it at x = 84.
            graphics.DrawImage(m_pGif, (width - kGifWidth) / 2, (height - kGifHeight) / 2, kGifWidth, kGifHeight);
        }
        if (m_pCloseImage && !m_rcClose.IsRectEmpty()) {
            Gdiplus::Rect dest(m_rcClose.left, m_rcClose.top, m_szCloseFrame.cx, m_szCloseFrame.cy);
            graphics.DrawImage(m_pCloseImage, dest, static_cast<INT>(m_nCloseState * m_szCloseFrame.cx), 0,
                               static_cast<INT>(m_szCloseFrame.cx), static_cast<INT>(m_szCloseFrame.cy),
                               Gdiplus::UnitPixel);
        }
    }
    surface.Publish(m_hWnd, nullptr);
    // Pixels and size are replaced together, because GetFramePixel computes its index from
    // m_szFrame.
    surface.CopyTo(m_vecFrame);
    m_szFrame.cx = width;
    m_szFrame.cy = height;
}

int LoadingWnd::OnNcPaint() { return 0; }

int LoadingWnd::OnClose()
{
    // This doesn't stop the timer; OnTimer returns early while the flag is 0.
    m_bAnimating = 0;
    return 1;
}

int LoadingWnd::PostNcDestroy()
{
    m_bAnimating = 0;
    return 1;
}

int LoadingWnd::OnDestroy()
{
    m_bAnimating = 0;
    return 1;
}

} // namespace SarvUI
