/*
 * Draws a soft shadow in a separate layered window kept behind a parent window. Create subclasses
 * the parent, and ParentProc finds the shadow in a shared, locked table, lets OnParentMessage
 * follow moves, sizes and visibility, and then calls the parent's earlier procedure. Update builds
 * the picture, either by stretching a frame image or through MakeShadow and ComputeShadow, then
 * publishes it and keeps a copy for GetFramePixel. The setters store a value and call Update,
 * which does nothing until the shadow is enabled, created and marked as shown.
 */
#include "SarvUI/popups/MShadow.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include "LayeredSurface.h"
#include "PopupImage.h"
#include "SarvUI/Lock.h"
#include "SarvUI/host/PaintManager.h"

namespace SarvUI {

namespace {

const wchar_t kShadowClass[] = L"ShadowWnd";

// The limit also guarantees that the value fits the signed char members it is stored in.
bool InOffsetRange(int v) { return v >= -35 && v <= 35; }

// The parents followed by a shadow, with the procedure each had before.
struct ParentEntry {
    // Null once the shadow has let go of a parent whose procedure could not be put back; messages
    // still pass through oldProc.
    MShadow* shadow;
    // Null between the reservation of the entry in Create and the subclassing; ParentProc then
    // uses DefWindowProcW.
    WNDPROC oldProc;
};

struct ShadowTable {
    CriticalSection lock;
    std::map<HWND, ParentEntry> parents;
    HINSTANCE classInstance = nullptr;
    bool registered = false;
};

ShadowTable& Table()
{
    // One table serves all shadows, because a window procedure gets only an HWND and has to find
    // its shadow from that.
    static ShadowTable table;
    return table;
}

bool FindEntry(HWND parent, ParentEntry& entry)
{
    ShadowTable& t = Table();
    ScopedLock lock(t.lock);
    auto it = t.parents.find(parent);
    if (it == t.parents.end())
        return false;
    // The entry is copied out so that the lock is not held while the caller runs message handlers.
    entry = it->second;
    return true;
}

DWORD Premultiplied(unsigned alpha, unsigned long color)
{
    // Red is taken from bits 16 to 23 and blue from the lowest byte, the order of a 32-bit DIB
    // pixel and not of a COLORREF. Each channel is scaled by alpha: alpha 128 with colour
    // 0x00FF0000 gives 0x80800000.
    const unsigned r = (color >> 16) & 0xFF, g = (color >> 8) & 0xFF, b = color & 0xFF;
    return (static_cast<DWORD>(alpha) << 24) | ((r * alpha / 255) << 16) | ((g * alpha / 255) << 8) |
           (b * alpha / 255);
}

// First and last column inside the window's region for each row; a window
// without a region counts as its whole rectangle.
void ParentSpans(HWND parent, int width, int height, std::vector<int>& left, std::vector<int>& right)
{
    // Equal left and right values mean an empty row, and rows that the region does not touch stay
    // that way.
    left.assign(static_cast<size_t>(height), 0);
    right.assign(static_cast<size_t>(height), 0);
    // GetWindowRgn copies into a region that must already exist, so an empty one is made for it.
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    int type = region ? ::GetWindowRgn(parent, region) : ERROR;
    if (type == ERROR || type == NULLREGION) {
        if (region)
            ::DeleteObject(region);
        std::fill(right.begin(), right.end(), width);
        return;
    }
    // The first call asks only for the size in bytes, the second fills the buffer.
    DWORD bytes = ::GetRegionData(region, 0, nullptr);
    std::vector<BYTE> buffer(bytes);
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    if (bytes && ::GetRegionData(region, bytes, data)) {
        const RECT* rects = reinterpret_cast<const RECT*>(data->Buffer);
        for (DWORD i = 0; i < data->rdh.nCount; ++i) {
            const RECT& r = rects[i];
            for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, height); ++y) {
                int l = std::max<int>(r.left, 0), rr = std::min<int>(r.right, width);
                if (l >= rr)
                    continue;
                size_t j = static_cast<size_t>(y);
                // The first rectangle in a row sets the span and later ones widen it. Columns 0 to
                // 10 and 20 to 30 become 0 to 30, so a gap inside a row counts as covered.
                if (left[j] >= right[j]) {
                    left[j] = l;
                    right[j] = rr;
                } else {
                    left[j] = std::min(left[j], l);
                    right[j] = std::max(right[j], rr);
                }
            }
        }
    }
    ::DeleteObject(region);
}

} // namespace

