/*
 * Implements a list box of text rows with optional icons, a data value per row and in-place
 * editing, on top of MRowList. Rows are ListBoxItem objects kept in the base's m_vecRows, and the
 * item accessors reach them under m_csRows. The mouse handlers copy m_nHoverIndex to m_nSelIndex,
 * so they depend on the hover being current, and then notify the parent. Editing runs from
 * ShowEdit, which places a window over the row, to HideEdit, which writes the text back and
 * reports a change.
 */
#include "SarvUI/controls/list/MListBox.h"
#include <algorithm>
#include <memory>
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MImageList.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {

namespace {
const INT kNoWrapTrailing = 0x1800;
const int kDragTextPadding = 10;
const int kDragMaxWidth = 300;

// COLORREF has no alpha, so that part of the colour is dropped.
COLORREF ToColorRef(const Gdiplus::Color& color)
{
    return RGB(color.GetR(), color.GetG(), color.GetB());
}
} // namespace

// One text format serves all rows: left aligned, centred vertically. It is owned here and freed in
// the destructor, and DListBox draws with it as well.
MListBox::MListBox(MObject* parent, UINT id, CRect rect, int visible)
    : MRowList(parent, id, rect, visible, 30), m_pFormat(new Gdiplus::StringFormat(0, LANG_NEUTRAL))
{
    m_pFormat->SetAlignment(Gdiplus::StringAlignmentNear);
    m_pFormat->SetLineAlignment(Gdiplus::StringAlignmentCenter);
    m_pFormat->SetFormatFlags(kNoWrapTrailing);
}

MListBox::~MListBox() { delete m_pFormat; }

// --- rows ---------------------------------------------------------------------------

int MListBox::AddString(const wchar_t* text, int image) { return InsertString(-1, text, image, 0); }

// Data and image change places on the way to InsertString, which takes the image first.
int MListBox::AddString(const wchar_t* text, long data, int image) { return InsertString(-1, text, image, data); }

// An image of -1 means no icon, and DrawRows then skips it.
int MListBox::InsertString(int index, const wchar_t* text, int image, long data)
{
    auto* item = new ListBoxItem;
    item->strText = CString(text);
    item->nImage = image;
    item->lData = data;
    return InsertRow(index, item);
}

int MListBox::SetItemData(int index, long data)
{
    ScopedLock lock(m_csRows);
    ListBoxItem* item = ItemAt(index);
    if (!item)
        return 0;
    item->lData = data;
    return 1;
}

// The lock covers the read as well as the lookup, since the pointer is good only while the row
// exists. A missing row gives 0.
long MListBox::GetItemData(int index)
{
    ScopedLock lock(m_csRows);
    ListBoxItem* item = ItemAt(index);
    return item ? item->lData : 0;
}

// Changes the stored text only and asks for no repaint, so the new text appears when the rows are
// next drawn.
int MListBox::ModifyItemString(int index, const wchar_t* text)
{
    ScopedLock lock(m_csRows);
    ListBoxItem* item = ItemAt(index);
    if (!item)
        return 0;
    item->strText = CString(text);
    return 1;
}

CString MListBox::GetItemText(int index)
{
    ScopedLock lock(m_csRows);
    ListBoxItem* item = ItemAt(index);
    return item ? item->strText : CString();
}

// Compares the whole text, not a prefix. The first of several equal rows wins; null text or no
// match gives -1.
int MListBox::FindString(const wchar_t* text)
{
    if (!text)
        return -1;
    ScopedLock lock(m_csRows);
    for (size_t i = 0; i < m_vecRows.size(); ++i)
        if (static_cast<ListBoxItem*>(m_vecRows[i])->strText == text)
            return static_cast<int>(i);
    return -1;
}

int MListBox::FindItemData(long data)
{
    ScopedLock lock(m_csRows);
    for (size_t i = 0; i < m_vecRows.size(); ++i)
        if (static_cast<ListBoxItem*>(m_vecRows[i])->lData == data)
            return static_cast<int>(i);
    return -1;
}

// Returns the row found, not a success flag, so 0 means the first row. When nothing matches it
// returns -1 and the selection stays.
int MListBox::SetCurData(long data)
{
    const int index = FindItemData(data);
    if (index != -1)
        SetCurSel(index);
    return index;
}

// --- painting ---------------------------------------------------------------------------

void MListBox::DrawRows(Gdiplus::Graphics& graphics, HDC, int first, int last, int width)
{
    Gdiplus::FontFamily* family = GetFontFamily(m_strFont);
    // Stays null when the font family is not available; the rows then still get their fill and
    // icons.
    std::unique_ptr<Gdiplus::Font> font;
    if (family)
        font.reset(new Gdiplus::Font(family, static_cast<Gdiplus::REAL>(m_nFontWidth), m_nFontStyle,
                                     Gdiplus::UnitPixel));
    CSize icon = m_pImageList ? m_pImageList->GetIconSize() : CSize(0, 0);
    // Worked out once for a row at top 0 and shifted down for each row. A column of 30 and an icon
    // of 16 give a box from 7 to 23 across.
    const CRect iconBox((m_nIconColumn - icon.cx) / 2, (m_nItemHeight - icon.cy) / 2,
                        (m_nIconColumn - icon.cx) / 2 + icon.cx, (m_nItemHeight - icon.cy) / 2 + icon.cy);
    // Without an image list the text starts at the left edge and no column is kept free.
    const int textLeft = m_pImageList ? m_nIconColumn : 0;
    for (int i = first; i <= last; ++i) {
        auto* item = static_cast<ListBoxItem*>(m_vecRows[static_cast<size_t>(i)]);
        const CRect row = item->rcItem;
        CRect iconRect = iconBox;
        iconRect.OffsetRect(0, row.top);
        // The edit window covers the text of this row, so only the second frame of the skin image
        // and the icon are painted.
        if (m_bShowEdit && i == m_nEditIndex) {
            if (m_pImage && m_nImageWidth > 0)
                MRender::DrawImageFrame(graphics, m_pImage, row, m_nImageWidth, 0, m_nImageWidth, m_nImageHeight, 6);
            if (m_pImageList && item->nImage != -1)
                m_pImageList->DrawItemIcon(graphics, iconRect, item->nImage);
            continue;
        }
        const bool hovered = i == m_nHoverIndex;
        const bool selected = i == m_nSelIndex;
        if (hovered || selected) {
            Gdiplus::SolidBrush fill{Gdiplus::Color(hovered ? m_clrHover : m_clrSelect)};
            graphics.FillRectangle(&fill, row.left, row.top, row.Width(), row.Height());
        }
        if (m_pImageList && item->nImage != -1)
            m_pImageList->DrawItemIcon(graphics, iconRect, item->nImage);
        // Hovered and selected rows differ in fill but share the highlight text brush.
        Gdiplus::Brush* brush = hovered || selected ? static_cast<Gdiplus::Brush*>(m_pHighlightBrush)
                                                    : static_cast<Gdiplus::Brush*>(m_pTextBrush);
        if (font && brush && !item->strText.IsEmpty())
            graphics.DrawString(item->strText.GetString(), -1, font.get(),
                                Gdiplus::RectF(static_cast<Gdiplus::REAL>(textLeft),
                                               static_cast<Gdiplus::REAL>(row.top),
                                               static_cast<Gdiplus::REAL>(width - textLeft),
                                               static_cast<Gdiplus::REAL>(m_nItemHeight)),
                                m_pFormat, brush);
    }
}

// --- input ---------------------------------------------------------------------------

int MListBox::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 1;
    if (m_rcControl.PtInRect(point)) {
        // Also taken when it is -1: pressing on empty space clears the selection and still sends
        // code 1.
        m_nSelIndex = m_nHoverIndex;
        SendMessageW(1, static_cast<UINT>(m_nSelIndex), 0);
        // Must follow the new selection, which HideEdit compares with the edited row to decide
        // whether the editor stays open.
        HideEdit(0);
        Repaint();
    }
    return 1;
}

