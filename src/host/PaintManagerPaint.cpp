// Painting: repaint requests, the off-screen frame and the caret.
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"
#include "BackgroundCache.h"
#include "HostExtras.h"
#include <gdiplus.h>
#include <algorithm>

namespace SarvUI {

namespace {
// Applies f to every pixel of rect (clipped to the frame) in a bottom-up DIB.
template <typename F>
void ForEachPixel(DWORD* bits, int width, int height, const RECT& rect, F f)
{
    CRect rc = CRect(rect).Intersect(CRect(0, 0, width, height));
    for (int y = rc.top; y < rc.bottom; ++y) {
        DWORD* row = bits + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width);
        for (int x = rc.left; x < rc.right; ++x)
            f(row[x]);
    }
}

// Adds to area the rectangle of control and of every descendant drawn in a
// paint of the paint rectangle.
void AddDrawnRects(MControl* control, const CRect& paint, CRect& area)
{
    if (control->IsRemoved() || !control->IsVisible() || !control->GetRect().Intersects(paint))
        return;
    area = area.Union(control->GetRect());
    for (std::vector<MControl*>* list : {control->GetAreas(), control->GetControls()})
        for (MControl* child : *list)
            AddDrawnRects(child, paint, area);
}

// Copies the controls that follow control in list into after; false when
// control is not in the list. The search runs from the end: a control most
// often asks for a repaint while it is being set up, as the last one created,
// and a search from the start would make setting up N controls cost N * N.
bool ControlsAfter(std::vector<MControl*>& list, CriticalSection& cs, MControl* control,
                   std::vector<MControl*>& after)
{
    ScopedLock lock(cs);
    auto found = std::find(list.rbegin(), list.rend(), control);
    if (found == list.rend())
        return false;
    after.assign(found.base(), list.end());
    return true;
}

// Calls f for every control of list, from a copy of the list taken under
// its lock into a buffer kept by the host (a walk started from inside
// another uses one of its own), so that a paint allocates nothing.
// Changes between two paints invalidated one by one; more are invalidated
// as their union.
const int kSeparateChanges = 16;

template <typename F>
void WalkCopy(HostExtras& extras, std::vector<MControl*>& list, CriticalSection& cs, F f)
{
    std::vector<MControl*> own;
    std::vector<MControl*>& buffer = extras.walkDepth == 0 ? extras.walk : own;
    {
        ScopedLock lock(cs);
        buffer.assign(list.begin(), list.end());
    }
    ++extras.walkDepth;
    for (size_t i = 0; i < buffer.size(); ++i)
        if (!buffer[i]->IsRemoved())
            f(buffer[i]);
    --extras.walkDepth;
}
} // namespace

long PaintManager::OnControlUpdate(CRect rect, int update, MControl* control)
{
    if (!control)
        return 0;
    CRect dirty = rect;
    if (update)
        control->SetUpdate(0, m_clrBack);
    if (m_bInit) {
        // Controls drawn after the changed one and overlapping it hold its
        // old pixels in their caches: they are rebuilt too. After an area
        // come the later areas and every control of the control list.
        std::vector<MControl*> later;
        if (!ControlsAfter(m_vecControls, m_csControls, control, later) &&
            ControlsAfter(m_vecAreas, m_csAreas, control, later)) {
            ScopedLock lock(m_csControls);
            later.insert(later.end(), m_vecControls.begin(), m_vecControls.end());
        }
        for (MControl* c : later) {
            if (c->IsVisible() && c->GetRect().Intersects(rect)) {
                c->SetUpdate(0, m_clrBack);
                dirty = dirty.Union(c->GetRect());
            }
        }
        // A control that moved is found at its new place by the next move.
        if (m_pExtras && update && m_pExtras->grid.Moved(control))
            m_pExtras->grid.MarkStale();
    }
    InvalidateChange(dirty);
    return 0;
}

