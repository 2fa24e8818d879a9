/*
 * Draws a list of text rows and reports the row picked with the mouse. MRowList supplies the row
 * storage, the hover index and the brushes; this class adds a pressed index on top. A button press
 * copies the hover index into the pressed index, and the release sends that index on. DrawRows
 * colours rows from the same two indexes, so changes to the pressed row are followed by a repaint.
 */
#include "SarvUI/controls/list/CComboBoxList.h"
#include <climits>
#include <memory>
#include "SarvUI/controls/scroll/CScrollVertical.h"

namespace SarvUI {

namespace {
const INT kNoWrapTrailing = 0x1800;
const int kScrollWidth = 7;
const UINT kPicked = 2;
const long kPickedTag = 19;
} // namespace

// A pressed index of -1 means that no row is pressed. The format object is allocated here and
// freed in the destructor.
CComboBoxList::CComboBoxList(MObject* parent, UINT id, CRect rect, int visible, int)
    : MRowList(parent, id, rect, visible, 30), m_nPressedIndex(-1),
      m_pFormat(new Gdiplus::StringFormat(0, LANG_NEUTRAL))
{
    m_pFormat->SetAlignment(Gdiplus::StringAlignmentNear);
    m_pFormat->SetLineAlignment(Gdiplus::StringAlignmentCenter);
    m_pFormat->SetFormatFlags(kNoWrapTrailing);
}

CComboBoxList::~CComboBoxList() { delete m_pFormat; }

// Both strings are copied into a new row, which is then handed to InsertRow with index -1; the
// result of that call is returned.
int CComboBoxList::AddItem(const wchar_t* text, long data, const wchar_t* aux, Gdiplus::Color color)
{
    auto* item = new ComboBoxItem;
    item->strText = CString(text);
    item->strAux = CString(aux);
    item->clrItem = color.GetValue();
    item->lData = data;
    return InsertRow(-1, item);
}

int CComboBoxList::DelAllItems()
{
    if (GetItemCount() == 0)
        return 0;
    // Reset along with the rows, or a later button release would report the index of a deleted
    // row.
    m_nPressedIndex = -1;
    m_strTitle = L"";
    DeleteAllItems();
    return 0;
}

int CComboBoxList::GetListHeight()
{
    // Multiplied in 64 bits and capped: 100 rows of 30 give 3000, while 80,000,000 rows of 30
    // would exceed the int range and give INT_MAX.
    const long long height = static_cast<long long>(GetItemCount()) * m_nItemHeight;
    return height > INT_MAX ? INT_MAX : static_cast<int>(height);
}

CString CComboBoxList::GetItemText(int index)
{
    // The lock is held while the text is copied into the result, so the row cannot be changed
    // under it by code that takes the same lock. A null row gives an empty string.
    ScopedLock lock(m_csRows);
    auto* item = static_cast<ComboBoxItem*>(RowAt(index));
    return item ? item->strText : CString();
}

void CComboBoxList::SetTextColor(Gdiplus::Color color)
{
    MRowList::SetTextColor(color);
    Repaint();
}

// Keeps a strip at the right edge free of row drawing, as wide as the scroll bar constant.
int CComboBoxList::DrawWidth() const { return m_rcControl.Width() - kScrollWidth; }

// Draws first to last inclusive and indexes m_vecRows unchecked, so the caller must pass valid row
// numbers; first greater than last draws nothing.
void CComboBoxList::DrawRows(Gdiplus::Graphics& graphics, HDC, int first, int last, int width)
{
    Gdiplus::FontFamily* family = GetFontFamily(m_strFont);
    std::unique_ptr<Gdiplus::Font> font;
    if (family)
        font.reset(new Gdiplus::Font(family, static_cast<Gdiplus::REAL>(m_nFontWidth), m_nFontStyle,
                                     Gdiplus::UnitPixel));
    for (int i = first; i <= last; ++i) {
        auto* item = static_cast<ComboBoxItem*>(m_vecRows[static_cast<size_t>(i)]);
        const int top = item->rcItem.top;
        const bool pressed = i == m_nPressedIndex;
        const bool filled = pressed || i == m_nHoverIndex;
        // The pressed colour wins when a row is both pressed and hovered. Either way the text
        // switches to the highlight brush.
        if (filled) {
            Gdiplus::SolidBrush fill{Gdiplus::Color(pressed ? m_clrSelect : m_clrHover)};
            graphics.FillRectangle(&fill, 2, top, width - 4, m_nItemHeight);
        }
        Gdiplus::Brush* brush = filled ? static_cast<Gdiplus::Brush*>(m_pHighlightBrush)
                                       : static_cast<Gdiplus::Brush*>(m_pTextBrush);
        if (font && brush && !item->strText.IsEmpty())
            graphics.DrawString(item->strText.GetString(), -1, font.get(),
                                Gdiplus::RectF(0.0f, static_cast<Gdiplus::REAL>(top), static_cast<Gdiplus::REAL>(width),
                                               static_cast<Gdiplus::REAL>(m_nItemHeight)),
                                m_pFormat, brush);
    }
}

long CComboBoxList::OnMessage(UINT id, UINT code, WPARAM, LPARAM)
{
    if (id == 1 && code == 8) {
        Repaint();
        return 1;
    }
    return 0;
}

void CComboBoxList::SetControlRect(CRect rect)
{
    // An unchanged rectangle skips the base class layout.
    if (rect == m_rcControl)
        return;
    MRowList::SetControlRect(rect);
}

int CComboBoxList::OnControlMouseMove(UINT flags, CPoint point)
{
    if (GetItemCount() == 0)
        return 0;
    MRowList::OnControlMouseMove(flags, point);
    return 1;
}

int CComboBoxList::OnControlLButtonDown(UINT, CPoint)
{
    if (GetItemCount() == 0)
        return 0;
    // The row comes from the hover index, not from the point, so it depends on the preceding mouse
    // move. Pressing with no hovered row sets -1 and clears the mark.
    if (m_nPressedIndex != m_nHoverIndex) {
        m_nPressedIndex = m_nHoverIndex;
        Repaint();
    }
    return 0;
}

int CComboBoxList::OnControlLButtonUp(UINT, CPoint)
{
    // Reports the row that was pressed, even if the pointer has since moved to another. The index
    // is kept afterwards, so the row stays filled.
    if (m_nPressedIndex != -1)
        SendMessageW(kPicked, static_cast<UINT>(m_nPressedIndex), kPickedTag);
    return 0;
}

} // namespace SarvUI
