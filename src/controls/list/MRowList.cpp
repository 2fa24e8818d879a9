/*
 * Keeps a scrolling list of row objects that it owns and paints them through a cached bitmap.
 * Changes to the rows go through RefreshScrollState, which shows or hides the vertical bar and
 * sets its range, and then through Repaint. On the next draw ComputeView turns the bar's position
 * into a range of visible rows, and DrawControl gives those rows their rectangles, which the mouse
 * code reads later. One overlay edit window is created on demand, reused while it lives, and
 * reports back through the OnOverlay methods. m_csRows guards the row vector.
 */
#include "SarvUI/controls/list/MRowList.h"
#include <algorithm>
#include <climits>
#include "SarvUI/controls/scroll/CScrollHorizontal.h"
#include "SarvUI/controls/scroll/CScrollVertical.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/runtime/Manager.h"
#include <cwchar>

namespace SarvUI {

namespace {
// Thickness of the strip along the right edge for the vertical bar and along the bottom edge for
// the horizontal one.
const int kScrollWidth = 7;
const UINT kPositionChanged = 8;
const LONG kBoldWeightIncrease = 700;
} // namespace

// Hover, selection, edit and visible indexes start at -1, meaning none. Either scroll bar may be
// absent, so each is tested here and, for the vertical one, wherever it is used.
MRowList::MRowList(MObject* parent, UINT id, CRect rect, int visible, int itemHeight)
    : MPanel(parent, id, rect, visible), m_nItemHeight(itemHeight), m_nHoverIndex(-1), m_nSelIndex(-1),
      m_clrHover(Manager::GetSelectColor()), m_clrSelect(Manager::GetSelectColor()),
      m_pHighlightBrush(new Gdiplus::SolidBrush(Gdiplus::Color(0xFFFFFFFF))), m_nFirstVisible(-1),
      m_nLastVisible(-1), m_nIconColumn(50), m_pImageList(nullptr), m_bShowEdit(0), m_nEditIndex(-1),
      m_nRowOffset(0), m_pEdit(nullptr), m_hOverlayFont(nullptr), m_bPainted(0)
{
    SetTextColor(Gdiplus::Color(0xFFFFFFFF));
    if (m_pScrollV)
        m_pScrollV->SetControlVisible(0);
    if (m_pScrollH)
        m_pScrollH->SetControlVisible(0);
}

// The list frees its rows, brush, overlay font and editor, but not m_pImageList, which it only
// borrows. m_pEdit is cleared before Dispose, so code reached from there finds no editor, and the
// font is deleted only after the editor that may use it.
MRowList::~MRowList()
{
    if (CEditWindow* edit = m_pEdit) {
        m_pEdit = nullptr;
        edit->Dispose();
    }
    if (m_hOverlayFont)
        ::DeleteObject(m_hOverlayFont);
    delete m_pHighlightBrush;
    ScopedLock lock(m_csRows);
    for (MListRow* row : m_vecRows)
        delete row;
    m_vecRows.clear();
}

// --- rows ------------------------------------------------------------------------

int MRowList::GetItemCount()
{
    ScopedLock lock(m_csRows);
    return static_cast<int>(m_vecRows.size());
}

// The lock ends with the call. The list still owns the returned row, so the pointer is good only
// until that row is deleted.
MListRow* MRowList::RowAt(int index)
{
    ScopedLock lock(m_csRows);
    if (index < 0 || index >= static_cast<int>(m_vecRows.size()))
        return nullptr;
    return m_vecRows[static_cast<size_t>(index)];
}

// Takes ownership of row in every case: a refused index deletes it and returns -1, so the caller
// must not touch it afterwards. Pass -1 to append; an index equal to the count is refused. On
// success the result is the last index of the list, not the insert position: inserting at 1 into
// five rows returns 5.
int MRowList::InsertRow(int index, MListRow* row)
{
    int last;
    {
        ScopedLock lock(m_csRows);
        const int count = static_cast<int>(m_vecRows.size());
        if (index < -1 || index >= count || (index == -1 && count == INT_MAX)) {
            delete row;
            return -1;
        }
        if (index == -1 || count == 0)
            m_vecRows.push_back(row);
        else
            m_vecRows.insert(m_vecRows.begin() + index, row);
        last = static_cast<int>(m_vecRows.size()) - 1;
    }
    RefreshScrollState();
    Repaint();
    return last;
}

int MRowList::DeleteItem(int index)
{
    {
        ScopedLock lock(m_csRows);
        if (index < 0 || index >= static_cast<int>(m_vecRows.size()))
            return 0;
    }
    // An editor left open would commit into whatever row takes this index.
    if (m_nEditIndex != -1) {
        // Cleared before Close, so anything that runs while the editor closes sees no row under
        // edit.
        m_nEditIndex = -1;
        m_bFocused = 0;
        if (m_pEdit)
            m_pEdit->Close();
    }
    // Rows behind the deleted one move down by one, so a kept index could point at a different
    // row.
    m_nHoverIndex = -1;
    m_nSelIndex = -1;
    {
        ScopedLock lock(m_csRows);
        delete m_vecRows[static_cast<size_t>(index)];
        m_vecRows.erase(m_vecRows.begin() + index);
    }
    RefreshScrollState();
    Repaint();
    return 1;
}

int MRowList::DeleteAllItems()
{
    if (m_nEditIndex != -1) {
        m_nEditIndex = -1;
        m_bFocused = 0;
        if (m_pEdit)
            m_pEdit->Close();
    }
    {
        ScopedLock lock(m_csRows);
        for (MListRow* row : m_vecRows)
            delete row;
        m_vecRows.clear();
    }
    m_nHoverIndex = -1;
    m_nSelIndex = -1;
    m_nFirstVisible = -1;
    m_nLastVisible = -1;
    if (m_pScrollV)
        m_pScrollV->SetScrollCurrentPos(0);
    RefreshScrollState();
    Repaint();
    return 1;
}

// Accepts -1 to clear the selection. Choosing the current row again succeeds without a repaint.
int MRowList::SetCurSel(int index)
{
    if (index < -1 || index >= GetItemCount())
        return 0;
    if (index == m_nSelIndex)
        return 1;
    m_nSelIndex = index;
    Repaint();
    return 1;
}

void MRowList::SetItemHeight(int height)
{
    if (height > 0)
        m_nItemHeight = height;
}

// Exchanges the pointers only. Selection and hover stay with their index rather than follow the
// row, and nothing is repainted here.
void MRowList::SwapItem(int a, int b)
{
    ScopedLock lock(m_csRows);
    const int count = static_cast<int>(m_vecRows.size());
    if (a == b || a < 0 || b < 0 || a >= count || b >= count)
        return;
    std::swap(m_vecRows[static_cast<size_t>(a)], m_vecRows[static_cast<size_t>(b)]);
}

int MRowList::SetImageList(MImageList* list)
{
    m_pImageList = list;
    return 1;
}

// --- scroll state and view ----------------------------------------------------------

long long MRowList::ContentHeight()
{
    // Widened before the multiplication, because count times height can exceed an int.
    return static_cast<long long>(GetItemCount()) * m_nItemHeight;
}

// The bar is needed only when the rows are taller than the control: 40 rows of 25 give 1000, so a
// view of 300 shows it. The range is the full content height, not the hidden part; ComputeView
// does the scaling. Visibility is touched only on a real change.
void MRowList::RefreshScrollState()
{
    if (!m_pScrollV)
        return;
    const long long content = ContentHeight();
    const int needed = content > m_rcControl.Height() ? 1 : 0;
    if ((m_pScrollV->IsVisible() != 0) != (needed != 0)) {
        m_pScrollV->SetControlVisible(needed);
        OnControlUpdate(m_pScrollV->GetRect(), 1, m_pScrollV);
    }
    m_pScrollV->SetScrollMaxRange(static_cast<int>(std::min<long long>(content, INT_MAX)));
}

// Scales the bar position to a pixel offset, then to rows. With 40 rows of 25, a view of 300,
// range 1000 and position 100, the offset is 700 * 100 / 1000 = 70. The first row is 70 / 25 = 2,
// the last 370 / 25 = 14, and m_nRowOffset is 20, the part of row 2 hidden above the top edge. An
// empty list gives 0 for both rows, so callers must check the count as well.
void MRowList::ComputeView()
{
    const int count = GetItemCount();
    const long long content = ContentHeight();
    const long long view = m_rcControl.Height();
    const long long position = m_pScrollV ? m_pScrollV->GetScrollCurrentPos() : 0;
    const long long range = m_pScrollV ? m_pScrollV->GetScrollMaxRange() : 0;
    long long offset = range <= 0 ? 0 : (content - view) * position / range;
    offset = std::max<long long>(0, std::min<long long>(offset, INT_MAX));
    // The constructor stores the item height unchecked; 1 stands in here to avoid a division by
    // zero.
    const long long height = m_nItemHeight > 0 ? m_nItemHeight : 1;
    const long long first = offset / height;
    long long last = (view + offset) / height;
    last = std::max<long long>(0, std::min<long long>(last, count - 1));
    m_nFirstVisible = static_cast<int>(first);
    m_nLastVisible = static_cast<int>(last);
    m_nRowOffset = static_cast<int>(std::max<long long>(0, offset - first * height));
}

int MRowList::DrawWidth() const
{
    const int width = m_rcControl.Width();
    return m_pScrollV && m_pScrollV->IsVisible() ? width - kScrollWidth : width;
}

// rcItem is measured from the top of the first visible row, so the control's origin is added and
// the hidden part of that row taken off. With a top of 100 and m_nRowOffset 20, a row at 25 lands
// at 105. An empty result means a bad index or a row with no rectangle yet.
CRect MRowList::GetRowHostRect(int index)
{
    ScopedLock lock(m_csRows);
    if (index < 0 || index >= static_cast<int>(m_vecRows.size()))
        return CRect();
    CRect rect = m_vecRows[static_cast<size_t>(index)]->rcItem;
    if (rect.IsRectEmpty())
        return CRect();
    rect.OffsetRect(m_rcControl.left, m_rcControl.top - m_nRowOffset);
    return rect;
}

void MRowList::Repaint()
{
    if (m_bVisible)
        UpdateControl(1);
}

// --- painting ------------------------------------------------------------------------

void MRowList::DrawControl(HDC& dc, CRect)
{
    const int width = DrawWidth();
    const int height = m_rcControl.Height();
    if (width <= 0 || height <= 0)
        return;
    // While m_bUpdate is set the cached bitmap is still valid and is only copied to the screen.
    if (!m_bUpdate) {
        ComputeView();
        const int rows = m_nLastVisible - m_nFirstVisible + 1;
        const long long needed = static_cast<long long>(rows) * m_nItemHeight;
        // Tall enough for whole rows, even those cut at the bottom edge. The cap at half of
        // INT_MAX leaves room to add m_nRowOffset.
        const int surface = static_cast<int>(std::max<long long>(height, std::min<long long>(needed, INT_MAX / 2)));
        UpdateMemDC(dc, width, surface + m_nRowOffset);
        if (!m_hMemDC)
            return;
        MRender::FillSolidRect(m_hMemDC, 0, 0, width, surface + m_nRowOffset, RGB(255, 255, 255));
        // Brings what is already drawn behind the list into the cache. It goes in at m_nRowOffset
        // because the final copy reads from that line, which keeps the background still while the
        // rows scroll.
        MRender::BitBlt(m_hMemDC, 0, m_nRowOffset, width, height, dc, m_rcControl.left, m_rcControl.top);
        ScopedLock lock(m_csRows);
        const int count = static_cast<int>(m_vecRows.size());
        if (count > 0 && m_nFirstVisible >= 0 && m_nFirstVisible < count) {
            for (int i = m_nFirstVisible; i <= m_nLastVisible; ++i) {
                const int r = i - m_nFirstVisible;
                m_vecRows[static_cast<size_t>(i)]->rcItem =
                    CRect(0, r * m_nItemHeight, width, (r + 1) * m_nItemHeight);
            }
            Gdiplus::Graphics graphics(m_hMemDC);
            graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
            DrawRows(graphics, m_hMemDC, m_nFirstVisible, m_nLastVisible, width);
        }
        // Mouse moves are ignored until this is set, since rows have no rectangles before the
        // first render.
        m_bPainted = 1;
    }
    if (m_hMemDC)
        MRender::BitBlt(dc, m_rcControl.left, m_rcControl.top, width, height, m_hMemDC, 0, m_nRowOffset);
}

// --- input -----------------------------------------------------------------------------

int MRowList::PtInRect(CPoint point)
{
    if (!m_bVisible)
        return 0;
    // The scroll strip belongs to the bar: while the bar shows, the list
    // takes the point so that its routing hands it on to the bar (a child
    // the host does not see); without the bar nobody takes the strip.
    CRect rect = m_rcControl;
    if (!m_pScrollV || !m_pScrollV->IsVisible())
        rect.right -= kScrollWidth;
    return rect.PtInRect(point) ? 1 : 0;
}

int MRowList::RowUnder(CPoint point)
{
    // The first index can be -1 before a render or after DeleteAllItems; the last is then -1 too
    // and the loop does not run.
    for (int i = std::max(0, m_nFirstVisible); i <= m_nLastVisible; ++i)
        if (GetRowHostRect(i).PtInRect(point))
            return i;
    return -1;
}

int MRowList::OnControlMouseMove(UINT, CPoint point)
{
    if (GetItemCount() == 0 || !m_bEnabled || !m_bPainted)
        return 0;
    const int old = m_nHoverIndex;
    if (!m_rcControl.PtInRect(point)) {
        m_nHoverIndex = -1;
    } else {
        // Still on the same row: no search and no repaint. This is the one case that returns 1.
        if (m_nHoverIndex != -1 && GetRowHostRect(m_nHoverIndex).PtInRect(point))
            return 1;
        m_nHoverIndex = RowUnder(point);
    }
    if (old != m_nHoverIndex)
        Repaint();
    return 0;
}

// Moves the bar position and reports whether it changed. With a step of 30 and a range of 1000,
// going down from 990 stops at 1000 and returns 1; the next step returns 0.
int MRowList::WheelStep(UINT down)
{
    if (!m_pScrollV || ContentHeight() <= m_rcControl.Height())
        return 0;
    const long long step = static_cast<long long>(WheelLines()) * m_pScrollV->GetScrollStep();
    const long long old = m_pScrollV->GetScrollCurrentPos();
    const long long range = m_pScrollV->GetScrollMaxRange();
    long long position = down == 1 ? old + step : old - step;
    position = std::max<long long>(0, std::min<long long>(position, range));
    m_pScrollV->SetScrollCurrentPos(static_cast<int>(position));
    return position != old ? 1 : 0;
}

int MRowList::OnControlScroll(int, UINT down, CPoint)
{
    if (!m_pScrollV || ContentHeight() <= m_rcControl.Height())
        return 0;
    if (WheelStep(down)) {
        Repaint();
        m_pScrollV->UpdateControl(1);
    }
    // Taken even at either end of the range, where nothing moved and nothing is repainted.
    return 1;
}

int MRowList::SetControlFocus(int focus)
{
    if (!m_bEnabled)
        return 0;
    if (focus)
        return 1;
    Repaint();
    HideEdit(1); // last: its code 29 may end this list
    return 1;
}

// Children 1 and 2 are the vertical and horizontal bars, as SetControlRect places them. Their
// position change repaints the rows, and the message still goes on to MPanel.
long MRowList::OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam)
{
    if ((id == 1 || id == 2) && code == kPositionChanged)
        Repaint();
    return MPanel::OnMessage(id, code, wParam, lParam);
}