void PaintManager::InvalidateChange(const CRect& rect)
{
    if (!m_hWnd || !::IsWindow(m_hWnd) || rect.IsRectEmpty())
        return;
    // A hidden window is invalidated once, when it is shown.
    if (!::IsWindowVisible(m_hWnd)) {
        CRect& hidden = Extras().hiddenDirty;
        hidden = hidden.IsRectEmpty() ? rect : hidden.Union(rect);
        return;
    }
    HostExtras& extras = Extras();
    if (m_bLayered) {
        CRect& dirty = extras.layeredDirty;
        dirty = dirty.IsRectEmpty() ? rect : dirty.Union(rect);
    }
    extras.shownDirty = extras.shownChanges == 0 ? rect : extras.shownDirty.Union(rect);
    ++extras.shownChanges;
    const CRect& target = extras.shownChanges > kSeparateChanges ? extras.shownDirty : rect;
    ::InvalidateRect(m_hWnd, &target, FALSE);
}

void PaintManager::OnShown()
{
    if (!m_pExtras || m_pExtras->hiddenDirty.IsRectEmpty() || !m_hWnd || !::IsWindowVisible(m_hWnd))
        return;
    CRect hidden = m_pExtras->hiddenDirty;
    m_pExtras->hiddenDirty = CRect();
    // A layered window shown again is composed whole.
    m_pExtras->layeredDirty = CRect();
    ::InvalidateRect(m_hWnd, &hidden, FALSE);
}

void PaintManager::Invalidate()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void PaintManager::InvalidateRect(CRect rect, int erase)
{
    if (!m_hWnd || !::IsWindow(m_hWnd))
        return;
    if (m_bLayered)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
    else
        ::InvalidateRect(m_hWnd, &rect, erase);
}

// The part of the frame that needs the background: the paint rectangle and
// the whole rectangle of every control drawn in it, because a control that
// rebuilds its render cache copies the frame under all of its rectangle.
// Outside it the frame is neither shown nor read.
// Positions in the control list of the controls whose rectangles meet
// paint, from the hit-test grid (called under the control-list lock); false
// when paint covers so much that walking the whole list is cheaper.
static bool PaintCandidates(HostExtras& extras, std::vector<MControl*>& list, const CRect& paint)
{
    if (!extras.grid.IsCurrent(list))
        extras.grid.Build(list);
    return extras.grid.Overlapping(paint, extras.paintPositions);
}

CRect PaintManager::BackgroundArea(CRect paint, CRect client)
{
    // Only reads the lists: walked under their locks, without a copy.
    CRect area = paint;
    {
        ScopedLock lock(m_csAreas);
        for (MControl* c : m_vecAreas)
            AddDrawnRects(c, paint, area);
    }
    {
        ScopedLock lock(m_csControls);
        HostExtras& extras = Extras();
        if (PaintCandidates(extras, m_vecControls, paint)) {
            for (size_t position : extras.paintPositions)
                AddDrawnRects(m_vecControls[position], paint, area);
        } else {
            for (MControl* c : m_vecControls)
                AddDrawnRects(c, paint, area);
        }
    }
    return area.Intersect(client);
}

void PaintManager::DrawControl(HDC& dc, CRect paint)
{
    HostExtras& extras = Extras();
    WalkCopy(extras, m_vecAreas, m_csAreas, [&](MControl* area) { area->Draw(dc, paint); });
    // A small paint draws the controls the grid finds there, in list order;
    // the others would draw nothing.
    std::vector<MControl*> own;
    std::vector<MControl*>& targets = extras.walkDepth == 0 ? extras.walk : own;
    bool found;
    {
        ScopedLock lock(m_csControls);
        found = PaintCandidates(extras, m_vecControls, paint);
        if (found) {
            targets.clear();
            for (size_t position : extras.paintPositions)
                targets.push_back(m_vecControls[position]);
        }
    }
    if (!found) {
        // A large paint walks every control, and notices one that changed its
        // rectangle without asking for a repaint, for the grid.
        bool moved = false;
        WalkCopy(extras, m_vecControls, m_csControls, [&](MControl* control) {
            control->Draw(dc, paint);
            moved = moved || extras.grid.Moved(control);
        });
        if (moved)
            extras.grid.MarkStale();
        return;
    }
    ++extras.walkDepth;
    for (size_t i = 0; i < targets.size(); ++i)
        if (!targets[i]->IsRemoved())
            targets[i]->Draw(dc, paint);
    --extras.walkDepth;
}