MShadow::MShadow()
    : m_pHost(nullptr), m_hWnd(nullptr), m_hParent(nullptr), m_Status(0), m_bUseImage(0), m_bShow(0),
      m_bDisabled(0), m_pImage(nullptr), m_szImage{0, 0}, m_nDarkness(150), m_nSharpness(5), m_nSize(0),
      m_nxOffset(5), m_nyOffset(5), m_wLastWidth(0), m_wLastHeight(0), m_bUpdate(0), m_Color(0), m_uImageID(0),
      m_rcCorner{0, 0, 0, 0}, m_szFrame{0, 0}
{
}

MShadow::~MShadow()
{
    // Detaching comes first, so that ParentProc can no longer reach this object while its window
    // and image go away.
    DetachParent();
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
    delete m_pImage;
}

int MShadow::Initialize(HINSTANCE instance, bool force)
{
    ShadowTable& t = Table();
    // Returns 1 only when this call did the registration; 0 means either that it was done before
    // or that it failed. A class that already exists counts as success.
    if (t.registered && !force)
        return 0;
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(6));
    wc.lpszClassName = kShadowClass;
    if (!::RegisterClassExW(&wc) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return 0;
    t.classInstance = instance;
    t.registered = true;
    return 1;
}

unsigned char MShadow::StatusFromParent(HWND parent) const
{
    // The state is worked out from the window style alone. A maximized or minimized parent counts
    // as visible but gets no shadow.
    LONG_PTR style = ::GetWindowLongPtrW(parent, GWL_STYLE);
    if (!(style & WS_VISIBLE))
        return STATUS_CREATED;
    if (style & (WS_MAXIMIZE | WS_MINIMIZE))
        return STATUS_CREATED | STATUS_PARENT_VISIBLE;
    return STATUS_CREATED | STATUS_SHOWN | STATUS_PARENT_VISIBLE;
}

void MShadow::Create(PaintManager* host)
{
    if (!m_bShow || !host)
        return;
    HWND parent = host->GetPaintWnd();
    if (!parent || !::IsWindow(parent))
        return;
    // Created once: the parent is followed by one shadow window only.
    if (m_hWnd && ::IsWindow(m_hWnd))
        return;
    ShadowTable& t = Table();
    if (!t.registered)
        Initialize(Manager::GetInstance(), false);
    // Set when the table already knows the parent, which means ParentProc is still installed.
    // Installing it again would record ParentProc as its own oldProc and make each message call
    // itself without end.
    bool subclassed = false;
    {
        ScopedLock lock(t.lock);
        auto it = t.parents.find(parent);
        if (it != t.parents.end()) {
            if (it->second.shadow && it->second.shadow != this)
                return; // another shadow follows this parent
            it->second.shadow = this;
            subclassed = true;
        } else {
            // The entry reserves the parent before any window exists, so that a second shadow is
            // turned away by the check above.
            t.parents[parent] = ParentEntry{this, nullptr};
        }
    }
    m_pHost = host;
    m_hParent = parent;
    RECT client = {0, 0, 0, 0};
    ::GetClientRect(parent, &client);
    // The client size is the base against which WM_SIZE decides whether the parent has grown.
    m_wLastWidth = static_cast<unsigned short>(client.right);
    m_wLastHeight = static_cast<unsigned short>(client.bottom);
    DWORD style = (static_cast<DWORD>(::GetWindowLongPtrW(parent, GWL_STYLE)) & 0x00400000) | 0x80880000;
    // The transparent and layered styles together let mouse input fall through to whatever lies
    // beneath the shadow.
    m_hWnd = ::CreateWindowExW(WS_EX_LAYERED | WS_EX_TRANSPARENT, kShadowClass, nullptr, style, CW_USEDEFAULT, 0, 0,
                               0, parent, nullptr, t.classInstance, nullptr);
    if (!m_hWnd) {
        if (!subclassed) {
            ScopedLock lock(t.lock);
            t.parents.erase(parent);
        }
        m_hParent = nullptr;
        return;
    }
    // Status must be set before Update, which returns at once unless STATUS_SHOWN is present.
    m_Status = StatusFromParent(parent);
    if (m_Status & STATUS_SHOWN) {
        ShowNoActivate();
        Update(parent);
    }
    if (!subclassed) {
        WNDPROC old = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MShadow::ParentProc)));
        ScopedLock lock(t.lock);
        t.parents[parent].oldProc = old;
    }
}

