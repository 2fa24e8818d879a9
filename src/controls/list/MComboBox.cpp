/*
 * Implements a combo box that keeps its own items and shows them in a separate drop-down window,
 * and a colour box drawn in the same manner. Each paints four state cells side by side into a
 * memory bitmap and then copies the one that fits its state to the screen. Releasing the mouse
 * over the combo box goes through OnMessage to OpenDropDown, which fills the window's list; the
 * pick returns through OnMessage, which selects it and then tells the parent. The items are
 * guarded by m_csItems, which is released before the box asks for its own repaint.
 */
#include "SarvUI/controls/list/MComboBox.h"
#include <memory>
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/popups/CComboBoxWnd.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {

namespace {
// Cells run 0 normal, 1 hovered, 2 pressed or open, 3 disabled. A box 120 wide needs a bitmap of
// 480, with the disabled cell starting at x 360.
const int kCells = 4;
const int kDisabled = 3;
// OnMessage tells its callers apart by these values. kPicked arrives both with kOpenId, as the
// box's own request to open, and with kPickedTag in lParam, as a pick from the list, so the code
// alone is not enough.
const UINT kOpenId = 9;
const UINT kPicked = 2;
const long kPickedTag = 19;
const UINT kDropDownGone = 22;
const INT kNoWrapTrailing = 0x1800;
const COLORREF kDropDownBack = 0x00130D09;
} // namespace

// A box created disabled has to start in the disabled state here, since SetControlEnabled returns
// early when the flag does not change.
MComboBox::MComboBox(MObject* parent, UINT id, CRect rect, int visible, int enabled)
    : MControlFont(parent, id, rect, L"", visible, enabled, 1), m_nSelIndex(-1), m_pDropDown(nullptr),
      m_nState(enabled ? 0 : kDisabled), m_nMarginLeft(8), m_nMarginTop(8), m_nMarginRight(36), m_nMarginBottom(8),
      m_uBackId(0), m_strBackType(L"PNG"), m_uScrollV(0), m_uScrollH(0), m_bOpen(false)
{
    ResetTextRect();
}

MComboBox::~MComboBox()
{
    // The window goes first, while the items and the rest of this object are still intact.
    CloseDropDownObject();
    ScopedLock lock(m_csItems);
    for (ComboBoxItem* item : m_vecItems)
        delete item;
    m_vecItems.clear();
}

// Detach, destroy the window, then delete: the drop-down never calls back
// into an owner that is going.
void MComboBox::CloseDropDownObject()
{
    // The member is cleared before Release, so a nested call during the teardown finds null and
    // cannot release the window twice.
    CComboBoxWnd* dropDown = m_pDropDown;
    m_pDropDown = nullptr;
    if (dropDown)
        dropDown->Release();
}

// --- items ------------------------------------------------------------------------

int MComboBox::AddItem(const wchar_t* text, long data, const wchar_t* aux, Gdiplus::Color color)
{
    return InsertItem(-1, text, data, aux, color);
}

// An index of -1 appends and 0 to count - 1 inserts before that item. The count itself is refused:
// with 3 items, index 3 returns -1 and adds nothing.
int MComboBox::InsertItem(int index, const wchar_t* text, long data, const wchar_t* aux, Gdiplus::Color color)
{
    ScopedLock lock(m_csItems);
    const int count = static_cast<int>(m_vecItems.size());
    if (index < -1 || index >= count)
        return -1;
    // The combo owns its items; DeleteItem, DelAllItems and the destructor free them.
    auto* item = new ComboBoxItem;
    item->strText = CString(text);
    item->strAux = CString(aux);
    // Kept as a plain ARGB number and turned back into a Color when the drop-down is filled.
    item->clrItem = color.GetValue();
    item->lData = data;
    if (index == -1 || count == 0)
        m_vecItems.push_back(item);
    else
        m_vecItems.insert(m_vecItems.begin() + index, item);
    return static_cast<int>(m_vecItems.size()) - 1;
}

int MComboBox::GetItemCount()
{
    ScopedLock lock(m_csItems);
    return static_cast<int>(m_vecItems.size());
}

// The data is not painted, so no repaint follows. Returns 0 for an index out of range.
int MComboBox::SetItemData(int index, long data)
{
    ScopedLock lock(m_csItems);
    if (index < 0 || index >= static_cast<int>(m_vecItems.size()))
        return 0;
    m_vecItems[static_cast<size_t>(index)]->lData = data;
    return 1;
}

// An index out of range gives 0, which a caller cannot tell from stored data of 0.
long MComboBox::GetItemData(int index)
{
    ScopedLock lock(m_csItems);
    if (index < 0 || index >= static_cast<int>(m_vecItems.size()))
        return 0;
    return m_vecItems[static_cast<size_t>(index)]->lData;
}

// Returns the string by value, so the caller can go on using it after the lock is gone and the
// item deleted.
CString MComboBox::GetItemText(int index)
{
    ScopedLock lock(m_csItems);
    if (index < 0 || index >= static_cast<int>(m_vecItems.size()))
        return CString();
    return m_vecItems[static_cast<size_t>(index)]->strText;
}

int MComboBox::SetItemText(int index, CString text)
{
    // Carries the result out of the locked block, so that the repaint is requested without holding
    // m_csItems.
    bool changed = false;
    {
        ScopedLock lock(m_csItems);
        if (index < 0 || index >= static_cast<int>(m_vecItems.size()))
            return 0;
        ComboBoxItem* item = m_vecItems[static_cast<size_t>(index)];
        if (!(item->strText == text)) {
            item->strText = text;
            changed = true;
        }
    }
    if (changed) {
        // m_strTitle repeats the text of the selected item and is what gets painted, so it has to
        // follow the change.
        if (index == m_nSelIndex)
            m_strTitle = text;
        UpdateControl(1);
    }
    return 1;
}

// An index of -1 is valid and clears both selection and title. No message goes to the parent from
// here; OnMessage sends one when the user picks a row.
int MComboBox::SetCurSel(int index)
{
    CString title;
    {
        // The range check and the read share one lock, so the item cannot be deleted between them.
        ScopedLock lock(m_csItems);
        if (index < -1 || index >= static_cast<int>(m_vecItems.size()))
            return 0;
        if (index >= 0)
            title = m_vecItems[static_cast<size_t>(index)]->strText;
    }
    m_nSelIndex = index;
    m_strTitle = title;
    UpdateControl(1);
    return 1;
}

long MComboBox::GetCurData() { return GetItemData(m_nSelIndex); }

// With duplicate data the first item wins.
int MComboBox::FindData(long data)
{
    ScopedLock lock(m_csItems);
    for (size_t i = 0; i < m_vecItems.size(); ++i)
        if (m_vecItems[i]->lData == data)
            return static_cast<int>(i);
    return -1;
}

int MComboBox::SelectData(long data)
{
    const int index = FindData(data);
    // A failed search must stop here, because SetCurSel(-1) would succeed and clear the selection.
    return index != -1 && SetCurSel(index) ? 1 : 0;
}

int MComboBox::DeleteItem(int index)
{
    {
        ScopedLock lock(m_csItems);
        if (index < -1 || index >= static_cast<int>(m_vecItems.size()))
            return 0;
        // Counts as success without deleting anything, and keeps -1 away from the indexing below.
        if (index == -1)
            return 1;
        delete m_vecItems[static_cast<size_t>(index)];
        m_vecItems.erase(m_vecItems.begin() + index);
    }
    // Keeps the selection on the same item. With item 4 selected, deleting 4 clears selection and
    // title, deleting 2 moves the index to 3, and deleting 6 changes nothing. Only the first case
    // alters the painted title, so only it repaints.
    if (index == m_nSelIndex) {
        m_nSelIndex = -1;
        m_strTitle = L"";
        UpdateControl(1);
    } else if (index < m_nSelIndex) {
        --m_nSelIndex;
    }
    return 1;
}

int MComboBox::DelAllItems()
{
    {
        ScopedLock lock(m_csItems);
        for (ComboBoxItem* item : m_vecItems)
            delete item;
        m_vecItems.clear();
    }
    // An index into the emptied list would be stale, and the title would still show a deleted
    // item.
    m_nSelIndex = -1;
    m_strTitle = L"";
    UpdateControl(1);
    return 1;
}

// Only stored here; OpenDropDown loads it the next time the list opens. A path takes precedence
// over a resource id.
int MComboBox::SetBackImage(const wchar_t* path)
{
    m_strBackPath = CString(path);
    return 1;
}

int MComboBox::SetBackImage(UINT id, CString type)
{
    m_uBackId = id;
    m_strBackType = type;
    return 1;
}

int MComboBox::SetShowModeMID(int left, int top, int right, int bottom)
{
    m_nMarginLeft = left;
    m_nMarginTop = top;
    m_nMarginRight = right;
    m_nMarginBottom = bottom;
    UpdateControl(1);
    return 1;
}

// --- geometry --------------------------------------------------------------------

void MComboBox::ResetTextRect()
{
    if (m_rcControl.IsRectEmpty())
        return;
    // Measured from the box's own corner, not the host window's, because DrawControl adds the
    // offset of each cell. A box of 120 by 32 gives 6 to 90 across and 6 to 26 down.
    m_rcText = CRect(6, 6, m_rcControl.Width() - 30, m_rcControl.Height() - 6);
}

// The text area depends on the size and is worked out again. An empty rectangle leaves the
// previous text area in place.
void MComboBox::SetControlRect(CRect rect)
{
    m_rcControl = rect;
    ResetTextRect();
}

// --- painting -----------------------------------------------------------------------

void MComboBox::DrawControl(HDC& dc, CRect)
{
    const int width = m_rcControl.Width(), height = m_rcControl.Height();
    if (width <= 0 || height <= 0)
        return;
    // The cells are rebuilt only while m_bUpdate is clear; otherwise the existing bitmap is reused
    // and a change of state costs one copy.
    if (!m_bUpdate) {
        UpdateMemDC(dc, width * kCells, height);
        if (!m_hMemDC)
            return;
        // Each cell starts with what is already painted behind the box, so that transparent parts
        // of the skin image show it.
        for (int i = 0; i < kCells; ++i)
            MRender::BitBlt(m_hMemDC, i * width, 0, width, height, dc, m_rcControl.left, m_rcControl.top);
        Gdiplus::Graphics graphics(m_hMemDC);
        if (m_pImage && m_nImageWidth > 0)
            for (int i = 0; i < kCells; ++i)
                MRender::DrawImageFrameMID(graphics, m_pImage, CRect(i * width, 0, (i + 1) * width, height),
                                           i * m_nImageWidth, 0, m_nImageWidth, m_nImageHeight, 10, 10, 36, 10);
        Gdiplus::FontFamily* family = m_strTitle.IsEmpty() ? nullptr : GetFontFamily(m_strFont);
        if (family) {
            Gdiplus::Font font(family, static_cast<Gdiplus::REAL>(m_nFontWidth), m_nFontStyle, Gdiplus::UnitPixel);
            Gdiplus::StringFormat format(0, LANG_NEUTRAL);
            format.SetAlignment(Gdiplus::StringAlignmentNear);
            format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
            format.SetFormatFlags(kNoWrapTrailing);
            graphics.SetTextRenderingHint(m_nTextHint);
            Gdiplus::SolidBrush grey{Gdiplus::Color(0xFF808080)};
            for (int i = 0; i < kCells; ++i) {
                // The disabled cell uses the local grey brush. The others share m_pTextBrush,
                // which may be null, hence the test before drawing.
                Gdiplus::Brush* brush = i == kDisabled ? static_cast<Gdiplus::Brush*>(&grey)
                                                       : static_cast<Gdiplus::Brush*>(m_pTextBrush);
                if (brush && font.GetLastStatus() == Gdiplus::Ok)
                    graphics.DrawString(m_strTitle.GetString(), -1, &font,
                                        Gdiplus::RectF(static_cast<Gdiplus::REAL>(i * width + m_rcText.left), 0.0f,
                                                       static_cast<Gdiplus::REAL>(m_rcText.Width()),
                                                       static_cast<Gdiplus::REAL>(height)),
                                        &format, brush);
            }
        }
    }
    if (!m_hMemDC)
        return;
    // An open drop-down shows the pressed cell whatever the mouse does. A state outside 0 to 3
    // falls back to cell 0, so the copy never reads beyond the bitmap.
    int cell = m_bOpen ? 2 : m_nState;
    if (cell < 0 || cell >= kCells)
        cell = 0;
    MRender::BitBlt(dc, m_rcControl.left, m_rcControl.top, width, height, m_hMemDC, cell * width, 0);
}

// --- input ----------------------------------------------------------------------------

int MComboBox::OnControlMouseMove(UINT, CPoint point)
{
    // While the button is held, moving the mouse must not replace the pressed look with the
    // hovered one.
    if (!m_bEnabled || m_bPressed)
        return 0;
    const int state = m_rcControl.PtInRect(point) ? 1 : 0;
    if (state == m_nState)
        return 0;
    m_nState = state;
    UpdateControl(0);
    return 1;
}

int MComboBox::OnControlLButtonDown(UINT, CPoint point)
{
    // A box already in state 2 ignores a further press.
    if (!m_bEnabled || !m_rcControl.PtInRect(point) || m_nState == 2)
        return 0;
    m_nState = 2;
    m_bOpen = false;
    UpdateControl(0);
    return 1;
}

int MComboBox::OnControlLButtonUp(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    const int old = m_nState;
    if (m_rcControl.PtInRect(point)) {
        // Set before the message, because OnMessage opens the drop-down within this call and the
        // code there repaints with the current state.
        m_nState = 1;
        OnMessage(kOpenId, kPicked, 0, 0);
    } else {
        m_nState = 0;
    }
    if (old == m_nState)
        return 0;
    UpdateControl(0);
    return 1;
}

int MComboBox::OnControlKeyDown(UINT key, UINT repeat, UINT mods)
{
    return MControlFont::OnControlKeyDown(key, repeat, mods);
}

void MComboBox::SetControlEnabled(int enabled)
{
    // Reduced to 0 or 1 so that the comparison holds: 5 and 1 both mean enabled.
    enabled = enabled ? 1 : 0;
    if (enabled == m_bEnabled)
        return;
    m_bEnabled = enabled;
    m_nState = enabled ? 0 : kDisabled;
    UpdateControl(0);
}

// --- drop-down ---------------------------------------------------------------------------

void MComboBox::OpenDropDown()
{
    if (!m_pManager)
        return;
    HWND host = m_pManager->GetPaintWnd();
    if (!host || !::IsWindow(host))
        return;
    const int width = m_rcControl.Width();
    // Limits the window to kMaxRows rows. An empty combo still opens, with a list height of 0 and
    // only the 12 extra pixels.
    const int rows = std::min(GetItemCount(), static_cast<int>(kMaxRows));
    const int listHeight = rows * kRowHeight;
    POINT below = {m_rcControl.left, m_rcControl.bottom + 2};
    ::ClientToScreen(host, &below);
    CRect rect(below.x + 4, below.y, below.x + width - 6, below.y + listHeight + 12);
    RECT work = {};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Without room below, the window is placed above the box. With the top of the box at 700 on
    // screen and a list height of 150, it runs from 700 - 150 - 12 = 538 to 700.
    if (rect.bottom > work.bottom) {
        POINT above = {m_rcControl.left, m_rcControl.top};
        ::ClientToScreen(host, &above);
        rect = CRect(above.x, above.y - listHeight - 12, above.x + width, above.y);
    }
    // A drop-down left from an earlier opening is released before m_pDropDown is overwritten.
    CloseDropDownObject();

    auto* dropDown = new CComboBoxWnd;
    dropDown->Host().SetBackColor(kDropDownBack, kDropDownBack);
    dropDown->SetParent(this);
    // Stored before Create, so that the failure path can release the object through
    // CloseDropDownObject.
    m_pDropDown = dropDown;
    if (!dropDown->Create(host, L"ComboWnd", 0x96000000, WS_EX_TOOLWINDOW, rect)) {
        CloseDropDownObject();
        return;
    }
    // An id of 0 means none was set on the combo, and the window's own default is kept.
    dropDown->SetScrollResID(m_uScrollV ? m_uScrollV : dropDown->Host().GetScrollVID(),
                             m_uScrollH ? m_uScrollH : dropDown->Host().GetScrollHID());
    if (!m_strBackPath.IsEmpty()) {
        dropDown->SetBackMode(BACK_MODE_FRAME, 6);
        dropDown->LoadBKImage(m_strBackPath);
    } else if (m_uBackId != 0) {
        dropDown->SetBackMode(BACK_MODE_FRAME, 6);
        dropDown->LoadBKImage(m_uBackId, m_strBackType);
    }
    // The list is filled only here, so items added or changed on the combo while it is open do not
    // reach it. Adding them in order makes a row's index equal to the item's index, which
    // OnMessage relies on.
    if (CComboBoxList* list = dropDown->GetList()) {
        list->SetFont(m_strFont.GetString(), m_nFontWidth, m_nFontStyle);
        {
            ScopedLock lock(m_csItems);
            for (ComboBoxItem* item : m_vecItems)
                list->AddItem(item->strText.GetString(), item->lData, item->strAux.GetString(),
                              Gdiplus::Color(item->clrItem));
        }
        list->SetTextColor(m_clrText);
        list->UpdateControl(1);
    }
    dropDown->ShowWindow(SW_SHOW);
    // Set only after the window is shown; each early return above leaves the box looking closed.
    m_bOpen = true;
    UpdateControl(0);
}

// Handles three cases: the box's own request to open, a pick from the list with the row in wParam,
// and the notice that the drop-down has gone. Returns 1 for these and 0 for the rest.
long MComboBox::OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam)
{
    if (id == kOpenId && code == kPicked) {
        OpenDropDown();
        return 1;
    }
    if (code == kPicked && lParam == kPickedTag) {
        const int index = static_cast<int>(wParam);
        SetCurSel(index);
        m_bOpen = false;
        UpdateControl(0);
        // Last: the parent may destroy this combo in its answer.
        SendMessageW(kPicked, static_cast<UINT>(index), 0);
        return 1;
    }
    if (code == kDropDownGone) {
        m_bOpen = false;
        // A pressed state would otherwise stay painted after the window closes without a pick. A
        // hovered box is left alone, since the next mouse move corrects it.
        if (m_nState == 2)
            m_nState = 0;
        UpdateControl(0);
        return 1;
    }
    return 0;
}