int MListBox::OnControlLButtonUp(UINT, CPoint) { return 0; }

int MListBox::OnControlLButtonDblClk(UINT, CPoint point)
{
    if (!m_bEnabled || !m_rcControl.PtInRect(point))
        return 0;
    // The hover index alone is not enough; the point has to lie in that row before editing starts.
    // Code 3 is sent either way, with whatever row is selected.
    if (m_nHoverIndex != -1 && GetRowHostRect(m_nHoverIndex).PtInRect(point)) {
        m_nSelIndex = m_nHoverIndex;
        ShowEdit();
        Repaint();
    }
    SendMessageW(3, static_cast<UINT>(m_nSelIndex), 0);
    return 1;
}

int MListBox::OnControlRButtonUp(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    const int old = m_nSelIndex;
    m_nSelIndex = m_nHoverIndex;
    // A right click on empty space clears the selection without code 5, which here always carries
    // a real row.
    if (m_rcControl.PtInRect(point) && m_nHoverIndex != -1)
        SendMessageW(5, static_cast<UINT>(m_nHoverIndex), 0);
    if (old != m_nSelIndex)
        Repaint();
    return 1;
}

// Copies the hovered row out of the list's memory bitmap as a picture for dragging, and selects
// that row. The caller receives the bitmap handle and has to delete it. Null means there is no
// row, nothing painted yet or a GDI failure.
HBITMAP MListBox::GetControlDropBitmap()
{
    if (!m_bEnabled || m_nHoverIndex == -1 || !m_hMemDC)
        return nullptr;
    m_nSelIndex = m_nHoverIndex;
    CRect row;
    CString text;
    {
        // Rectangle and text are copied so that measuring and drawing can run without the lock.
        ScopedLock lock(m_csRows);
        ListBoxItem* item = ItemAt(m_nHoverIndex);
        if (!item)
            return nullptr;
        row = item->rcItem;
        text = item->strText;
    }
    int textWidth = 0;
    if (Gdiplus::FontFamily* family = GetFontFamily(m_strFont)) {
        Gdiplus::Font font(family, static_cast<Gdiplus::REAL>(m_nFontWidth + 2), m_nFontStyle, Gdiplus::UnitPixel);
        if (font.GetLastStatus() == Gdiplus::Ok)
            textWidth = MRender::GetTextBounds(font, text).Width;
    }
    // A column of 30 and a text of 80 give 30 + 80 + 10 = 120 pixels; a text of 400 would give 440
    // and is cut to 300.
    const int width = std::min(m_nIconColumn + textWidth + kDragTextPadding, kDragMaxWidth);
    if (row.IsRectEmpty() || width <= 0)
        return nullptr;
    // Made to match m_hMemDC and not the new DC, because a fresh memory DC holds a monochrome
    // bitmap and the copy would lose its colours.
    HBITMAP bitmap = ::CreateCompatibleBitmap(m_hMemDC, width, row.Height());
    HDC dc = ::CreateCompatibleDC(m_hMemDC);
    // Either call can fail alone, so whichever object was created is released.
    if (!bitmap || !dc) {
        if (bitmap)
            ::DeleteObject(bitmap);
        if (dc)
            ::DeleteDC(dc);
        return nullptr;
    }
    // The old bitmap has to be selected back before the DC is deleted, so that the returned one is
    // free for the caller to use.
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    ::BitBlt(dc, 0, 0, width, row.Height(), m_hMemDC, row.left, row.top, SRCCOPY);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return bitmap;
}