void MShadow::DetachParent()
{
    if (!m_hParent)
        return;
    ShadowTable& t = Table();
    WNDPROC restore = nullptr;
    {
        ScopedLock lock(t.lock);
        auto it = t.parents.find(m_hParent);
        if (it != t.parents.end() && it->second.shadow == this) {
            // Put the procedure back only while nobody replaced it after us;
            // otherwise the entry stays, without a shadow, to pass messages on.
            bool ours = ::IsWindow(m_hParent) &&
                        ::GetWindowLongPtrW(m_hParent, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&ParentProc);
            if (ours && it->second.oldProc) {
                restore = it->second.oldProc;
                t.parents.erase(it);
            } else if (!::IsWindow(m_hParent)) {
                t.parents.erase(it);
            } else {
                it->second.shadow = nullptr;
            }
        }
    }
    // Done after the lock is released, using the procedure saved while it was held.
    if (restore)
        ::SetWindowLongPtrW(m_hParent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(restore));
    m_hParent = nullptr;
    m_pHost = nullptr;
}

LRESULT CALLBACK MShadow::ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A local copy keeps the old procedure usable for the final call, even when the entry is
    // erased on the way.
    ParentEntry entry = {nullptr, nullptr};
    if (!FindEntry(hwnd, entry) || !entry.oldProc)
        return ::DefWindowProcW(hwnd, msg, wParam, lParam);
    if (entry.shadow && !entry.shadow->m_bDisabled)
        entry.shadow->OnParentMessage(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        // Also while disabled: the parent leaves the table and gets its
        // own procedure back before it is gone.
        {
            ShadowTable& t = Table();
            ScopedLock lock(t.lock);
            t.parents.erase(hwnd);
        }
        if (::GetWindowLongPtrW(hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&ParentProc))
            ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry.oldProc));
        if (entry.shadow) {
            // With m_hParent cleared, a later DetachParent returns at once, and the shadow's own
            // handle is dropped if the window went with its owner.
            entry.shadow->m_hParent = nullptr;
            entry.shadow->m_pHost = nullptr;
            entry.shadow->m_Status = 0;
            if (entry.shadow->m_hWnd && !::IsWindow(entry.shadow->m_hWnd))
                entry.shadow->m_hWnd = nullptr;
        }
    }
    return ::CallWindowProcW(entry.oldProc, hwnd, msg, wParam, lParam);
}