// --- colour combo ---------------------------------------------------------------------------

CColorCombo::CColorCombo(MObject* parent, UINT id, CRect rect, int visible, int enabled)
    : MControlFont(parent, id, rect, L"", visible, enabled, 1), m_clrArea(0xFEFFFF00),
      m_nState(enabled ? 0 : kDisabled), m_bOpen(false)
{
}

// Compares the full ARGB value, so setting the same colour again does not rebuild the cells.
void CColorCombo::SetAreaColor(Gdiplus::Color color)
{
    if (color.GetValue() == m_clrArea.GetValue())
        return;
    m_clrArea = color;
    UpdateControl(1);
}

void CColorCombo::DrawControl(HDC& dc, CRect)
{
    const int width = m_rcControl.Width(), height = m_rcControl.Height();
    if (width <= 0 || height <= 0)
        return;
    if (!m_bUpdate) {
        UpdateMemDC(dc, width * kCells, height);
        if (!m_hMemDC)
            return;
        Gdiplus::Graphics graphics(m_hMemDC);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
        Gdiplus::SolidBrush fill(m_clrArea);
        // Cells 0 to 2 come out alike. Only the disabled one differs, with a grey outline and a
        // red line from bottom left to top right.
        for (int i = 0; i < kCells; ++i) {
            const int x = i * width;
            MRender::BitBlt(m_hMemDC, x, 0, width, height, dc, m_rcControl.left, m_rcControl.top);
            graphics.FillRectangle(&fill, x, 0, width, height);
            Gdiplus::Pen outline{Gdiplus::Color(i == kDisabled ? 0xFE808080 : 0xFE050505), 1.0f};
            // GDI+ draws the far edges at x + width and y + height, so one pixel less keeps the
            // outline inside its own cell.
            graphics.DrawRectangle(&outline, x, 0, width - 1, height - 1);
            if (i == kDisabled) {
                Gdiplus::Pen slash{Gdiplus::Color(0xFEFF0000), 1.0f};
                graphics.DrawLine(&slash, x, height - 1, x + width - 1, 0);
            }
        }
    }
    if (!m_hMemDC)
        return;
    // A state outside the four cells is shown as normal.
    const int cell = m_nState < 0 || m_nState >= kCells ? 0 : m_nState;
    MRender::BitBlt(dc, m_rcControl.left, m_rcControl.top, width, height, m_hMemDC, cell * width, 0);
}

