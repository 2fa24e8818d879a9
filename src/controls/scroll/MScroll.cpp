/*
 * Holds the scroll bar logic for both axes: helpers take a `vertical` flag, and the derived bars
 * bind it in the virtual hooks. Setters store the numbers and call SetRange, which in the derived
 * bars places the thumb from the position. User movement runs the other way: MoveThumb shifts the
 * thumb, derives the position from it and then notifies. Positions run from 0 to the whole range,
 * so a thumb at the far end stands for m_nMaxRange, not for the range less a page.
 */
#include "SarvUI/controls/scroll/MScroll.h"
#include <algorithm>
#include <climits>
#include <cwchar>
#include <oleacc.h>
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/SkinNames.h"

namespace SarvUI {

namespace {

const int kDefaultMaxRange = 1000;
const int kDefaultLineStep = 10;
// A thumb is never shorter than this on a bar longer than the length plus
// the reserve below.
const int kMinThumb = 100;
const int kShortBarReserve = 50;

int ClampToInt(long long value)
{
    // A 64-bit result outside the int range stops at its limit instead of wrapping round.
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

int Along(CPoint point, bool vertical) { return vertical ? point.y : point.x; }
int StartOf(const CRect& rect, bool vertical) { return vertical ? rect.top : rect.left; }
int EndOf(const CRect& rect, bool vertical) { return vertical ? rect.bottom : rect.right; }

} // namespace

MScroll::MScroll(MObject* parent, UINT id, CRect rect, int visible)
    : MControlFont(parent, id, rect, L"", visible, 1, 1), m_nThumbState(0), m_bPointerInside(0), m_bActive(0),
      m_nArrowSize(0), m_nMaxRange(kDefaultMaxRange), m_nCurPos(0), m_nPageSize(0), m_nLineStep(kDefaultLineStep),
      m_bAutoPage(0), m_bChanging(0)
{
    QuietWindowMessages(typeid(MScroll));
}

void MScroll::DrawControl(HDC&, CRect) {}

long MScroll::OnMessage(UINT id, UINT, WPARAM, LPARAM lParam)
{
    if (lParam != 2)
        return 0;
    // In the derived bars MoveRange takes a distance in thumb pixels, so the line step moves the
    // thumb that many pixels here, while ScrollRow adds it to the position.
    if (id == 1 || id == 3)
        MoveRange(-m_nLineStep);
    else if (id == 2 || id == 4)
        MoveRange(m_nLineStep);
    return 0;
}

void MScroll::SetControlRect(CRect rect)
{
    m_rcControl = rect;
    // The thumb rectangle is kept in the same coordinates as the bar, so it has to be placed again
    // whenever the bar moves.
    SetRange();
}

int MScroll::MoveRange(int) { return 0; }
int MScroll::SetRange() { return 0; }
int MScroll::SetRangeEx() { return 0; }

// --- setters -----------------------------------------------------------------

int MScroll::SetScrollInfo(int maximum, int position, int page, int step)
{
    m_nMaxRange = maximum;
    m_nCurPos = position;
    // A zero page or step keeps the current one. A given page ends the automatic page, so later
    // range changes leave it alone.
    if (page) {
        m_nPageSize = page;
        m_bAutoPage = 0;
    }
    if (step)
        m_nLineStep = step;
    SetRange();
    return 1;
}

int MScroll::SetScrollMaxRange(int maximum)
{
    m_nMaxRange = maximum;
    // Zero makes DerivePage work out a new page for the new range. A page set by the caller is
    // kept.
    if (m_bAutoPage)
        m_nPageSize = 0;
    SetRange();
    return 1;
}

int MScroll::SetScrollSize(int page, int step)
{
    // Unlike in SetScrollInfo, a zero page is stored here and asks DerivePage for an automatic
    // one.
    m_nPageSize = page;
    if (page)
        m_bAutoPage = 0;
    if (step)
        m_nLineStep = step;
    SetRange();
    return 1;
}

int MScroll::SetScrollCurrentPos(int position)
{
    m_nCurPos = position;
    SetRange();
    return 1;
}

int MScroll::SetScrollCurrentPosEx(int position)
{
    m_nCurPos = position;
    SetRangeEx();
    return 1;
}

int MScroll::SetScrollFinalPos()
{
    m_nCurPos = m_nMaxRange;
    SetRange(); // the thumb goes to the end with the position
    return 1;
}

int MScroll::ScrollRow(int rows)
{
    const int old = m_nCurPos;
    long long target = static_cast<long long>(m_nCurPos) + static_cast<long long>(rows) * m_nLineStep;
    // The lower limit is applied last, so a negative range still ends at position 0.
    target = std::min<long long>(target, m_nMaxRange);
    target = std::max<long long>(target, 0);
    m_nCurPos = static_cast<int>(target);
    SetRange();
    // The comparison waits until after SetRange, because placing the thumb can change m_nCurPos
    // again. Only the accessibility event is raised here; repainting is left to the caller, as
    // MPanel::OnControlScroll does.
    if (m_nCurPos == old)
        return 0;
    NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE);
    return 1;
}

CString MScroll::GetAccessibleValue()
{
    // The longest int, -2147483648, takes 11 characters and a terminator, so 16 are enough.
    wchar_t text[16];
    std::swprintf(text, 16, L"%d", m_nCurPos);
    return CString(text);
}

// --- geometry ----------------------------------------------------------------

void MScroll::DerivePage(int length)
{
    if (m_nPageSize != 0)
        return;
    // The page is the bar's length, but at least a tenth of the range. A bar of 200 with range
    // 1000 gets page 200; with range 5000, 2000 is less than 5000 and the page becomes 500. A
    // nonzero page then stays until a setter clears or replaces it; a new bar length alone does
    // not change it.
    m_nPageSize = length;
    if (static_cast<long long>(length) * 10 < m_nMaxRange)
        m_nPageSize = m_nMaxRange / 10;
    m_bAutoPage = 1;
}

int MScroll::ThumbLength(int length) const
{
    int thumb = 0;
    if (m_nMaxRange > 0) {
        // Worked in double because page times length can exceed an int; the result is limited
        // before the cast, which is undefined for values an int cannot hold.
        double proportional = static_cast<double>(m_nPageSize) / m_nMaxRange * length;
        thumb = proportional >= INT_MAX ? INT_MAX : std::max(0, static_cast<int>(proportional));
    }
    // On a bar of 400 with page 400, range 1000 gives a thumb of 160. Range 4000 gives 40, which
    // is raised to 100. On a bar of 120 a thumb that is too short becomes 120 - 50 = 70.
    if (thumb < kMinThumb)
        thumb = length - kShortBarReserve > kMinThumb ? kMinThumb : length - kShortBarReserve;
    // A bar shorter than the reserve gets an empty thumb rather than a
    // negative one, and a page larger than the range a thumb that fills the
    // bar rather than one that reaches past it.
    return std::min(std::max(thumb, 0), std::max(length, 0));
}

int MScroll::PositionFromThumb(int offset, int length, int thumbLength) const
{
    // This is the inverse of the placement in PlaceThumb. With a bar of 400, a thumb of 100 and
    // range 1000, travel is 300: offset 150 gives 500 and offset 300 gives 1000. A thumb that
    // fills the bar has no travel, and returning 0 avoids a division by zero.
    const long long travel = static_cast<long long>(length) - thumbLength;
    if (travel == 0)
        return 0;
    return ClampToInt(static_cast<long long>(offset) * m_nMaxRange / travel);
}

int MScroll::PlaceThumb(bool vertical, bool pixelOffset)
{
    const int start = StartOf(m_rcControl, vertical);
    const int length = EndOf(m_rcControl, vertical) - start;
    const int end = start + length;
    // The page must be known before ThumbLength uses it.
    DerivePage(length);

    if (m_nMaxRange < 1) {
        // No range to scroll: an inactive bar at position 0 with no thumb.
        m_nCurPos = 0;
        m_bActive = 0;
        m_rcThumb = vertical ? CRect(m_rcControl.left, start, m_rcControl.right, start)
                             : CRect(start, m_rcControl.top, start, m_rcControl.bottom);
        return m_nCurPos;
    }

    const int thumb = ThumbLength(length);
    const double travel = static_cast<double>(length) - thumb;
    double s = start;
    if (!pixelOffset) {
        // Position 500 of 1000 with a travel of 300 puts the thumb 150 pixels from the start.
        s = static_cast<double>(m_nCurPos) / m_nMaxRange * travel + start;
    } else {
        // The position is a pixel offset into content of height Max of
        // which `length` pixels show; content that fits leaves the thumb at
        // the start.
        const long long hidden = static_cast<long long>(m_nMaxRange) - length;
        // With 1000 pixels of content on a bar of 400, 600 are hidden, so an offset of 300 puts
        // the thumb at half its travel.
        if (hidden > 0)
            s = static_cast<double>(m_nCurPos) / static_cast<double>(hidden) * travel + start;
    }
    // Setters do not limit the position, so the thumb's start is brought inside the bar before the
    // cast to int.
    s = std::max<double>(s, start);
    s = std::min<double>(s, end);
    int thumbStart = static_cast<int>(s);
    int thumbEnd = ClampToInt(static_cast<long long>(thumbStart) + thumb);

    // A thumb that would overhang is pulled back and the position taken from where it lands. On a
    // bar of 400 with a thumb of 100 and range 1000, position 1200 gives start 360 and end 460;
    // the thumb moves to 300 and the position becomes 1000.
    if (vertical && thumbEnd > end) {
        thumbStart = ClampToInt(static_cast<long long>(end) - thumb);
        thumbEnd = end;
        m_nCurPos = PositionFromThumb(thumbStart - start, length, thumb);
    }
    m_rcThumb = vertical ? CRect(m_rcControl.left, thumbStart, m_rcControl.right, thumbEnd)
                         : CRect(thumbStart, m_rcControl.top, thumbEnd, m_rcControl.bottom);
    // A page that covers the whole range leaves nothing to scroll.
    m_bActive = m_nPageSize < m_nMaxRange ? 1 : 0;
    return m_nCurPos;
}

int MScroll::MoveThumb(bool vertical, int delta)
{
    if (delta == 0)
        return 0;
    const int start = StartOf(m_rcControl, vertical);
    const int end = EndOf(m_rcControl, vertical);
    const int thumbStart = StartOf(m_rcThumb, vertical);
    const int thumbEnd = EndOf(m_rcThumb, vertical);
    // The delta is in pixels and is cut so that the thumb stops at the bar's ends: 10 pixels from
    // the start, -50 becomes -10. The distance really moved is returned, and TrackPointer relies
    // on that.
    if (delta < 0 && static_cast<long long>(thumbStart) + delta < start)
        delta = start - thumbStart;
    else if (delta > 0 && static_cast<long long>(thumbEnd) + delta > end)
        delta = end - thumbEnd;
    if (delta == 0)
        return 0;

    if (vertical)
        m_rcThumb.OffsetRect(0, delta);
    else
        m_rcThumb.OffsetRect(delta, 0);
    const int length = end - start;
    const int thumb = ThumbLength(length);
    // The flag stays set while listeners run, and the position is already the new one when they
    // are told. Message 8 carries it.
    m_bChanging = 1;
    m_nCurPos = PositionFromThumb(StartOf(m_rcThumb, vertical) - start, length, thumb);
    NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE);
    UpdateControl(1);
    SendMessageW(8, static_cast<UINT>(m_nCurPos), 0);
    m_bChanging = 0;
    return delta;
}