void MShadow::OnParentMessage(HWND parent, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_DESTROY:
        if (m_hWnd && ::IsWindow(m_hWnd))
            ::DestroyWindow(m_hWnd);
        m_hWnd = nullptr;
        break;
    case WM_MOVE:
        if (m_Status & STATUS_SHOWN)
            MoveShadow(parent);
        break;
    case WM_SIZE:
        if (!(m_Status & STATUS_CREATED))
            break;
        if (wParam == SIZE_MINIMIZED || wParam == SIZE_MAXIMIZED) {
            HideShadow();
        } else if (::IsWindowVisible(parent)) {
            // A parent that grows in either direction is redrawn at its next WM_PAINT, otherwise
            // at once. From 300 by 200 to 320 by 180 counts as growth, since one larger side is
            // enough.
            const int w = LOWORD(lParam), h = HIWORD(lParam);
            if (w > m_wLastWidth || h > m_wLastHeight)
                m_bUpdate = 1;
            else
                Update(parent);
            if (!(m_Status & STATUS_SHOWN))
                ShowNoActivate();
        }
        m_wLastWidth = LOWORD(lParam);
        m_wLastHeight = HIWORD(lParam);
        break;
    case WM_PAINT:
        if (m_bUpdate) {
            Update(parent);
            m_bUpdate = 0;
        }
        break;
    case WM_SHOWWINDOW:
        if (!(m_Status & STATUS_CREATED))
            break;
        if (wParam) {
            // Only a change from hidden to visible counts, and the picture is then left for the
            // next WM_PAINT.
            if (!(m_Status & STATUS_PARENT_VISIBLE)) {
                m_bUpdate = 1;
                ShowNoActivate();
                m_Status |= STATUS_PARENT_VISIBLE;
            }
        } else {
            HideShadow();
            m_Status &= static_cast<unsigned char>(~STATUS_PARENT_VISIBLE);
        }
        break;
    case WM_ACTIVATEAPP:
    case WM_NCACTIVATE:
        // Activation changes the stacking order, so the shadow is put directly behind the parent
        // again.
        if (m_hWnd)
            ::SetWindowPos(m_hWnd, parent, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW | SWP_NOACTIVATE);
        break;
    case WM_WINDOWPOSCHANGED: MoveShadow(parent); break;
    case WM_EXITSIZEMOVE:
        if (m_Status & STATUS_SHOWN)
            Update(parent);
        break;
    default: break;
    }
}

void MShadow::ShowNoActivate()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    m_Status |= STATUS_SHOWN;
}

void MShadow::HideShadow()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::ShowWindow(m_hWnd, SW_HIDE);
    m_Status &= static_cast<unsigned char>(~STATUS_SHOWN);
}

void MShadow::DisableShadow(int disable)
{
    // While disabled, ParentProc passes no messages to the shadow, so m_Status can go stale.
    // Enabling therefore reads it anew from the parent's style.
    m_bDisabled = disable ? 1 : 0;
    if (!m_hWnd || !::IsWindow(m_hWnd) || !m_hParent)
        return;
    if (m_bDisabled) {
        HideShadow();
        return;
    }
    m_Status = StatusFromParent(m_hParent);
    if (m_Status & STATUS_SHOWN) {
        ShowNoActivate();
        Update(m_hParent);
    }
}