// --- in-place editing ---------------------------------------------------------------------

CRect MListBox::EditRect()
{
    // Without an edited row, or when the row has no rectangle, the result is empty.
    if (m_nEditIndex == -1)
        return CRect();
    CRect rect = GetRowHostRect(m_nEditIndex);
    if (rect.IsRectEmpty())
        return CRect();
    const int rowTop = rect.top, rowHeight = rect.Height();
    const int f = m_nFontWidth;
    int top, height;
    // Centres the editor by font size. In a row of 30, size 8 gives height 12 at offset 9, size 14
    // gives height 20 at 5 - 1 = 4, and size 12 gives height 18 at 6.
    if (f == 8) {
        top = rowTop + (rowHeight - 8 - 4) / 2;
        height = 12;
    } else if (f == 14) {
        top = rowTop + (rowHeight - 14 - 6) / 2 - 1;
        height = 20;
    } else {
        top = rowTop + (rowHeight - f - 6) / 2;
        height = f + 6;
    }
    rect.left += 3;
    rect.right -= 1;
    // Follows DrawRows, where the text also starts after the icon column when there is an image
    // list.
    if (m_pImageList)
        rect.left += m_nIconColumn;
    rect.top = top;
    rect.bottom = top + height;
    return rect;
}

EditOverlayStyle MListBox::EditStyle()
{
    EditOverlayStyle style;
    style.background = 0x00F8F8F7;
    style.text = ToColorRef(m_clrText);
    return style;
}

void MListBox::ShowEdit()
{
    if (!m_bShowEdit || !m_bEnabled || m_nSelIndex == -1)
        return;
    const CString text = GetItemText(m_nSelIndex);
    // Has to be set before EditRect, which works out the rectangle from it.
    m_nEditIndex = m_nSelIndex;
    const CRect rect = EditRect();
    const EditOverlayStyle style = EditStyle();
    if (!PlaceOverlay(rect, style, OverlayFont()))
        return;
    // m_pEdit is used without a check, so this relies on PlaceOverlay having succeeded.
    m_pEdit->SetColors(style.text, style.background);
    OpenOverlay(text.GetString());
}

// Ends editing and stores the text. Without force the editor stays while its row is still
// selected: editing row 2 with row 2 selected does nothing, but once row 5 is selected the text of
// row 2 is stored and the editor closes.
void MListBox::HideEdit(int force)
{
    if (!m_bShowEdit)
        return;
    if (!force && m_nEditIndex == m_nSelIndex)
        return;
    m_bFocused = 0;
    // The index is saved and cleared before Close, so a nested call while closing finds no row to
    // write back.
    const int edited = m_nEditIndex;
    m_nEditIndex = -1;
    if (!m_pEdit)
        return;
    // Only a visible editor is written back; text left in a hidden one is ignored.
    if (edited != -1 && m_pEdit->IsWindowVisible()) {
        const CString text = m_pEdit->GetText();
        bool changed = false;
        {
            ScopedLock lock(m_csRows);
            ListBoxItem* item = ItemAt(edited);
            // The row may be gone by now, and unchanged text must not cause a message.
            if (item && !(item->strText == text)) {
                item->strText = text;
                changed = true;
            }
        }
        m_pEdit->Close();
        // Code 29 carries the row in the last argument, unlike the click codes, which pass it in
        // the second.
        if (changed) {
            Repaint();
            SendMessageW(29, 0, edited); // last: the parent may destroy the list in its answer
        }
    } else {
        m_pEdit->Close();
    }
}

} // namespace SarvUI
