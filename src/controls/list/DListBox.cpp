/*
 * Draws and handles a list box whose rows share one icon strip and whose in-place editor gets a
 * frame image of its own. Rows, brushes and the editor itself come from MListBox. DrawRows paints
 * the given range of rows, the mouse handlers turn the hovered row into the selected one and tell
 * the parent, and EditRect and EditStyle place and colour the editor. Both image setters load the
 * new picture before dropping the old one, so a failed load changes nothing.
 */
#include "SarvUI/controls/list/DListBox.h"
#include <memory>
#include "SarvUI/render/MRender.h"
#include "SarvUI/runtime/Manager.h"

namespace SarvUI {

namespace {
Gdiplus::Image* LoadSkinImage(const wchar_t* path)
{
    // A null path and an empty one both mean no image, which callers handle like a failed load.
    if (!path || !*path)
        return nullptr;
    return MRender::LoadImageFromFile(Manager::GetSkinPath(path));
}

COLORREF ToColorRef(const Gdiplus::Color& color) { return RGB(color.GetR(), color.GetG(), color.GetB()); }
} // namespace

DListBox::DListBox(MObject* parent, UINT id, CRect rect, int visible)
    : MListBox(parent, id, rect, visible), m_pRowIcon(nullptr), m_pEditImage(nullptr), m_nEditImageWidth(0),
      m_nEditImageHeight(0)
{
    m_nItemHeight = 32;
}

DListBox::~DListBox()
{
    delete m_pRowIcon;
    delete m_pEditImage;
}

// The picture holds states frames of equal width side by side: 96 pixels with 3 states gives
// frames 32 wide. Returns 0 and keeps the current image when states is below 1, the load fails or
// a frame would be narrower than one pixel.
int DListBox::SetImage(const wchar_t* path, int states)
{
    if (states < 1)
        return 0;
    Gdiplus::Image* image = LoadSkinImage(path);
    if (!image)
        return 0;
    const int width = static_cast<int>(image->GetWidth()) / states;
    // Integer division gives 0 when there are fewer pixels than states, such as 2 pixels for 3
    // states. Nothing else holds the new image yet, so it is freed here.
    if (width < 1) {
        delete image;
        return 0;
    }
    // m_pImage is set to the same object as m_pRowIcon, so the two have to be replaced together.
    delete m_pRowIcon;
    m_pRowIcon = image;
    m_pImage = image;
    m_nImageWidth = width;
    m_nImageHeight = static_cast<int>(image->GetHeight());
    m_nImageCount = states;
    m_strImagePath = CString(path);
    Repaint();
    return 1;
}

// The second argument is ignored and the strip is cut into four frames: 80 pixels gives 20 each,
// and DrawRows uses the second, starting at x 20.
int DListBox::SetEditImage(const wchar_t* path, int)
{
    Gdiplus::Image* image = LoadSkinImage(path);
    if (!image)
        return 0;
    delete m_pEditImage;
    m_pEditImage = image;
    m_nEditImageWidth = static_cast<int>(image->GetWidth()) / 4;
    m_nEditImageHeight = static_cast<int>(image->GetHeight());
    Repaint();
    return 1;
}

// Gives 0 when no row is found at the selected index, which looks the same as a row whose data is
// 0.
long DListBox::GetCurData() { return GetItemData(m_nSelIndex); }

int DListBox::PtInRect(CPoint point) { return m_bVisible && m_rcControl.PtInRect(point) ? 1 : 0; }

// --- painting -----------------------------------------------------------------------------

void DListBox::DrawRows(Gdiplus::Graphics& graphics, HDC, int first, int last, int width)
{
    // Rows are indexed below without a range check, so negative bounds stop here and the caller
    // must keep last under the row count.
    if (first < 0 || last < 0)
        return;
    Gdiplus::FontFamily* family = GetFontFamily(m_strFont);
    std::unique_ptr<Gdiplus::Font> font;
    if (family)
        font.reset(new Gdiplus::Font(family, static_cast<Gdiplus::REAL>(m_nFontWidth), m_nFontStyle,
                                     Gdiplus::UnitPixel));
    // Centres a frame in the icon column and row: a column of 32 and a frame of 20 give a left
    // edge of 6. Only row.top differs from row to row.
    const int iconLeft = (m_nIconColumn - m_nImageWidth) / 2;
    const int iconTop = (m_nItemHeight - m_nImageHeight) / 2;
    for (int i = first; i <= last; ++i) {
        auto* item = static_cast<ListBoxItem*>(m_vecRows[static_cast<size_t>(i)]);
        const CRect row = item->rcItem;
        // Frame 1 marks the selected row, but a strip with a single frame has to stay on frame 0.
        const int iconState = i == m_nSelIndex && m_nImageCount > 1 ? 1 : 0;
        auto drawIcon = [&]() {
            if (m_pRowIcon && m_nImageWidth > 0)
                graphics.DrawImage(m_pRowIcon, Gdiplus::Rect(iconLeft, row.top + iconTop, m_nImageWidth, m_nImageHeight),
                                   iconState * m_nImageWidth, 0, m_nImageWidth, m_nImageHeight, Gdiplus::UnitPixel);
        };
        // The edit window shows the text of this row, so only the icon and the editor frame are
        // painted, without fill or string.
        if (m_bShowEdit && i == m_nEditIndex) {
            drawIcon();
            if (m_pEditImage && m_nEditImageWidth > 0)
                MRender::DrawImageFrame(graphics, m_pEditImage,
                                        CRect(m_nIconColumn - 3, row.top, row.right - 6, row.bottom),
                                        m_nEditImageWidth, 0, m_nEditImageWidth, m_nEditImageHeight, 6);
            continue;
        }
        const bool hovered = i == m_nHoverIndex;
        if (hovered || i == m_nSelIndex) {
            // Hover wins over selection when a row is both.
            Gdiplus::SolidBrush fill{Gdiplus::Color(hovered ? m_clrHover : m_clrSelect)};
            graphics.FillRectangle(&fill, 1, row.top, width - 1, m_nItemHeight);
        }
        drawIcon();
        if (font && m_pTextBrush && !item->strText.IsEmpty())
            graphics.DrawString(item->strText.GetString(), -1, font.get(),
                                Gdiplus::RectF(static_cast<Gdiplus::REAL>(m_nIconColumn),
                                               static_cast<Gdiplus::REAL>(row.top),
                                               static_cast<Gdiplus::REAL>(width - m_nIconColumn),
                                               static_cast<Gdiplus::REAL>(m_nItemHeight)),
                                m_pFormat, m_pTextBrush);
    }
}

// --- input ------------------------------------------------------------------------------------

int DListBox::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled || !m_rcControl.PtInRect(point))
        return 1;
    // A press below the last row has no hovered row and leaves the selection as it was.
    if (m_nHoverIndex != -1) {
        m_nSelIndex = m_nHoverIndex;
        SendMessageW(1, static_cast<UINT>(m_nHoverIndex), 0);
        // The selection has already moved, so this closes the editor only when the press hit a row
        // other than the edited one.
        HideEdit(0);
    }
    Repaint();
    return 1;
}