void PaintManager::DrawBackground(HDC dc, int width, int height, const CRect& area)
{
    Gdiplus::Graphics graphics(dc);
    if (m_pBackImage) {
        graphics.SetClip(Gdiplus::Rect(area.left, area.top, area.Width(), area.Height()));
        DrawBackImage(graphics, CRect(0, 0, width, height));
        return;
    }
    // Each fill is cut to the area itself: a blended fill costs per pixel it
    // covers, whatever the clip.
    auto fill = [&](COLORREF c, const CRect& rect) {
        CRect part = rect.Intersect(area);
        if (part.IsRectEmpty())
            return;
        Gdiplus::SolidBrush brush(Gdiplus::Color(0xFE, GetRValue(c), GetGValue(c), GetBValue(c)));
        graphics.FillRectangle(&brush, part.left, part.top, part.Width(), part.Height());
    };
    fill(m_clrBorder, CRect(0, 0, width, height));
    fill(m_clrBack, CRect(1, 1, width - 1, height - 1));
}

int PaintManager::OnPaint()
{
    if (!m_hWnd || !::IsWindow(m_hWnd))
        return 0;
    if (::IsIconic(m_hWnd)) {
        // Nothing is shown; validate so that WM_PAINT does not come again.
        ::ValidateRect(m_hWnd, nullptr);
        return 1;
    }
    RECT update;
    if (!::GetUpdateRect(m_hWnd, &update, FALSE))
        return 0;
    CRect client;
    GetClientRect(client);
    const int width = client.Width();
    const int height = client.Height();

    if (m_pExtras)
        m_pExtras->shownChanges = 0;
    PAINTSTRUCT ps;
    HDC paintDC = ::BeginPaint(m_hWnd, &ps);
    if (width > 0 && height > 0 && paintDC)
        PaintFrame(paintDC, CRect(update), width, height);
    ::EndPaint(m_hWnd, &ps);
    if (m_uPaintPause)
        ::Sleep(m_uPaintPause);
    return 1;
}

void PaintManager::PaintBackground(HDC frame, int width, int height, const CRect& area)
{
    BackgroundKey key;
    key.back = m_clrBack;
    key.border = m_clrBorder;
    key.mode = m_nBackMode;
    key.param = m_nBackModeParam;
    key.image = m_pBackImage;
    key.imageSerial = m_uBackImageSerial;
    key.width = width;
    key.height = height;
    if (!m_pBackground)
        m_pBackground = new BackgroundCache;
    if (!m_pBackground->Holds(key)) {
        HDC cache = m_pBackground->Prepare(frame, key);
        if (!cache) {
            // Without a cache the background is drawn into the frame itself.
            DrawBackground(frame, width, height, area);
            return;
        }
        DrawBackground(cache, width, height, CRect(0, 0, width, height));
        ::GdiFlush();
    }
    m_pBackground->CopyTo(frame, area);
}

