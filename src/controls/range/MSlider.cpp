/*
 * Lets the user pick a whole number by dragging a thumb, clicking the track or turning the wheel.
 * ThumbOffset maps a value to pixels and MoveThumbPos maps a pointer position back to a value.
 * m_rcThumb, in host coordinates, serves hit testing and must be refreshed by PlaceThumb after a
 * change of value, bounds or thumb size. The thumb state selects the image cell and tells a drag
 * from a hover. Dragging sends a message for each new value, and release sends a closing one.
 */
#include "SarvUI/controls/range/MSlider.h"
#include "LabelPaint.h"
#include "SarvUI/host/PaintManager.h"

namespace SarvUI {

namespace {
enum ThumbState { kThumbNormal = 0, kThumbHover = 1, kThumbDragging = 2 };
const UINT kCodeDragged = 8;
const UINT kCodeDone = 2;
const int kThumbCells = 4;
// Where the track rows are drawn in the control.
const int kTrackLeft = 12;
const int kTrackTop = 15;
const int kTrackRightGap = 20;
const int kFilledLeft = 10;
const int kLabelHeight = 20;
} // namespace

MSlider::MSlider(MObject* parent, unsigned id, CRect rect, int visible, int enabled)
    : MControlFont(parent, id, rect, L"", visible, enabled, 1), m_nThumbState(kThumbNormal), m_nValue(0), m_nMin(0),
      m_nMax(10), m_nThumbWidth(36), m_nThumbHeight(36), m_nScale(1), m_bShowText(1), m_pThumbImage(nullptr),
      m_nThumbCellWidth(0), m_nThumbImageHeight(0)
{
    SetTextColor(Gdiplus::Color(0xFF050505));
    m_uAlignment = 1;
    m_uVAlignment = 4;
    m_bRun = 0;
    // Runs once the members are set, because placing the thumb needs its size and the range. A
    // virtual call from the base constructor would not reach this override.
    MSlider::SetControlRect(rect);
}

// Track and thumb belong to the host's cache.
MSlider::~MSlider() = default;

// --- geometry ----------------------------------------------------------------

int MSlider::TrackLength() const { return m_rcControl.Width() - m_nThumbWidth; }

// With a width of 236 and a thumb of 36 the track is 200, so value 3 in 0 to 10 gives 60. An empty
// range or no track gives 0.
int MSlider::ThumbOffset(int value) const
{
    const int track = TrackLength();
    if (track <= 0 || m_nMax <= m_nMin)
        return 0;
    const long long d = static_cast<long long>(track) * (static_cast<long long>(value) - m_nMin) /
                        (static_cast<long long>(m_nMax) - m_nMin);
    return static_cast<int>(std::max<long long>(0, std::min<long long>(d, track)));
}

void MSlider::PlaceThumb()
{
    // A size of 0 means the size of the thumb image's cell.
    if (m_nThumbWidth == 0)
        m_nThumbWidth = m_nThumbCellWidth;
    if (m_nThumbHeight == 0)
        m_nThumbHeight = m_nThumbImageHeight;
    const int d = ThumbOffset(m_nValue);
    m_rcThumb = CRect(m_rcControl.left + d, m_rcControl.top, m_rcControl.left + d + m_nThumbWidth,
                      m_rcControl.top + m_nThumbHeight);
}

void MSlider::SetControlRect(CRect rect)
{
    MControlFont::SetControlRect(rect);
    PlaceThumb();
}

// --- images ------------------------------------------------------------------

int MSlider::SetImage(const wchar_t* file, int count)
{
    if (!m_pManager || !file || !*file)
        return 0;
    ImgResInfo* record = m_pManager->AddImgResInfo(file, 1);
    if (!record || !record->image)
        return 0;
    // The track skin is two rows: the filled part above the rest.
    m_nImageHeight = record->height / 2;
    m_nImageWidth = static_cast<int>(record->image->GetWidth());
    // A count below 1 is stored as 1.
    m_nImageCount = count < 1 ? 1 : count;
    m_pImage = record->image;
    UpdateControl(1);
    return 1;
}

int MSlider::SetThumbImage(const wchar_t* file)
{
    if (!m_pManager || !file || !*file)
        return 0;
    ImgResInfo* record = m_pManager->AddImgResInfo(file, kThumbCells);
    if (!record || !record->image)
        return 0;
    m_pThumbImage = record->image;
    m_nThumbCellWidth = record->cellWidth;
    m_nThumbImageHeight = record->height;
    // The image's cell size replaces the current thumb size. That changes the track length too, so
    // the thumb must be placed again.
    m_nThumbWidth = m_nThumbCellWidth;
    m_nThumbHeight = m_nThumbImageHeight;
    PlaceThumb();
    return 1;
}

// --- value -------------------------------------------------------------------

int MSlider::SetProgress(int value)
{
    if (value > m_nMax)
        value = m_nMax;
    if (value < m_nMin || value == m_nValue)
        return m_nValue;
    m_nValue = value;
    PlaceThumb();
    UpdateControl(1);
    return m_nValue;
}

int MSlider::MoveThumbPos(CPoint point)
{
    const long long range = static_cast<long long>(m_nMax) - m_nMin;
    const int track = TrackLength();
    if (range < 0)
        return m_nValue;
    const long long x = point.x - m_rcControl.left;
    // Splits the track into range + 1 equal zones, so the end values get as much room as the
    // others. With a track of 200 and 0 to 10, x = 100 gives 1100 / 200 = 5 and x = 199 gives 10.
    // Positions off either end are clamped on the next line.
    long long v = track > 0 ? m_nMin + x * (range + 1) / track : m_nMin;
    v = std::max<long long>(m_nMin, std::min<long long>(v, m_nMax));
    if (v == m_nValue)
        return m_nValue;
    m_nValue = static_cast<int>(v);
    PlaceThumb();
    if (m_bVisible)
        UpdateControl(1);
    // Sent after the value and the thumb are updated, and only when the value changed.
    SendMessageW(kCodeDragged, static_cast<UINT>(m_nValue), 0);
    return m_nValue;
}

CString MSlider::GetLabelText() const { return labelpaint::Compose(m_strTitle, m_nValue, L""); }

// --- pointer -----------------------------------------------------------------

// The thumb's cell is part of the render cache: a change of state rebuilds it.
int MSlider::ChangeThumbState(int state)
{
    // The same state is skipped only while the cache is valid; a stale cache is rebuilt even then.
    if (state == m_nThumbState && m_bUpdate)
        return 0;
    m_nThumbState = state;
    SetUpdate(0, 0);
    UpdateControl(0);
    return 1;
}

int MSlider::OnControlMouseMove(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    // A drag goes on when the pointer leaves the control, and the value then stops at the nearer
    // end.
    if (m_nThumbState == kThumbDragging) {
        MoveThumbPos(point);
        return 1;
    }
    // A button held without a drag must not change the hover state.
    if (m_bPressed)
        return 0;
    const bool onThumb = m_rcControl.PtInRect(point) && m_rcThumb.PtInRect(point);
    return ChangeThumbState(onThumb ? kThumbHover : kThumbNormal);
}

int MSlider::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    if (m_rcThumb.PtInRect(point)) {
        ChangeThumbState(kThumbDragging);
        MoveThumbPos(point);
    } else {
        MoveThumbPos(point); // the thumb jumps to the click
        // Tested after the jump, because MoveThumbPos has just moved m_rcThumb. The drag starts
        // only if the thumb is now under the pointer.
        if (m_rcThumb.PtInRect(point))
            ChangeThumbState(kThumbDragging);
    }
    return 1;
}