void CColorCombo::SetControlEnabled(int enabled)
{
    enabled = enabled ? 1 : 0;
    if (enabled == m_bEnabled)
        return;
    m_bEnabled = enabled;
    // An enabled box restarts as normal even under the mouse; the next mouse move sets the hover.
    m_nState = enabled ? 0 : kDisabled;
    UpdateControl(1);
}

int CColorCombo::OnControlMouseMove(UINT, CPoint point)
{
    if (!m_bEnabled || m_bPressed)
        return 0;
    const int state = m_rcControl.PtInRect(point) ? 1 : 0;
    if (state == m_nState)
        return 0;
    m_nState = state;
    UpdateControl(0);
    return 1;
}

int CColorCombo::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled || !m_rcControl.PtInRect(point))
        return 0;
    const int old = m_nState;
    m_nState = 2;
    SendMessageW(1, 0, 0);
    if (old != m_nState)
        UpdateControl(0);
    return 1;
}

// Code 2 goes out only when the button is released inside, so dragging off the box before letting
// go drops the click.
int CColorCombo::OnControlLButtonUp(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    const int old = m_nState;
    const bool inside = m_rcControl.PtInRect(point) != 0;
    m_nState = inside ? 1 : 0;
    if (inside)
        SendMessageW(2, 0, 0);
    if (old != m_nState)
        UpdateControl(0);
    return 1;
}

} // namespace SarvUI