// --- mouse -------------------------------------------------------------------

void MScroll::SetThumbState(int state)
{
    // Returning early spares a rebuild of the cache when nothing changed.
    if (state == m_nThumbState)
        return;
    m_nThumbState = state;
    // The cache shows the old thumb cell; it is rebuilt for the new one.
    SetUpdate(0, 0);
    UpdateControl(0);
}

int MScroll::PressBar(bool vertical, CPoint point, int& anchor)
{
    if (!TakesMouse())
        return 0;
    if (!m_rcThumb.PtInRect(point)) {
        const int length = EndOf(m_rcControl, vertical) - StartOf(m_rcControl, vertical);
        // The page is turned into thumb pixels: a bar of 400 with page 100 and range 1000 moves by
        // 40. MoveThumb stops it at the ends.
        const int page = ClampToInt(static_cast<long long>(length) * m_nPageSize / m_nMaxRange);
        return MoveRange(Along(point, vertical) < StartOf(m_rcThumb, vertical) ? -page : page);
    }
    // The anchor is the pointer's coordinate along the bar, and state 2 makes TrackPointer treat
    // later moves as a drag.
    anchor = Along(point, vertical);
    SetThumbState(2);
    return 1;
}

int MScroll::TrackPointer(bool vertical, CPoint point, int& anchor)
{
    if (!TakesMouse())
        return 0;
    if (m_nThumbState == 2) {
        // The anchor follows the thumb and not the pointer. With the anchor at 100 and 20 pixels
        // left to go, a pointer at 150 moves the thumb by 20 and the anchor to 120. The thumb then
        // starts back only once the pointer is below 120, so it stays under the same grip point.
        const int moved = MoveRange(ClampToInt(static_cast<long long>(Along(point, vertical)) - anchor));
        anchor += moved;
        return 1;
    }
    // While m_bPressed is set without a thumb drag, the hover state is left as it is.
    if (m_bPressed)
        return 0;
    const int inside = m_rcControl.PtInRect(point) ? 1 : 0;
    const int state = m_rcThumb.PtInRect(point) ? 1 : 0;
    if (state == m_nThumbState && inside == m_bPointerInside && m_bUpdate)
        return 0;
    m_nThumbState = state;
    m_bPointerInside = inside;
    SetUpdate(0, 0);
    UpdateControl(0);
    return 1;
}

