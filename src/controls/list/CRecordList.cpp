/*
 * Shows recorded entries as rows of text, action and delay, and lets the delay be edited in place.
 * A left click selects the hovered row; a click in its delay column goes through ShowEdit, which
 * lays an edit control over the cell. HideEdit takes the typed number back into the row and sends
 * message 29 if it changed. Three indexes work together: hover, selection and the row being
 * edited, each -1 when there is none. Methods that read or change stored delays hold m_csRows
 * while they do so.
 */
#include "SarvUI/controls/list/CRecordList.h"
#include <climits>
#include <cwchar>
#include <cwctype>
#include <memory>
#include "SarvUI/controls/scroll/CScrollVertical.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {

namespace {
const INT kNoWrapTrailing = 0x1800;
const int kScrollWidth = 7;
// Column positions are relative to the list's left edge: the name spans 0 to 160 and the action
// 180 to 280. The delay column starts at kDelayLeft.
const int kNameWidth = 160;
const int kActionLeft = 180;
const int kActionWidth = 100;
const int kDelayWidth = 120;

// Values other than 2 and 3 leave the column blank.
const wchar_t* ActionText(int action)
{
    switch (action) {
    case 2: return L"Key Down";
    case 3: return L"Key Up";
    default: return L"";
    }
}

// The leading decimal number of text (0 when none), kept within int.
int LeadingNumber(const CString& text)
{
    const wchar_t* p = text.GetString();
    long long value = 0;
    for (; *p >= L'0' && *p <= L'9'; ++p) {
        value = value * 10 + (*p - L'0');
        // Checked after each digit, so the 64-bit sum cannot overflow however long the text is;
        // "2147483648" gives INT_MAX. Signs and spaces are not skipped, so "-5" gives 0.
        if (value > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(value);
}
} // namespace

CRecordList::CRecordList(MObject* parent, UINT id, CRect rect, int visible)
    : MRowList(parent, id, rect, visible, 41), m_pFormat(new Gdiplus::StringFormat(0, LANG_NEUTRAL))
{
    m_bShowEdit = 1;
    m_pFormat->SetAlignment(Gdiplus::StringAlignmentCenter);
    m_pFormat->SetLineAlignment(Gdiplus::StringAlignmentCenter);
    m_pFormat->SetFormatFlags(kNoWrapTrailing);
}

CRecordList::~CRecordList() { delete m_pFormat; }

// --- entries -----------------------------------------------------------------------------

int CRecordList::AddString(CString text, int action, int code, int delay)
{
    auto* item = new RecordItem;
    item->strText = text;
    item->nAction = action;
    item->nCode = code;
    item->nDelay = delay;
    const int index = InsertRow(-1, item);
    // Runs after the insertion, so that the end position takes the new row into account.
    if (m_pScrollV)
        m_pScrollV->SetScrollFinalPos();
    Repaint();
    return index;
}

bool CRecordList::UpdateDelayTime(int delay)
{
    {
        // Changes the last row only. The inner block releases the lock before Repaint is called.
        ScopedLock lock(m_csRows);
        if (m_vecRows.empty())
            return false;
        static_cast<RecordItem*>(m_vecRows.back())->nDelay = delay;
    }
    Repaint();
    return true;
}

// The vector is a copy, but its pointers refer to the list's own rows. The lock ends with the
// call, so callers must not delete the rows or keep the pointers past their removal.
std::vector<RecordItem*> CRecordList::GetRecordItems()
{
    ScopedLock lock(m_csRows);
    std::vector<RecordItem*> items;
    items.reserve(m_vecRows.size());
    for (MListRow* row : m_vecRows)
        items.push_back(static_cast<RecordItem*>(row));
    return items;
}

int CRecordList::GetDelay(int index)
{
    ScopedLock lock(m_csRows);
    RecordItem* item = ItemAt(index);
    // A missing row gives 0, which a caller cannot tell from a stored delay of 0.
    return item ? item->nDelay : 0;
}

// --- painting -------------------------------------------------------------------------------

int CRecordList::DrawWidth() const { return m_rcControl.Width() - kScrollWidth; }

void CRecordList::DrawRows(Gdiplus::Graphics& graphics, HDC, int first, int last, int width)
{
    Gdiplus::FontFamily* family = GetFontFamily(m_strFont);
    std::unique_ptr<Gdiplus::Font> font;
    if (family)
        font.reset(new Gdiplus::Font(family, static_cast<Gdiplus::REAL>(m_nFontWidth), m_nFontStyle,
                                     Gdiplus::UnitPixel));
    // Each box is as tall as the row, so the centred format places all three columns on the same
    // line.
    const auto box = [&](int x, int w, int top) {
        return Gdiplus::RectF(static_cast<Gdiplus::REAL>(x), static_cast<Gdiplus::REAL>(top),
                              static_cast<Gdiplus::REAL>(w), static_cast<Gdiplus::REAL>(m_nItemHeight));
    };
    for (int i = first; i <= last; ++i) {
        auto* item = static_cast<RecordItem*>(m_vecRows[static_cast<size_t>(i)]);
        const int top = item->rcItem.top;
        const bool selected = i == m_nSelIndex;
        const bool outlined = selected || i == m_nHoverIndex;
        if (outlined) {
            Gdiplus::Pen pen{Gdiplus::Color(selected ? m_clrSelect : m_clrHover), 1.0f};
            // The outline's far edges are drawn at x + width and y + height, so the sizes are
            // reduced to stay inside. A row 41 high at top 41 gets its bottom line at 81, its last
            // pixel row.
            graphics.DrawRectangle(&pen, 0, top, width - 2, m_nItemHeight - 1);
        }
        Gdiplus::Brush* brush = outlined ? static_cast<Gdiplus::Brush*>(m_pHighlightBrush)
                                         : static_cast<Gdiplus::Brush*>(m_pTextBrush);
        if (!font || !brush)
            continue;
        wchar_t delay[16];
        std::swprintf(delay, 16, L"%d", item->nDelay);
        graphics.DrawString(item->strText.GetString(), -1, font.get(), box(0, kNameWidth, top), m_pFormat, brush);
        graphics.DrawString(ActionText(item->nAction), -1, font.get(), box(kActionLeft, kActionWidth, top), m_pFormat,
                            brush);
        // While the editor is visible over this cell, the stored number is left out so that the
        // two do not overlap.
        if (!(m_bShowEdit && i == m_nEditIndex && m_pEdit && m_pEdit->IsWindowVisible()))
            graphics.DrawString(delay, -1, font.get(), box(kDelayLeft, kDelayWidth, top), m_pFormat, brush);
    }
}

// --- input --------------------------------------------------------------------------------------

int CRecordList::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 1;
    if (!m_rcControl.PtInRect(point))
        return 1;
    const int old = m_nSelIndex;
    m_nSelIndex = m_nHoverIndex;
    // Takes the row's rectangle and narrows it to the delay column. The index may be -1 here,
    // which is why it is tested before the cell is used.
    CRect cell = GetRowHostRect(m_nSelIndex);
    cell.left = m_rcControl.left + kDelayLeft;
    cell.right = m_rcControl.left + kDelayRight;
    if (m_nSelIndex != -1 && cell.PtInRect(point))
        ShowEdit();
    else
        HideEdit(0);
    SendMessageW(1, static_cast<UINT>(m_nSelIndex), 0);
    if (old != m_nSelIndex)
        Repaint();
    return 1;
}

int CRecordList::OnControlRButtonUp(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    const int old = m_nSelIndex;
    m_nSelIndex = m_nHoverIndex;
    // A right click selects like a left click, but message 5 is sent only when the pointer is over
    // a row.
    if (m_rcControl.PtInRect(point) && m_nHoverIndex != -1)
        SendMessageW(5, static_cast<UINT>(m_nHoverIndex), 0);
    if (old != m_nSelIndex)
        Repaint();
    return 1;
}

int CRecordList::OnControlScroll(int, UINT down, CPoint)
{
    // Wheel input is declined when all rows fit: 9 rows of 41 need 369 pixels and do not scroll in
    // a height of 400, while 10 need 410 and do.
    if (!m_pScrollV || static_cast<long long>(GetItemCount()) * m_nItemHeight <= m_rcControl.Height())
        return 0;
    if (WheelStep(down)) {
        // The editor sits at the row's old position, so it is closed and its text stored before
        // the scrolled rows are drawn.
        HideEdit(1);
        Repaint();
        m_pScrollV->UpdateControl(1);
    }
    return 1;
}

// --- delay editor ------------------------------------------------------------------------------

CRect CRecordList::GetTextRect()
{
    CRect rect = GetRowHostRect(m_nEditIndex);
    if (rect.IsRectEmpty())
        return CRect();
    // Centres a box slightly taller than the font in the row. With a row height of 41 and a font
    // size of 14, the top is 13 - 3 = 10 and the bottom 27, counted from the row's top.
    rect.top = rect.top + (rect.Height() - m_nFontWidth) / 2 - 3;
    rect.bottom = rect.top + m_nFontWidth + 3;
    rect.left = m_rcControl.left + kDelayLeft;
    rect.right = m_rcControl.left + kDelayRight;
    return rect;
}

void CRecordList::ShowEdit()
{
    if (!m_bShowEdit || !m_bEnabled || m_nSelIndex == -1 || m_nHoverIndex == -1)
        return;
    wchar_t text[16];
    // The click handler has just copied the hover index into the selection, so the delay read here
    // belongs to the row that is edited.
    std::swprintf(text, 16, L"%d", GetDelay(m_nHoverIndex));
    // Must be set before GetTextRect, which works out the position from m_nEditIndex.
    m_nEditIndex = m_nSelIndex;
    EditOverlayStyle style;
    style.numberOnly = 1;
    style.limit = kDelayLimit;
    if (!PlaceOverlay(GetTextRect(), style, OverlayFont()))
        return;
    OpenOverlay(text);
    Repaint();
}

// Closes the editor and stores its text. Without force, it does nothing while the edited row is
// still the selected one, so a click elsewhere in that row leaves the editor open.
void CRecordList::HideEdit(int force)
{
    if (!force && m_nEditIndex == m_nSelIndex)
        return;
    m_bFocused = 0;
    // The index is saved before it is cleared, because the text still has to be written to that
    // row.
    const int edited = m_nEditIndex;
    m_nEditIndex = -1;
    if (!m_pEdit)
        return;
    // With no edited row or a hidden editor there is no input to store.
    if (edited == -1 || !m_pEdit->IsWindowVisible()) {
        m_pEdit->Close();
        return;
    }
    // Read before Close, while the editor still holds the input. An empty text stands for
    // kEmptyDelay instead of 0.
    const CString text = m_pEdit->GetText();
    const int value = text.IsEmpty() ? static_cast<int>(kEmptyDelay) : LeadingNumber(text);
    bool changed = false;
    {
        // The row is looked up again under the lock, since it may be gone by now. The lock ends
        // before the message is sent, so the receiver is not called with it held.
        ScopedLock lock(m_csRows);
        RecordItem* item = ItemAt(edited);
        if (item && item->nDelay != value) {
            item->nDelay = value;
            changed = true;
        }
    }
    m_pEdit->Close();
    Repaint();
    if (changed)
        SendMessageW(29, 0, edited); // last: the parent may destroy the list in its answer
}

} // namespace SarvUI
