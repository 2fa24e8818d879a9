/*
 * Narrows MRichEdit to a single line centred vertically in the control. SetControlRect works out
 * the padding that the text layout and the hint both use, while the base class runs the painting
 * and DrawCellContent supplies the frame and hint of a cell.
 */
#include "SarvUI/controls/edit/MEditEx.h"
#include <algorithm>
#include "CTxtWinHost.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {

namespace {
const DWORD kSingleLineStyle = WS_HSCROLL | ES_AUTOHSCROLL; // 0x00100080
const int kLineHeight = 16;
const int kHintDrop = 2;
} // namespace

MEditEx::MEditEx(MObject* parent, UINT id, CRect rect, const wchar_t* hint, int visible, int enabled)
    : MRichEdit(parent, id, rect, hint, visible, enabled)
{
    m_dwStyle = kSingleLineStyle;
}

MEditEx::~MEditEx() = default;

void MEditEx::SetControlRect(CRect rect)
{
    m_rcControl = rect;
    // Without a text host only the rectangle is stored; the padding stays as it was.
    if (!m_pTextHost)
        return;
    // One 16-pixel line in the middle.
    const int vertical = std::max(0, rect.Height() / 2 - kLineHeight / 2);
    // A height of 30 gives 7 above and below, leaving 16; below 16 the padding is 0.
    m_rcPadding.top = vertical;
    m_rcPadding.bottom = vertical;
    CRect text(rect.left + m_rcPadding.left, rect.top + m_rcPadding.top, rect.right - m_rcPadding.right,
               rect.bottom - m_rcPadding.bottom);
    LayoutTextArea(text, 0);
}

void MEditEx::DrawCellContent(Gdiplus::Graphics& graphics, const CRect& cell, int index)
{
    if (m_pImage && m_nImageWidth > 0 && m_nImageHeight > 0) {
        // Cells beyond the last image reuse it: with 2 images, index 3 takes image 1.
        const int source = std::min(index, std::max(m_nImageCount, 1) - 1);
        MRender::DrawImageFrame(graphics, m_pImage, cell, source * m_nImageWidth, 0, m_nImageWidth, m_nImageHeight,
                                4);
    }
    if (ShowsHint()) {
        CRect box(cell.left + m_rcPadding.left, cell.top + m_rcPadding.top + kHintDrop,
                  cell.right - m_rcPadding.right, cell.bottom - m_rcPadding.bottom + kHintDrop);
        DrawHint(graphics, box, static_cast<float>(m_nFontWidth), true);
    }
}

void MEditEx::DrawControl(HDC& dc, CRect paint) { MRichEdit::DrawControl(dc, paint); }

} // namespace SarvUI