int MSlider::OnControlLButtonUp(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    ChangeThumbState(m_rcThumb.PtInRect(point) ? kThumbHover : kThumbNormal);
    // Sent on every release while enabled, even if the value did not change.
    SendMessageW(kCodeDone, 0, 0);
    return 1;
}

// Turning down lowers the value by one. The sum is 64-bit so that a step at the limits of an int
// cannot overflow. At either end nothing is sent, but the event still counts as handled.
int MSlider::OnControlScroll(int, UINT down, CPoint)
{
    if (!m_bEnabled)
        return 0;
    const long long next = down == 1 ? static_cast<long long>(m_nValue) - 1 : static_cast<long long>(m_nValue) + 1;
    const int value = static_cast<int>(std::max<long long>(m_nMin, std::min<long long>(next, m_nMax)));
    if (value != m_nValue) {
        SetProgress(value);
        SendMessageW(kCodeDone, 0, 0);
    }
    return 1;
}

// --- painting ----------------------------------------------------------------

void MSlider::RenderSlider(HDC cache, int W, int H)
{
    Gdiplus::Graphics graphics(cache);
    const int row = m_nImageHeight;
    // The lower row of the skin is the unfilled track; the filled upper row is drawn over it
    // below.
    if (m_pImage && row > 0)
        graphics.DrawImage(m_pImage, Gdiplus::Rect(kTrackLeft, kTrackTop, W - kTrackRightGap, row), 0, row,
                           m_nImageWidth, row, Gdiplus::UnitPixel);
    if (m_pThumbImage && m_nMin < m_nMax) {
        const int d = ThumbOffset(m_nValue);
        // The filled part reaches under the thumb, which is drawn later and hides its end. With an
        // offset of 60 it runs from 10 to 80, while a 36-pixel thumb covers 60 to 96.
        if (m_pImage && row > 0)
            graphics.DrawImage(m_pImage, Gdiplus::Rect(kFilledLeft, kTrackTop, d + kFilledLeft, row), 0, 0,
                               std::min(m_nImageWidth, d + kFilledLeft), row, Gdiplus::UnitPixel);
        // Hover and dragging share cell 1; only these first two cells are drawn.
        const int cell = m_nThumbState != kThumbNormal ? 1 : 0;
        graphics.DrawImage(m_pThumbImage, Gdiplus::Rect(d, 0, m_nThumbWidth, m_nThumbHeight),
                           cell * m_nThumbCellWidth, 0, m_nThumbCellWidth, m_nThumbImageHeight, Gdiplus::UnitPixel);
    }
    if (m_bShowText)
        labelpaint::DrawCentred(graphics, *this, GetLabelText(),
                                Gdiplus::RectF(0, static_cast<Gdiplus::REAL>(H - kLabelHeight),
                                               static_cast<Gdiplus::REAL>(W), kLabelHeight),
                                m_clrText, Gdiplus::TextRenderingHintClearTypeGridFit);
}

void MSlider::DrawControl(HDC& dc, CRect)
{
    DrawThroughCache(dc, [this](HDC cache, int width, int height) { RenderSlider(cache, width, height); });
}

CString MSlider::GetAccessibleValue() { return labelpaint::Compose(CString(), m_nValue, L""); }

} // namespace SarvUI