int MScroll::ReleaseBar(CPoint point, int& anchor)
{
    if (!TakesMouse())
        return 0;
    // The drag ends here: the thumb returns to hover or idle, depending on where the pointer was
    // released.
    anchor = -1;
    SetThumbState(m_rcThumb.PtInRect(point) ? 1 : 0);
    return 0;
}

int MScroll::UseSkin(ImgResInfo* record, int count, bool vertical)
{
    // A failed load returns before any field changes, so an earlier skin stays in use.
    if (!record || !record->image)
        return 0;
    const int width = static_cast<int>(record->image->GetWidth());
    const int height = static_cast<int>(record->image->GetHeight());
    // The bar keeps a pointer to the record's image, not a copy, so the image must outlive its use
    // here.
    m_pImage = record->image;
    m_nImageCount = count;
    // Vertical skins hold their cells side by side as columns, horizontal skins one above the
    // other as rows.
    if (vertical) {
        m_nImageWidth = width / Skins::kScrollVerticalColumns;
        m_nImageHeight = height;
    } else {
        m_nImageWidth = width / Skins::kScrollHorizontalUsedFraction; // the used part of each row
        m_nImageHeight = height / Skins::kScrollHorizontalRows;
    }
    return 1;
}

void MScroll::InitSkin(PaintManager* manager, bool vertical)
{
    if (!manager)
        return;
    // A nonzero resource id from the manager takes precedence over the skin file.
    if (UINT id = vertical ? manager->GetScrollVID() : manager->GetScrollHID())
        SetImage(id, CString(L"PNG"), Skins::kScrollResourceCells);
    else
        SetImage(vertical ? Skins::kScrollVertical : Skins::kScrollHorizontal, Skins::kScrollFileCells);
}

