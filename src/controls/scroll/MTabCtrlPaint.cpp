// Painting of the tab strips and of the slide between two pages.
#include <algorithm>
#include <climits>
#include <initializer_list>
#include "SarvUI/controls/scroll/MTabCtrl.h"
#include "SarvUI/render/MRender.h"
#include "render/GdiHolders.h"

namespace SarvUI {

namespace {

const int kRowBands = 3;         // normal, highlighted, normal; then a copy of the three
const int kRowCellTop = 10;      // cells sit this far below the band's top padding
const int kColumnLooks = 4;      // one column of the cache per cell
const float kColumnFontSize = 13.0f;
const int kColumnTextHeight = 20;
// Text beside the icon: the icon's margin from the tab's left edge and the
// gap between icon and text.
const int kBesideIconMargin = 12;
const int kBesideTextGap = 8;
const Gdiplus::ARGB kColumnText = 0xFFFFFFFF;
const Gdiplus::ARGB kColumnTextHighlight = 0xFFFF0000;

// Cells lie side by side in the image, so with 32-pixel cells, cell 2 starts at x = 64. Source and
// target have the same size, so nothing is scaled. The image pointer is not tested here; callers
// do that first.
void DrawCell(Gdiplus::Graphics& graphics, const TabItemInfo& item, int cell, int x, int y)
{
    graphics.DrawImage(item.image, Gdiplus::Rect(x, y, item.cellWidth, item.imageHeight), cell * item.cellWidth, 0,
                       item.cellWidth, item.imageHeight, Gdiplus::UnitPixel);
}

// Copies the part of the cache at (sx, sy) that lies under a tab's rectangle.
void CopyTab(HDC dest, const CRect& tab, HDC cache, int sx, int sy, int cacheWidth, int cacheHeight)
{
    // A tab reaching past the cache is cut at its edge: with a cache 600 wide and sx = 580, a
    // 40-pixel tab copies 20 pixels. A negative offset skips the copy altogether.
    const int width = std::min(tab.Width(), cacheWidth - sx);
    const int height = std::min(tab.Height(), cacheHeight - sy);
    if (width > 0 && height > 0 && sx >= 0 && sy >= 0)
        MRender::BitBlt(dest, tab.left, tab.top, width, height, cache, sx, sy);
}

// An off-screen surface in window coordinates, covering (0, 0) to
// (width, height), that starts as a copy of the window's pixels in `area`.
class PageSurface {
public:
    // The bitmap is created from the given dc, not from the new memory DC, because a fresh memory
    // DC holds a monochrome bitmap and would yield another one.
    PageSurface(HDC dc, int width, int height, const CRect& area)
        : m_dc(::CreateCompatibleDC(dc)), m_bitmap(::CreateCompatibleBitmap(dc, width, height)),
          m_select(m_dc.get(), m_bitmap.get())
    {
        if (ok())
            MRender::BitBlt(m_dc.get(), area.left, area.top, area.Width(), area.Height(), dc, area.left, area.top);
    }
    // False when either GDI object could not be created; test it before drawing on dc().
    bool ok() const { return m_dc.get() && m_bitmap.get(); }
    HDC dc() const { return m_dc.get(); }

private:
    // Declaration order matters: the selection needs the DC and the bitmap to exist, and reverse
    // destruction ends it before either of them goes.
    render::MemoryDC m_dc;
    render::GdiObject m_bitmap;
    render::Selection m_select;
};

} // namespace

// The paint rectangle is ignored, so the strip is repainted whole. Any other m_nType draws
// nothing.
void MTabCtrl::DrawControl(HDC& dc, CRect)
{
    if (m_nType == TAB_TYPE_HORIZONTAL)
        DrawControlHorizontal(dc);
    else if (m_nType == TAB_TYPE_VERTICAL)
        DrawControlVertical(dc);
}

// Cache of 6 bands of the tab height: bands 0 and 2 show cell 0 of every
// tab, band 1 cell 1; bands 3 to 5 repeat them.
void MTabCtrl::DrawControlHorizontal(HDC& dc)
{
    const int width = m_rcControl.Width();
    const int band = m_nTabHeight;
    // The last test keeps the cache height, six times the band, from overflowing int.
    if (width <= 0 || band <= 0 || band > INT_MAX / (2 * kRowBands))
        return;
    const int cacheHeight = 2 * kRowBands * band;
    // Zero marks the cache as stale. While it is nonzero, painting only copies from the existing
    // cache.
    if (!m_bUpdate) {
        UpdateMemDC(dc, width, cacheHeight);
        if (!m_hMemDC)
            return;
        // Each band starts with the pixels already under the strip, so transparent parts of the
        // cells show that background.
        for (int b = 0; b < kRowBands; ++b)
            MRender::BitBlt(m_hMemDC, 0, b * band, width, band, dc, m_rcControl.left, m_rcControl.top);
        Gdiplus::Graphics graphics(m_hMemDC);
        for (int b = 0; b < kRowBands; ++b) {
            // The running x has to agree with the tabs' rectangles, since CopyTab later reads each
            // tab at tab.left - m_rcControl.left.
            int x = m_nLeftPadding;
            for (TabItemInfo* item : m_vecItems) {
                if (!item->visible)
                    continue;
                if (item->image) {
                    // An image with a single cell falls back to cell 0, so its tab looks the same
                    // when highlighted.
                    const int cell = b == 1 && item->cellCount > 1 ? 1 : 0;
                    DrawCell(graphics, *item, cell, x + (item->rect.Width() - item->cellWidth) / 2,
                             b * band + m_nTopPadding + kRowCellTop);
                }
                // Tabs without an image still take up their width; hidden ones were skipped above
                // and take none.
                x += item->rect.Width();
            }
        }
        // Source and target are the same DC, but the upper and lower three bands do not overlap.
        MRender::BitBlt(m_hMemDC, 0, kRowBands * band, width, kRowBands * band, m_hMemDC, 0, 0);
    }
    if (!m_hMemDC)
        return;
    // Band 0 gives the whole strip its normal look; the hovered and selected tabs are then copied
    // over it from band 1.
    MRender::BitBlt(dc, m_rcControl.left, m_rcControl.top, width, band, m_hMemDC, 0, 0);
    for (int index : {m_nHover, m_nSelected}) {
        if (!IsValidIndex(index))
            continue;
        const CRect& tab = m_vecItems[index]->rect;
        // With a band of 60, a tab at the control's top reads from row 60, the start of band 1.
        CopyTab(dc, tab, m_hMemDC, tab.left - m_rcControl.left, band + tab.top - m_rcControl.top, width,
                cacheHeight);
    }
}

// Cache of four columns of the tab width: column c shows cell c of every tab
// with its text under it, white in column 0 and red in the others.
void MTabCtrl::DrawControlVertical(HDC& dc)
{
    const int column = m_nVerticalTabWidth;
    const int height = m_rcControl.Height();
    if (column <= 0 || height <= 0 || column > INT_MAX / kColumnLooks)
        return;
    const int cacheWidth = kColumnLooks * column;
    if (!m_bUpdate) {
        UpdateMemDC(dc, cacheWidth, height);
        if (!m_hMemDC)
            return;
        for (int c = 0; c < kColumnLooks; ++c)
            MRender::BitBlt(m_hMemDC, c * column, 0, column, height, dc, m_rcControl.left, m_rcControl.top);
        Gdiplus::Graphics graphics(m_hMemDC);
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
        Gdiplus::FontFamily* family = GetFontFamily(m_strFont);
        Gdiplus::Font font(family, kColumnFontSize, m_nFontStyle, Gdiplus::UnitPixel);
        // Without a usable font the icons are still drawn and only the text is left out.
        const bool hasFont = family && font.GetLastStatus() == Gdiplus::Ok;
        Gdiplus::StringFormat format;
        format.SetAlignment(Gdiplus::StringAlignmentCenter);
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        // Trailing spaces count towards the width, so they shift centred text.
        format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
        Gdiplus::StringFormat beside;
        beside.SetAlignment(Gdiplus::StringAlignmentNear);
        beside.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        beside.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap);
        beside.SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
        Gdiplus::SolidBrush normal{Gdiplus::Color(kColumnText)};
        Gdiplus::SolidBrush highlight{Gdiplus::Color(kColumnTextHighlight)};
        for (int c = 0; c < kColumnLooks; ++c) {
            for (TabItemInfo* item : m_vecItems) {
                // A tab without an image gets no text either in this layout.
                if (!item->visible || !item->image)
                    continue;
                const int top = item->rect.top - m_rcControl.top;
                const int tabHeight = item->rect.Height();
                if (m_bTextBeside) {
                    // For column 1 of width 150, no left padding and a 24-pixel cell, the icon
                    // starts at 162 and the text at 194. The text box is then 106 wide and ends at
                    // 300, so a long caption is shortened with an ellipsis before it reaches the
                    // next column.
                    const int iconLeft = c * column + m_nLeftPadding + kBesideIconMargin;
                    // Columns beyond the image's last cell show the text alone.
                    if (c < item->cellCount)
                        DrawCell(graphics, *item, c, iconLeft, top + (tabHeight - item->imageHeight) / 2);
                    if (item->text.IsEmpty() || !hasFont)
                        continue;
                    const float textLeft = static_cast<float>(iconLeft + item->cellWidth + kBesideTextGap);
                    const Gdiplus::RectF box(textLeft, static_cast<float>(top),
                                             static_cast<float>((c + 1) * column) - textLeft,
                                             static_cast<float>(tabHeight));
                    graphics.DrawString(item->text.GetString(), item->text.GetLength(), &font, box, &beside,
                                        c == 0 ? &normal : &highlight);
                    continue;
                }
                // The icon is centred in the column and raised to leave room for the text. In an
                // 80-pixel tab a 32-pixel icon starts at (80 - 32 - 25) / 2 = 11 and ends at 43;
                // the text box below starts at 14 + 32 + 3 = 49 and ends at 69.
                if (c < item->cellCount)
                    DrawCell(graphics, *item, c, c * column + m_nLeftPadding + (column - item->cellWidth) / 2,
                             top + (tabHeight - item->imageHeight - 25) / 2);
                if (item->text.IsEmpty() || !hasFont)
                    continue;
                const Gdiplus::RectF box(static_cast<float>(c * column + m_nLeftPadding),
                                         static_cast<float>(top + (tabHeight - item->imageHeight - 20) / 2 +
                                                            item->imageHeight + 3),
                                         static_cast<float>(column), static_cast<float>(kColumnTextHeight));
                graphics.DrawString(item->text.GetString(), item->text.GetLength(), &font, box, &format,
                                    c == 0 ? &normal : &highlight);
            }
        }
    }
    if (!m_hMemDC)
        return;
    MRender::BitBlt(dc, m_rcControl.left, m_rcControl.top, column, height, m_hMemDC, 0, 0);
    // Hover reads column 1 and selection column 2. The selected tab is copied last, so its look
    // wins when it is also hovered.
    const int looks[2][2] = {{m_nHover, 1}, {m_nSelected, 2}};
    for (const auto& look : looks) {
        if (!IsValidIndex(look[0]))
            continue;
        const CRect& tab = m_vecItems[look[0]]->rect;
        CopyTab(dc, tab, m_hMemDC, look[1] * column + tab.left - m_rcControl.left, tab.top - m_rcControl.top,
                cacheWidth, height);
    }
}