void MRowList::SetControlRect(CRect rect)
{
    m_rcControl = rect;
    for (MControl* child : SnapshotControls()) {
        if (child->IsRemoved())
            continue;
        CRect place;
        if (child->GetControlID() == 1)
            place = CRect(rect.right - kScrollWidth, rect.top, rect.right, rect.bottom);
        else if (child->GetControlID() == 2)
            place = CRect(rect.left, rect.bottom - kScrollWidth, rect.right, rect.bottom);
        else
            continue;
        const CRect old = child->GetRect();
        child->SetControlRect(place);
        // The union covers both the old and the new place, so the area the bar has left is
        // included.
        child->UpdateControl(old.Union(place), 0, 1);
    }
    // A new height can change whether the bar is needed.
    RefreshScrollState();
}

// --- overlay ---------------------------------------------------------------------------

HFONT MRowList::OverlayFont()
{
    if (m_hOverlayFont)
        return m_hOverlayFont;
    LOGFONTW lf = {};
    if (!::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf))
        return nullptr;
    std::wcsncpy(lf.lfFaceName, m_strFont.GetString(), LF_FACESIZE - 1);
    // wcsncpy writes no terminator when the name fills the space it was given.
    lf.lfFaceName[LF_FACESIZE - 1] = L'\0';
    // A positive lfHeight is a cell height, leading included; an m_nFontWidth of 12 gives 18.
    lf.lfHeight = m_nFontWidth + 6;
    lf.lfCharSet = DEFAULT_CHARSET;
    if (m_nFontStyle & Gdiplus::FontStyleBold)
        lf.lfWeight += kBoldWeightIncrease;
    lf.lfItalic = (m_nFontStyle & Gdiplus::FontStyleItalic) ? TRUE : FALSE;
    lf.lfUnderline = (m_nFontStyle & Gdiplus::FontStyleUnderline) ? TRUE : FALSE;
    m_hOverlayFont = ::CreateFontIndirectW(&lf);
    return m_hOverlayFont;
}