bool PaintManager::PaintFrame(HDC paintDC, CRect update, int width, int height)
{
    HostExtras& extras = Extras();
    bool fresh = false;
    if (!extras.frame.Ensure(paintDC, width, height, fresh))
        return false;
    HDC memory = extras.frame.Dc();
    DWORD* bits = extras.frame.Bits();
    CRect client(0, 0, width, height);
    bool whole = false;
    if (m_bLayered) {
        // A layered window is published from the kept frame. Only a change
        // the host invalidated itself is redrawn alone; any other paint
        // (first, resized, or asked for from outside) composes the whole
        // window. The changed part grows to cover every control it touches,
        // so that no control is drawn half outside it.
        CRect dirty = extras.layeredDirty;
        whole = fresh || !extras.frameShown || dirty.IsRectEmpty() ||
                !(dirty.Intersect(update) == update);
        if (!whole)
            for (int i = 0; i < 4; ++i) {
                CRect grown = BackgroundArea(update, client);
                if (grown == update)
                    break;
                update = grown;
            }
        if (whole)
            update = client;
    }
    extras.layeredDirty = CRect();
    int saved = ::SaveDC(memory);
    // Outside a part being redrawn the kept picture stands, overlay included.
    if (m_bLayered && !whole)
        ::IntersectClipRect(memory, update.left, update.top, update.right, update.bottom);
    if (m_bLayered)
        ForEachPixel(bits, width, height, update, [](DWORD& p) { p = 0; });
    CRect paint = update;
    // A kept copy of a frame shows the background everywhere; a layered
    // frame redrawn in part keeps its picture outside the part.
    bool backEverywhere = m_bKeepFrame && !(m_bLayered && !whole);
    PaintBackground(memory, width, height, backEverywhere ? client : BackgroundArea(paint, client));
    DrawControl(memory, paint);
    DrawCaret(memory, paint);
    ::GdiFlush();
    if (m_bLayered) {
        // GDI leaves alpha at 0: such pixels that carry colour are opaque.
        ForEachPixel(bits, width, height, update, [](DWORD& p) {
            if ((p & 0xFF000000) == 0 && (p & 0x00FFFFFF) != 0)
                p |= 0xFF000000;
        });
    }
    DrawOverlay(memory, client);
    ::RestoreDC(memory, saved);
    ::GdiFlush();
    if (m_bLayered)
        PublishLayered(paintDC, memory, width, height, update, whole);
    else
        ::BitBlt(paintDC, update.left, update.top, update.Width(), update.Height(), memory, update.left, update.top,
                 SRCCOPY);
    if (m_bKeepFrame) {
        m_vecLastFrame.assign(bits, bits + static_cast<size_t>(width) * static_cast<size_t>(height));
        m_szLastFrame.cx = width;
        m_szLastFrame.cy = height;
    }
    return true;
}

void PaintManager::PublishLayered(HDC, HDC frame, int width, int height, const CRect& dirty, bool whole)
{
    LONG_PTR ex = ::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE);
    if (!(ex & WS_EX_LAYERED))
        ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, ex | WS_EX_LAYERED);
    SIZE size = {width, height};
    POINT source = {0, 0};
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    RECT changed = dirty;
    UPDATELAYEREDWINDOWINFO info = {};
    info.cbSize = sizeof(info);
    info.psize = &size;
    info.hdcSrc = frame;
    info.pptSrc = &source;
    info.pblend = &blend;
    info.dwFlags = ULW_ALPHA;
    info.prcDirty = whole ? nullptr : &changed;
    BOOL published = ::UpdateLayeredWindowIndirect(m_hWnd, &info);
    if (!published && !whole) {
        // Published whole when a dirty rectangle is refused.
        info.prcDirty = nullptr;
        published = ::UpdateLayeredWindowIndirect(m_hWnd, &info);
    }
    if (!published)
        published = ::UpdateLayeredWindow(m_hWnd, nullptr, nullptr, &size, frame, &source, 0, &blend, ULW_ALPHA);
    Extras().frameShown = published != FALSE;
}

DWORD PaintManager::GetFramePixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_szLastFrame.cx || y >= m_szLastFrame.cy)
        return 0;
    size_t row = static_cast<size_t>(m_szLastFrame.cy - 1 - y);
    return m_vecLastFrame[row * static_cast<size_t>(m_szLastFrame.cx) + static_cast<size_t>(x)];
}

} // namespace SarvUI