int MScroll::LoadSkin(unsigned id, CString type, int count, bool vertical)
{
    if (!m_pManager)
        return 0;
    return UseSkin(m_pManager->AddImgResInfo(id, type, count, 0), count, vertical);
}

int MScroll::LoadSkin(const wchar_t* file, int count, bool vertical)
{
    if (!m_pManager)
        return 0;
    return UseSkin(m_pManager->AddImgResInfo(file, count), count, vertical);
}

// --- painting ----------------------------------------------------------------

void MScroll::DrawSkinStretched(Gdiplus::Graphics& graphics, const CRect& dest, int cell, bool vertical)
{
    // Cell sizes along and across the bar; cells are laid out across it.
    const int cellAlong = vertical ? m_nImageHeight : m_nImageWidth;
    const int cellAcross = vertical ? m_nImageWidth : m_nImageHeight;
    if (!m_pImage || cellAcross <= 0)
        return;
    const int cap = Skins::kScrollCapSize;
    const int source = cell * cellAcross;
    const int across = vertical ? dest.Width() : dest.Height();
    const int start = StartOf(dest, vertical);
    const int end = EndOf(dest, vertical);
    // Only the middle is stretched; the caps at both ends keep their length. On a bar shorter than
    // two caps the middle is zero or negative, and piece skips it.
    const int middle = (vertical ? dest.Height() : dest.Width()) - 2 * cap;
    auto piece = [&](int at, int length, int sourceAt, int sourceLength) {
        if (across <= 0 || length <= 0 || sourceLength <= 0)
            return;
        if (vertical)
            graphics.DrawImage(m_pImage, Gdiplus::Rect(dest.left, at, across, length), source, sourceAt,
                               cellAcross, sourceLength, Gdiplus::UnitPixel);
        else
            graphics.DrawImage(m_pImage, Gdiplus::Rect(at, dest.top, length, across), sourceAt, source,
                               sourceLength, cellAcross, Gdiplus::UnitPixel);
    };
    piece(start, cap, 0, cap);
    piece(start + cap, middle, cap, cellAlong - 2 * cap);
    piece(end - cap, cap, cellAlong - cap, cap);
}

CRect MScroll::ThumbInBar() const
{
    CRect thumb = m_rcThumb;
    thumb.OffsetRect(-m_rcControl.left, -m_rcControl.top);
    return thumb;
}

} // namespace SarvUI