int MTabCtrl::DrawSubControls(HDC& dc, CRect paint)
{
    // While m_bRun is set, the slide replaces the normal painting of the child controls.
    if (!m_bRun)
        return MControl::DrawSubControls(dc, paint);
    DrawSlide(dc, paint);
    return 1;
}

// The previous page moves out and the new one in, by the slide offset:
// towards the left (or top) when moving to a later tab, the other way for an
// earlier one.
void MTabCtrl::DrawSlide(HDC& dc, CRect paint)
{
    if (!IsValidIndex(m_nPrevious) || !IsValidIndex(m_nSelected))
        return;
    MControl* oldPage = m_vecItems[m_nPrevious]->page;
    MControl* newPage = m_vecItems[m_nSelected]->page;
    const bool alongX = m_nType == TAB_TYPE_HORIZONTAL;
    // A slide needs both pages and a known direction; otherwise the children are painted the
    // ordinary way.
    if (!oldPage || !newPage || (!alongX && m_nType != TAB_TYPE_VERTICAL)) {
        MControl::DrawSubControls(dc, paint);
        return;
    }
    // From the page's top (left) to the control's bottom (right).
    CRect area = m_rcControl;
    // The page's edge is clamped into the control. A page starting beyond the far edge leaves an
    // empty area, and the test below ends the painting.
    if (alongX)
        area.top = std::max(area.top, std::min(area.bottom, newPage->GetRect().top));
    else
        area.left = std::max(area.left, std::min(area.right, newPage->GetRect().left));
    if (area.IsRectEmpty() || area.right <= 0 || area.bottom <= 0)
        return;

    // Both surfaces are filled before either page draws, so they start from the same background.
    // As they use window coordinates, the pages can draw at their usual positions.
    PageSurface before(dc, area.right, area.bottom, area);
    PageSurface after(dc, area.right, area.bottom, area);
    if (!before.ok() || !after.ok())
        return;
    HDC beforeDC = before.dc();
    HDC afterDC = after.dc();
    // The old page is visible only for the length of its own draw, while the new page stays
    // visible afterwards.
    oldPage->SetControlVisible(1);
    oldPage->Draw(beforeDC, area);
    oldPage->SetControlVisible(0);
    newPage->SetControlVisible(1);
    newPage->Draw(afterDC, area);

    const int extent = alongX ? area.Width() : area.Height();
    const int offset = alongX ? m_nSlideX : m_nSlideY;
    // The sign of the offset gives the direction and its size the distance, capped so that the
    // pages never move further than the area's extent.
    const int shift = std::min(extent, offset < 0 ? -offset : offset);
    // Copies a band of `length` pixels along the slide axis.
    auto band = [&](HDC src, int destStart, int srcStart, int length) {
        // At either end of the slide one of the two bands has no length.
        if (length <= 0)
            return;
        if (alongX)
            MRender::BitBlt(dc, destStart, area.top, length, area.Height(), src, srcStart, area.top);
        else
            MRender::BitBlt(dc, area.left, destStart, area.Width(), length, src, area.left, srcStart);
    };
    const int start = alongX ? area.left : area.top;
    // Take extent 400 and start 0. At offset -100 the old page's pixels 0-299 land at 100-399 and
    // the new page's 300-399 at 0-99. At offset 100 the old page's 100-399 land at 0-299 and the
    // new page's 0-99 at 300-399. Offset 0 shows the old page alone.
    if (offset <= 0) {
        band(beforeDC, start + shift, start, extent - shift);
        band(afterDC, start, start + extent - shift, shift);
    } else {
        band(beforeDC, start, start + shift, extent - shift);
        band(afterDC, start + extent - shift, start, shift);
    }
}

} // namespace SarvUI