// Where the shadow window goes for the parent's current place.
void MShadow::MoveShadow(HWND parent)
{
    if (!m_hWnd || !::IsWindow(m_hWnd))
        return;
    RECT rc;
    if (!::GetWindowRect(parent, &rc))
        return;
    int x, y;
    // This must match the position computed in Update, or the shadow would jump between a move and
    // a redraw. With a parent at 100, an offset of 5 and a size of 10, the computed shadow starts
    // at 95.
    if (m_bUseImage && m_pImage) {
        x = rc.left - m_rcCorner.left;
        y = rc.top - m_rcCorner.top;
    } else {
        x = rc.left + m_nxOffset - m_nSize;
        y = rc.top + m_nyOffset - m_nSize;
    }
    ::SetWindowPos(m_hWnd, parent, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

void MShadow::Update(HWND parent)
{
    if (!m_bShow || !(m_Status & STATUS_SHOWN) || !m_hWnd || !::IsWindow(m_hWnd) || !parent)
        return;
    RECT rc;
    if (!::GetWindowRect(parent, &rc))
        return;
    // Image mode with no image named draws nothing, which differs from a named image that failed
    // to load.
    const bool imageSource = !m_strImageFile.IsEmpty() || m_uImageID != 0;
    if (m_bUseImage && !imageSource)
        return;
    // An image that did not load falls back to the computed shadow, in a
    // bitmap sized for it.
    const bool drawImage = m_bUseImage && m_pImage;
    // Size 0 turns the computed shadow off; an image does not depend on it.
    if (!drawImage && m_nSize == 0)
        return;
    int width = rc.right - rc.left, height = rc.bottom - rc.top;
    POINT position;
    if (drawImage) {
        width += m_rcCorner.left + m_rcCorner.right;
        height += m_rcCorner.top + m_rcCorner.bottom;
        position = {rc.left - m_rcCorner.left, rc.top - m_rcCorner.top};
    } else {
        // The size is added on both sides: a parent of 200 by 100 with size 10 needs a bitmap of
        // 220 by 120.
        width += 2 * m_nSize;
        height += 2 * m_nSize;
        position = {rc.left + m_nxOffset - m_nSize, rc.top + m_nyOffset - m_nSize};
    }
    LayeredSurface surface(width, height);
    if (!surface.IsValid())
        return; // the shadow keeps its previous picture
    if (drawImage) {
        Gdiplus::Graphics graphics(surface.GetDC());
        MRender::DrawImageFrameMID(graphics, m_pImage, CRect(0, 0, width, height), 0, 0,
                                   static_cast<int>(m_szImage.cx), static_cast<int>(m_szImage.cy),
                                   m_rcCorner.left, m_rcCorner.top, m_rcCorner.right, m_rcCorner.bottom);
    } else {
        // The buffer must start at zero, because ComputeShadow merges by maximum and leaves pixels
        // outside its reach alone.
        std::vector<unsigned> bits(static_cast<size_t>(width) * height, 0);
        MakeShadow(bits.data(), parent, &rc);
        // The DIB is stored bottom-up: shadow row y goes to surface row y.
        for (int y = 0; y < height; ++y)
            std::copy(bits.begin() + static_cast<size_t>(y) * width,
                      bits.begin() + static_cast<size_t>(y + 1) * width, surface.Row(y));
    }
    ::MoveWindow(m_hWnd, position.x, position.y, width, height, FALSE);
    surface.Publish(m_hWnd, &position);
    // The copy and its size are set together, as GetFramePixel uses the size for its bounds and
    // row length.
    surface.CopyTo(m_vecFrame);
    m_szFrame.cx = width;
    m_szFrame.cy = height;
}

void MShadow::MakeShadow(unsigned* bits, HWND parent, RECT* parentRect)
{
    // The caller's buffer must hold the parent's size plus twice m_nSize in each direction.
    if (!bits || !parentRect)
        return;
    const int width = parentRect->right - parentRect->left, height = parentRect->bottom - parentRect->top;
    if (width < 1 || height < 1)
        return;
    std::vector<int> left, right;
    ParentSpans(parent, width, height, left, right);
    ComputeShadow(m_nSize, m_nSharpness, m_nDarkness, m_nxOffset, m_nyOffset, m_Color, left.data(), right.data(),
                  width, height, reinterpret_cast<DWORD*>(bits));
}

void MShadow::ComputeShadow(int s, int p, int d, int xo, int yo, unsigned long color, const int* spanLeft,
                            const int* spanRight, int width, int height, DWORD* out)
{
    // Size s widens the bitmap, sharpness p is the width of the soft edge and d the strongest
    // alpha. A kernel is stamped along the edge of the anchor area, the inside is filled solid,
    // and what lies behind the parent is cleared.
    const int sw = width + 2 * s, sh = height + 2 * s;
    if (!out || !spanLeft || !spanRight || width < 1 || height < 1 || sw < 1 || sh < 1)
        return;
    p = std::max(p, 0);
    d = std::clamp(d, 0, 255);
    // Anchor spans per shadow row, with an empty sentinel row at each end
    // (index y + 1 holds row y).
    std::vector<int> lo(static_cast<size_t>(sh) + 2, 0), hi(static_cast<size_t>(sh) + 2, 0);
    for (int y = 0; y < sh; ++y) {
        // Row k of the parent sits s rows further down in the shadow bitmap, and columns shift by
        // s likewise.
        const int k = y - s;
        if (k >= 0 && k < height && spanLeft[k] < spanRight[k]) {
            lo[static_cast<size_t>(y) + 1] = spanLeft[k] + s;
            hi[static_cast<size_t>(y) + 1] = spanRight[k] + s;
        }
    }
    // When the soft edge is wider than the size, the anchor shrinks so that the blur still fits
    // the bitmap. Each pass takes one pixel off every side: a span of 5 to 15 between equal rows
    // becomes 6 to 14, and a row next to an empty one vanishes. Size 3 with sharpness 5 takes two
    // passes.
    for (int pass = 0; pass < p - s; ++pass) {
        std::vector<int> nlo(lo), nhi(hi);
        for (size_t i = 1; i + 1 < lo.size(); ++i) {
            nlo[i] = std::max({lo[i - 1], lo[i], lo[i + 1]}) + 1;
            nhi[i] = std::min({hi[i - 1], hi[i], hi[i + 1]}) - 1;
        }
        lo.swap(nlo);
        hi.swap(nhi);
    }

    // Up to inner the kernel has full strength, then it fades linearly to radius. With s 10, p 5
    // and d 150, inner is 5 and radius 10, and a distance of 8 gives (1 - 3/6) * 150 = 75.
    // Dividing by p + 1 also keeps p = 0 valid.
    const int radius = std::max(s, p), inner = std::max(s - p, 0), side = 2 * radius + 1;
    std::vector<DWORD> kernel(static_cast<size_t>(side) * side, 0);
    for (int j = -radius; j <= radius; ++j)
        for (int i = -radius; i <= radius; ++i) {
            const double delta = std::sqrt(static_cast<double>(i * i + j * j));
            unsigned alpha = 0;
            if (delta < inner)
                alpha = static_cast<unsigned>(d);
            else if (delta <= radius)
                alpha = static_cast<unsigned>((1.0 - (delta - inner) / (p + 1)) * d);
            kernel[static_cast<size_t>(j + radius) * side + (i + radius)] = Premultiplied(alpha, color);
        }

    auto stamp = [&](int cx, int cy) {
        // Both loops are clipped to the bitmap, so a centre near the border writes nothing outside
        // it.
        for (int j = std::max(-radius, -cy); j <= radius && cy + j < sh; ++j) {
            DWORD* row = out + static_cast<size_t>(cy + j) * sw;
            const DWORD* k = &kernel[static_cast<size_t>(j + radius) * side];
            // Overlapping stamps keep the stronger pixel and do not add up. Comparing whole pixels
            // works because they share one colour and alpha is the top byte.
            for (int i = std::max(-radius, -cx); i <= radius && cx + i < sw; ++i)
                row[cx + i] = std::max(row[cx + i], k[i + radius]);
        }
    };
    // Stamping the whole area would be slow, so only pixels on its outline are used.
    for (int y = radius; y <= sh - radius - 1; ++y) {
        const size_t i = static_cast<size_t>(y) + 1;
        const int l = lo[i], r = hi[i];
        // The left run reaches as far as the neighbouring rows start, which closes the steps of a
        // slanted edge. A row starting at 10 between rows starting at 20 stamps 10 to 20; on a
        // straight edge one pixel is enough.
        const int leftEnd = std::min(std::max(lo[i - 1], lo[i + 1]) + 1, r);
        for (int x = l; x < leftEnd; ++x)
            stamp(x, y);
        // Beside an empty row, whose hi is 0 or less, this starts right at leftEnd, so a top or
        // bottom row is stamped across its full width.
        for (int x = std::max(leftEnd, std::min(hi[i - 1], hi[i + 1]) - 1); x < r; ++x)
            stamp(x, y);
    }

    const DWORD solid = Premultiplied(static_cast<unsigned>(d), color);
    auto fill = [&](DWORD* row, int from, int to, DWORD value) {
        for (int x = std::max(from, 0); x < std::min(to, sw); ++x)
            row[x] = value;
    };
    // The rows cover both the solid middle and the part behind the parent, which the vertical
    // offset shifts against each other.
    const int yEnd = std::min(std::max(sh - radius, std::min(s + height - yo, sh)), sh);
    for (int y = std::max(std::min(radius, std::max(s - yo, 0)), 0); y < yEnd; ++y) {
        const size_t i = static_cast<size_t>(y) + 1;
        const int l = lo[i], r = hi[i];
        DWORD* row = out + static_cast<size_t>(y) * sw;
        // The parent row in front of shadow row y: with s 10 and yo 5, shadow row 5 lies behind
        // parent row 0. Shadow rows with no parent row in front are filled whole.
        const int k = y + yo - s;
        if (k < 0 || k >= height) {
            fill(row, l, r, solid);
            continue;
        }
        int a = spanLeft[k], b = spanRight[k];
        // An empty parent row hides nothing; with both ends at 0 the two solid fills meet and
        // cover the whole span.
        if (a >= b)
            a = b = 0;
        fill(row, l, std::min(a - xo + s, r), solid);
        // Pixels behind the parent are cleared, including the blur stamped there, so that no
        // shadow lies under the window itself.
        fill(row, std::max(a - xo + s, 0), std::min(b - xo + s, sw), 0);
        fill(row, std::max(l, b - xo + s), r, solid);
    }
}

int MShadow::SetSize(int size)
{
    // A value out of range is refused and the old one stays. Negative sizes are accepted down to
    // -35.
    if (!InOffsetRange(size))
        return 0;
    m_nSize = static_cast<signed char>(size);
    Update(m_hParent);
    return 1;
}

int MShadow::SetSharpness(unsigned sharpness)
{
    if (sharpness > 35)
        return 0;
    m_nSharpness = static_cast<unsigned char>(sharpness);
    Update(m_hParent);
    return 1;
}

int MShadow::SetDarkness(unsigned darkness)
{
    if (darkness > 255)
        return 0;
    m_nDarkness = static_cast<unsigned char>(darkness);
    Update(m_hParent);
    return 1;
}

int MShadow::SetPosition(int x, int y)
{
    // Both offsets are checked before either is stored, so a refused call changes nothing.
    if (!InOffsetRange(x) || !InOffsetRange(y))
        return 0;
    m_nxOffset = static_cast<signed char>(x);
    m_nyOffset = static_cast<signed char>(y);
    Update(m_hParent);
    return 1;
}

int MShadow::SetColor(unsigned long color)
{
    m_Color = color;
    Update(m_hParent);
    return 1;
}

int MShadow::SetImage(const wchar_t* file)
{
    if (!file)
        return 0;
    m_bUseImage = 1;
    m_strImageFile = file;
    delete m_pImage;
    // The path is stored even if loading fails; the image is then null, and Update falls back to
    // the computed shadow.
    m_pImage = LoadSkinImage(m_strImageFile);
    m_szImage.cx = m_pImage ? static_cast<LONG>(m_pImage->GetWidth()) : 0;
    m_szImage.cy = m_pImage ? static_cast<LONG>(m_pImage->GetHeight()) : 0;
    Update(m_hParent);
    return 1;
}

int MShadow::SetImage(unsigned resourceId)
{
    delete m_pImage;
    m_bUseImage = 1;
    m_uImageID = resourceId;
    m_pImage = LoadLibraryImage(resourceId, CString(L"PNG"));
    m_szImage.cx = m_pImage ? static_cast<LONG>(m_pImage->GetWidth()) : 0;
    m_szImage.cy = m_pImage ? static_cast<LONG>(m_pImage->GetHeight()) : 0;
    Update(m_hParent);
    return 0;
}

int MShadow::SetShadowCorner(RECT corner)
{
    // The corners are how far the frame reaches beyond the parent on each side. Left and right
    // corners of 8 make the shadow of a parent 200 wide 216 wide.
    if (corner.left < 0 || corner.top < 0 || corner.right < 0 || corner.bottom < 0)
        return 0;
    m_rcCorner = corner;
    Update(m_hParent);
    return 1;
}

int MShadow::CopyShadow(MShadow* other)
{
    if (!other || other == this)
        return 0;
    if (m_bUseImage) {
        other->SetImage(m_strImageFile.GetString());
        other->SetShadowCorner(m_rcCorner);
        other->SetSize(m_nSize);
    } else {
        // The setters make the other shadow redraw itself for its own parent after each value.
        other->SetSize(m_nSize);
        other->SetSharpness(m_nSharpness);
        other->SetDarkness(m_nDarkness);
        other->SetColor(m_Color);
        other->SetPosition(m_nxOffset, m_nyOffset);
    }
    other->ShowShadow(m_bShow);
    return 1;
}

DWORD MShadow::GetFramePixel(int x, int y) const
{
    // The size is 0 by 0 until the first picture is published, so early calls return 0 as well.
    if (x < 0 || y < 0 || x >= m_szFrame.cx || y >= m_szFrame.cy)
        return 0;
    return m_vecFrame[static_cast<size_t>(y) * m_szFrame.cx + x];
}

} // namespace SarvUI
