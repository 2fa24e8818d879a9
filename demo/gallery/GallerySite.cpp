/*
 * Builds an entry's controls in a real window, drives them with mouse messages and reads the
 * painted pixels back. Build starts from Reset, runs the setup, whose Create calls widen
 * m_created, and derives m_region from that. A state driver then sends its messages, and
 * CaptureRegion paints and copies m_region. That order matters, because Reset empties the region
 * and forgets the subject.
 */
#include "GallerySite.h"

namespace gallery {

namespace {

// Handles what is already queued for this thread and returns as soon as the queue is empty,
// without waiting.
void PumpPending()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

struct SourceQuery {
    const wchar_t* name;
    unsigned sources;
};

// Returns 0 for a name that is not listed, and Create then builds nothing.
unsigned SourcesOf(const wchar_t* className)
{
    SourceQuery query{className, 0};
    EnumControlClassNames(
        [](const wchar_t* name, unsigned sources, void* context) {
            auto* q = static_cast<SourceQuery*>(context);
            if (std::wstring(name) != q->name)
                return 1;
            q->sources = sources;
            return 0;
        },
        &query);
    return query.sources;
}

const UINT kGalleryId = 10;
const UINT kPageId = 9;

} // namespace

HWND GalleryWindow::Open()
{
    const int left = 310, top = 536;
    HWND hwnd = Create(nullptr, L"SarvUI gallery", WS_POPUP, WS_EX_TOOLWINDOW,
                       CRect(left, top, left + kWidth, top + kHeight));
    if (hwnd)
        ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    return hwnd;
}

void GalleryWindow::InitUI(CRect)
{
    m_pm.SetBackColor(kBackColor, kBackColor);
    // A press on empty area must not start the system's window move loop,
    // which would wait for a real mouse button.
    EnableWndDrag(0);
    m_pm.SetPaintPause(0);
}

// Without a set target the centre is worked out at each call, so it follows a subject that moves:
// a rectangle (14, 14, 114, 44) gives (64, 29). With neither target nor subject it is (0, 0) after
// a Reset.
CPoint GallerySite::Target() const
{
    if (m_hasTarget || !m_subject)
        return m_target;
    return m_subject->GetRect().CenterPoint();
}

// The page is made on first need and reused until Reset. It is not passed to Record, since its
// full-window rectangle would make every default region the whole window.
MPanel* GallerySite::ContainerPage()
{
    if (!m_page)
        m_page = static_cast<MPanel*>(m_window.CreateControl(L"MTabLayout", kPageId,
            CRect(0, 0, GalleryWindow::kWidth, GalleryWindow::kHeight), nullptr, 1, 1));
    return m_page;
}

// Grows the box around all created controls: (14, 14, 114, 44) and (14, 60, 214, 90) give (14, 14,
// 214, 90). The first control replaces the empty box.
void GallerySite::Record(MControl* control)
{
    if (!control)
        return;
    m_created = m_created.IsRectEmpty() ? control->GetRect() : m_created.Union(control->GetRect());
}

MControl* GallerySite::Create(const wchar_t* className, CRect rect, const wchar_t* text)
{
    const unsigned sources = SourcesOf(className);
    MControl* control = nullptr;
    // The window's own factories win when a class is known to the container's table as well.
    if (sources & (CONTROL_CLASS_HOST | CONTROL_CLASS_REGISTERED))
        control = m_window.CreateControl(className, kGalleryId, rect, text, 1, 1);
    else if (sources & CONTROL_CLASS_CONTAINER) {
        if (MPanel* page = ContainerPage())
            control = page->CreateControl(className, kGalleryId, rect, text, 1, 1);
    }
    Record(control);
    return control;
}

MControl* GallerySite::CreateIn(MPanel* panel, const wchar_t* className, CRect rect, const wchar_t* text)
{
    // A null panel gives null, so a setup may pass on the result of a failed Create.
    MControl* control = panel ? panel->CreateControl(className, kGalleryId + 1, rect, text, 1, 1) : nullptr;
    Record(control);
    return control;
}

void GallerySite::MoveTo(CPoint point, WPARAM keys)
{
    ::SendMessageW(m_window.GetSafeHwnd(), WM_MOUSEMOVE, keys, MAKELPARAM(point.x, point.y));
}

void GallerySite::MoveAway() { MoveTo(CPoint(GalleryWindow::kWidth - 3, GalleryWindow::kHeight - 3)); }

void GallerySite::Press(CPoint point)
{
    // The move comes first so that the control under the pointer has seen it arrive before the
    // button goes down. The button stays down until Release or Reset.
    MoveTo(point);
    ::SendMessageW(m_window.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
}

void GallerySite::Release(CPoint point)
{
    ::SendMessageW(m_window.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void GallerySite::Click(CPoint point)
{
    Press(point);
    Release(point);
}

void GallerySite::Wheel(CPoint point, int notches)
{
    MoveTo(point);
    // WM_MOUSEWHEEL carries screen coordinates, unlike the other mouse messages sent here.
    POINT screen = {point.x, point.y};
    ::ClientToScreen(m_window.GetSafeHwnd(), &screen);
    // One message goes out per notch, with a negative delta, which means the wheel turns towards
    // the user. A count of zero or less sends only the move.
    for (int i = 0; i < notches; ++i)
        ::SendMessageW(m_window.GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA),
                       MAKELPARAM(screen.x, screen.y));
}

void GallerySite::Reset()
{
    const CPoint away(GalleryWindow::kWidth - 3, GalleryWindow::kHeight - 3);
    // The release and the move are sent while the controls still exist, so a press or hover can
    // end normally. The pointers are cleared only after the controls are removed.
    Release(away);
    MoveTo(away);
    Host().ClearControls();
    Host().ClearAreaControls();
    m_subject = nullptr;
    m_page = nullptr;
    m_created = CRect();
    m_region = CRect();
    m_target = m_alternate = CPoint();
    m_hasTarget = false;
}

bool GallerySite::Build(const GalleryEntry& entry, std::wstring& error)
{
    Reset();
    m_subject = entry.setup ? entry.setup(*this) : nullptr;
    if (!m_subject) {
        error = std::wstring(entry.className) + L": its setup created nothing";
        return false;
    }
    const CRect window(0, 0, GalleryWindow::kWidth, GalleryWindow::kHeight);
    // The intersection equals the box only when the box lies fully inside the window; a right edge
    // at 970 would be cut to 960 and fail.
    if (m_created.Intersect(window) != m_created) {
        error = std::wstring(entry.className) + L": its controls do not fit the gallery window";
        return false;
    }
    // A region chosen by the setup is kept. Otherwise the box gets the margin on each side: (14,
    // 14, 214, 90) becomes (0, 0, 228, 104).
    if (m_region.IsRectEmpty()) {
        m_region = m_created;
        m_region.InflateRect(kMargin, kMargin);
    }
    m_region = m_region.Intersect(window);
    // Let the new controls settle (first paint, posted requests) before a
    // state is driven; after that nothing is pumped until the capture, so
    // that no late message (a mouse-leave) undoes the state.
    ::InvalidateRect(m_window.GetSafeHwnd(), nullptr, FALSE);
    ::UpdateWindow(m_window.GetSafeHwnd());
    PumpPending();
    return true;
}

Capture GallerySite::CaptureRegion()
{
    HWND hwnd = m_window.GetSafeHwnd();
    // The frame must be kept from before the repaint, because the pixels below are read from it
    // afterwards. UpdateWindow paints at once, so no message loop is needed.
    Host().SetKeepFrame(1);
    ::InvalidateRect(hwnd, nullptr, FALSE);
    ::UpdateWindow(hwnd);
    Capture capture;
    capture.width = m_region.Width();
    capture.height = m_region.Height();
    capture.pixels.reserve(static_cast<size_t>(capture.width) * capture.height);
    // Right and bottom lie outside the region, so exactly width * height pixels are pushed, row by
    // row.
    for (int y = m_region.top; y < m_region.bottom; ++y)
        for (int x = m_region.left; x < m_region.right; ++x)
            capture.pixels.push_back(Host().GetFramePixel(x, y) | 0xFF000000u);
    return capture;
}

} // namespace gallery
