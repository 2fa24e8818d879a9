/*
 * Shows a level as a row of blocks, one for each value from minimum to maximum, with an optional
 * label below. GetBlockRect is the shared geometry: painting and hit testing both use it, so a
 * click lands on the block that is seen. Its rectangles are relative to the control, so pointer
 * positions are converted first. A click sends a message, while SetLevelValue only repaints.
 */
#include "SarvUI/controls/range/MLevelCtrl.h"
#include "LabelPaint.h"

namespace SarvUI {

namespace {
const int kBlockGap = 5;
const Gdiplus::ARGB kBlockColor = 0xFEA0A0A0;
const Gdiplus::ARGB kFilledColor = 0xFEFFE100;
const UINT kCodePicked = 2;
} // namespace

MLevelCtrl::MLevelCtrl(MObject* parent, unsigned id, CRect rect, int visible, int enabled)
    : MControlFont(parent, id, rect, L"", visible, enabled, 1), m_nLevel(0), m_nMinLevel(0), m_nMaxLevel(15),
      m_nBlockHeight(12), m_bShowText(1)
{
}

MLevelCtrl::~MLevelCtrl() = default;

// --- levels ------------------------------------------------------------------

void MLevelCtrl::SetLevelValue(int level)
{
    level = std::max(m_nMinLevel, std::min(level, m_nMaxLevel));
    if (level == m_nLevel)
        return;
    m_nLevel = level;
    UpdateControl(1);
}

// A reversed range is ignored. The level is pulled into the new range, but no repaint is requested
// here.
void MLevelCtrl::SetRangeValue(int minimum, int maximum)
{
    if (minimum > maximum)
        return;
    m_nMinLevel = minimum;
    m_nMaxLevel = maximum;
    m_nLevel = std::max(m_nMinLevel, std::min(m_nLevel, m_nMaxLevel));
}

// Both ends count, so 0 to 15 gives 16 blocks. The 64-bit sum keeps extreme ranges from
// overflowing; a count beyond an int becomes 0, meaning no blocks.
int MLevelCtrl::GetBlockCount() const
{
    const long long count = static_cast<long long>(m_nMaxLevel) - m_nMinLevel + 1;
    return count > 0 && count <= 0x7FFFFFFF ? static_cast<int>(count) : 0;
}

// Each block is followed by a gap, the last one included: a width of 320 with 16 blocks gives (320
// - 80) / 16 = 15. Zero means the control is too narrow to draw any.
int MLevelCtrl::BlockWidth() const
{
    const int n = GetBlockCount();
    if (n <= 0)
        return 0;
    const long long width = (static_cast<long long>(m_rcControl.Width()) - static_cast<long long>(kBlockGap) * n) / n;
    return width > 0 ? static_cast<int>(width) : 0;
}

CRect MLevelCtrl::GetBlockRect(int index) const
{
    const int b = BlockWidth();
    if (index < 0 || index >= GetBlockCount() || b <= 0)
        return CRect();
    const int x = index * (b + kBlockGap);
    return CRect(x, 0, x + b, m_nBlockHeight);
}

// The level itself: with a minimum other than 0, level + minimum would name
// no block.
CString MLevelCtrl::GetLabelText() const
{
    return labelpaint::Compose(m_strTitle, m_nLevel, m_nMaxLevel == 100 ? L"%" : L"");
}

// --- pointer -----------------------------------------------------------------

int MLevelCtrl::OnControlLButtonUp(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    if (!m_rcControl.PtInRect(point))
        return 1;
    const CPoint at(point.x - m_rcControl.left, point.y - m_rcControl.top);
    const int n = GetBlockCount();
    for (int k = 0; k < n; ++k) {
        const CRect block = GetBlockRect(k);
        // The width is the same for every block, so one empty rectangle means the rest are empty
        // too.
        if (block.IsRectEmpty())
            break;
        if (!block.PtInRect(at))
            continue;
        const int level = m_nMinLevel + k;
        if (level != m_nLevel) {
            m_nLevel = level;
            SendMessageW(kCodePicked, static_cast<UINT>(level), 0);
            UpdateControl(1);
        }
        // A click in a gap matches no block and leaves the level alone.
        break;
    }
    return 1;
}

// --- painting ----------------------------------------------------------------

void MLevelCtrl::DrawControl(HDC& dc, CRect)
{
    DrawThroughCache(dc, [this](HDC cache, int width, int height) {
        Gdiplus::Graphics graphics(cache);
        Gdiplus::SolidBrush block{Gdiplus::Color(kBlockColor)};
        Gdiplus::SolidBrush filled{Gdiplus::Color(kFilledColor)};
        const int n = GetBlockCount();
        for (int k = 0; k < n; ++k) {
            const CRect r = GetBlockRect(k);
            if (r.IsRectEmpty())
                break;
            graphics.FillRectangle(&block, r.left, r.top, r.Width(), r.Height());
            // The block of the minimum is always filled: with a range of 0 to 15, level 3 fills
            // four blocks. The fill is inset by one pixel to leave a frame, hence the size check.
            if (m_nMinLevel + k <= m_nLevel && r.Width() > 2 && r.Height() > 2)
                graphics.FillRectangle(&filled, r.left + 1, 1, r.Width() - 2, r.Height() - 2);
        }
        if (m_bShowText && height > m_nBlockHeight)
            labelpaint::DrawCentred(graphics, *this, GetLabelText(),
                                    Gdiplus::RectF(0, static_cast<Gdiplus::REAL>(m_nBlockHeight),
                                                   static_cast<Gdiplus::REAL>(width),
                                                   static_cast<Gdiplus::REAL>(height - m_nBlockHeight)),
                                    m_clrText, Gdiplus::TextRenderingHintClearTypeGridFit);
    });
}

CString MLevelCtrl::GetAccessibleValue() { return labelpaint::Compose(CString(), m_nLevel, L""); }

} // namespace SarvUI