int DListBox::OnControlLButtonUp(UINT, CPoint point)
{
    if (m_bEnabled && m_rcControl.PtInRect(point) && m_nHoverIndex != -1) {
        m_nSelIndex = m_nHoverIndex;
        SendMessageW(2, static_cast<UINT>(m_nHoverIndex), 0);
    }
    return 0;
}

int DListBox::OnControlLButtonDblClk(UINT, CPoint) { return 0; }

int DListBox::OnControlRButtonUp(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    const int old = m_nSelIndex;
    // Taken over even when it is -1, so a right click on empty space clears the selection. The
    // parent still gets code 5, with -1 cast to UINT as the index.
    m_nSelIndex = m_nHoverIndex;
    if (m_rcControl.PtInRect(point))
        SendMessageW(5, static_cast<UINT>(m_nSelIndex), 0);
    if (old != m_nSelIndex)
        Repaint();
    return 1;
}

// --- editor -----------------------------------------------------------------------------------

CRect DListBox::EditRect()
{
    if (m_nEditIndex == -1)
        return CRect();
    CRect rect = GetRowHostRect(m_nEditIndex);
    if (rect.IsRectEmpty())
        return CRect();
    const int rowTop = rect.top, rowHeight = rect.Height();
    const int f = m_nFontWidth;
    int height, top;
    // The height depends on the font size, and the box is centred in the row. In a row of 32, size
    // 12 takes the default: height 18, 7 below the row top. Size 14 gives height 20 and an offset
    // of 6 - 1 = 5.
    switch (f) {
    case 8: height = 12; top = rowTop + (rowHeight - 12) / 2; break;
    case 14: height = 20; top = rowTop + (rowHeight - 20) / 2 - 1; break;
    case 16: height = 24; top = rowTop + (rowHeight - 24) / 2 - 1; break;
    default: height = f + 6; top = rowTop + (rowHeight - f - 6) / 2; break;
    }
    rect.left += m_nIconColumn;
    rect.right -= 10;
    // With an image list the left edge moves in by a second icon column, so a column of 32 puts it
    // at 64 from the row's left.
    if (m_pImageList)
        rect.left += m_nIconColumn;
    rect.top = top;
    rect.bottom = top + height;
    return rect;
}

EditOverlayStyle DListBox::EditStyle()
{
    EditOverlayStyle style;
    style.background = 0x00351806;
    style.text = ToColorRef(m_clrText);
    return style;
}

} // namespace SarvUI