// Moves the existing editor if there is one, in which case style and font are ignored. A new one
// is stored in m_pEdit only once its window exists.
CEditWindow* MRowList::PlaceOverlay(CRect rect, const EditOverlayStyle& style, HFONT font)
{
    if (!m_pManager)
        return nullptr;
    HWND host = m_pManager->GetPaintWnd();
    if (!host || !::IsWindow(host))
        return nullptr;
    // For a layered host the rectangle is shifted by the window's origin into screen coordinates.
    if (m_pManager->IsLayered()) {
        RECT window = {};
        ::GetWindowRect(host, &window);
        rect.OffsetRect(window.left, window.top);
    }
    if (m_pEdit) {
        m_pEdit->MoveWindow(&rect, TRUE);
        return m_pEdit;
    }
    auto* edit = new CEditWindow(this, style, font);
    if (!edit->CreateOverlay(host, rect, m_pManager->IsLayered())) {
        edit->Dispose();
        return nullptr;
    }
    m_pEdit = edit;
    return m_pEdit;
}

void MRowList::OpenOverlay(const wchar_t* text)
{
    if (!m_pEdit)
        return;
    m_pEdit->PutText(text);
    m_pEdit->Open();
    // Tested again because OnOverlayDestroyed clears m_pEdit, and the editor may be gone once Open
    // returns.
    if (m_pEdit)
        m_bFocused = 1;
}

void MRowList::OnOverlayTextChanged(const CString& text)
{
    if (text == m_strTitle)
        return;
    // Stored before code 26 is sent, so the receiver can already read the new text.
    m_strTitle = text;
    Repaint();
    SendMessageW(26, 0, 0);
}

void MRowList::OnOverlayReturn()
{
    if (m_pManager && m_pManager->GetFocusControl() == this)
        m_pManager->AssignFocusControl(nullptr);
    // Ends the edit on the same path as a loss of focus, whether or not the list was the focus
    // control.
    SetControlFocus(0);
}

void MRowList::OnOverlayDestroyed()
{
    // Only forgets the pointer, since the window is already going away.
    m_pEdit = nullptr;
    m_nEditIndex = -1;
    m_bFocused = 0;
    // The overlay also goes when the host window is destroyed: no repaint then.
    HWND host = m_pManager ? m_pManager->GetPaintWnd() : nullptr;
    if (host && ::IsWindowVisible(host))
        Repaint();
}

} // namespace SarvUI
