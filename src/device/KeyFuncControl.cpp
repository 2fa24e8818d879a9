/*
 * Shows a board of key caps, each with a text or an icon, and lets the user pick one. InitItemInfo
 * fills the list from the built-in catalogue, and entry rectangles are relative to the control's
 * corner. Mouse moves set the hover index, a press copies it to the clicked index and reports it
 * to the parent, and SetItemCheckByItemData marks an entry from outside. Drawing and hit testing
 * walk the same list under m_csItems, and the indices refer to positions in it.
 */
#include "SarvUI/device/KeyFuncControl.h"
#include <memory>
#include "KeyFuncCatalogue.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/runtime/Manager.h"

namespace SarvUI {

namespace {
const int kCapStates = 3;
// A cap exactly 60 wide is still scaled as a whole. From 61 on it is drawn as a nine-grid.
const int kStretchLimit = 60; // wider caps keep their corners (nine-grid)
const int kCapBorder = 8;
const int kIconSize = 20;
const UINT kNoIndex = 0xFFFFFFFF;
} // namespace

KeyFuncItem::KeyFuncItem() : itemData(0), data2(0), data3(0), icon(nullptr) {}
// The item owns its icon. Deleting null does nothing, so text entries need no test.
KeyFuncItem::~KeyFuncItem() { delete icon; }

KeyFuncControl::KeyFuncControl(MObject* parent, UINT id, CRect rect, int visible)
    : MPanel(parent, id, rect, visible), m_nTooltip(-1), m_nHover(-1), m_nClicked(-1), m_nChecked(-1)
{
}

KeyFuncControl::~KeyFuncControl()
{
    // The manager must not keep this control as its tooltip owner once it is gone. A tooltip of
    // another control is left alone.
    if (m_pManager && m_pManager->GetTooltipOwner() == this)
        m_pManager->ClearTooltip();
    ClearItems();
}

void KeyFuncControl::InitControl(PaintManager* manager)
{
    MPanel::InitControl(manager);
    SetControlRect(m_rcControl);
}

long KeyFuncControl::OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam)
{
    // The control handles nothing itself here. Without a parent the result is 0.
    return m_pParent ? m_pParent->OnBaseMessage(id, code, static_cast<UINT>(wParam), static_cast<long>(lParam)) : 0;
}

void KeyFuncControl::SetControlRect(CRect rect) { MPanel::SetControlRect(rect); }

void KeyFuncControl::Repaint()
{
    // A hidden control asks for no update, and one without a parent has nobody to ask.
    if (m_bVisible && m_pParent)
        m_pParent->OnControlUpdate(m_rcControl, 1, this);
}

// --- entries ----------------------------------------------------------------------

void KeyFuncControl::AddKeyItem(CString text, int itemData, CRect rect, CString iconFile)
{
    KeyFuncItem* item = new KeyFuncItem;
    item->text = text;
    item->itemData = itemData;
    item->rect = rect;
    // The image is loaded before the lock is taken, so file access does not hold up users of the
    // list. An empty file name means a text entry.
    if (!iconFile.IsEmpty())
        item->icon = MRender::LoadImageFromFile(Manager::GetSkinPath(iconFile.GetString()));
    ScopedLock lock(m_csItems);
    m_vecItems.push_back(item);
}

void KeyFuncControl::InitItemInfo()
{
    // Old entries go first, so a repeated call replaces the catalogue rather than adding it twice.
    ClearItems();
    size_t count = 0;
    const KeyFuncEntry* entries = KeyFuncCatalogue(count);
    for (size_t i = 0; i < count; ++i) {
        const KeyFuncEntry& e = entries[i];
        AddKeyItem(CString(e.text), e.itemData, CRect(e.left, e.top, e.right, e.bottom),
                   e.icon ? CString(e.icon) : CString());
    }
    // AddKeyItem does not repaint, so the whole catalogue costs one update.
    Repaint();
}

void KeyFuncControl::ClearItems()
{
    // The list is emptied by a swap under the lock and the items are deleted after it. Nobody who
    // takes the lock can find a half-deleted list.
    std::vector<KeyFuncItem*> items;
    {
        ScopedLock lock(m_csItems);
        items.swap(m_vecItems);
    }
    for (KeyFuncItem* item : items)
        delete item;
}

int KeyFuncControl::GetItemCount()
{
    ScopedLock lock(m_csItems);
    return static_cast<int>(m_vecItems.size());
}

KeyFuncItem* KeyFuncControl::ItemAt(int index) const
{
    // Takes no lock itself: the caller must hold m_csItems and keep it for as long as the pointer
    // is used. An index of -1 or one past the end gives null.
    return index >= 0 && index < static_cast<int>(m_vecItems.size()) ? m_vecItems[static_cast<size_t>(index)] : nullptr;
}

CRect KeyFuncControl::ItemScreenRect(const KeyFuncItem* item) const
{
    CRect rc = item->rect;
    // An entry at (10, 20) in a control at (100, 50) comes out at (110, 70).
    rc.OffsetRect(m_rcControl.left, m_rcControl.top);
    return rc;
}

bool KeyFuncControl::GetItem(int index, CString& text, int& itemData, CRect& rect)
{
    ScopedLock lock(m_csItems);
    KeyFuncItem* item = ItemAt(index);
    if (!item)
        return false;
    text = item->text;
    itemData = item->itemData;
    rect = item->rect;
    return true;
}

void KeyFuncControl::SetItemDesc(int itemData, CString text)
{
    ScopedLock lock(m_csItems);
    // Only the first entry with this itemData gets the text, and no repaint is requested here.
    for (KeyFuncItem* item : m_vecItems)
        if (item->itemData == itemData) {
            item->text = text;
            return;
        }
}

void KeyFuncControl::SetItemCheckByItemData(int itemData, int data2, int data3)
{
    // Clicked and checked entries are drawn alike, so the old click must go too, or two caps would
    // look pressed.
    m_nClicked = -1;
    m_nChecked = -1;
    if (itemData != 0) {
        ScopedLock lock(m_csItems);
        for (size_t i = 0; i < m_vecItems.size(); ++i) {
            const KeyFuncItem* item = m_vecItems[i];
            // All three values must match. AddKeyItem leaves data2 and data3 at 0, so entries as
            // it adds them are found with 0 and 0.
            if (item->itemData == itemData && item->data2 == data2 && item->data3 == data3) {
                m_nChecked = static_cast<int>(i);
                break;
            }
        }
    }
    Repaint();
}

bool KeyFuncControl::GetCurItemData(int&, int& itemData, int& data2, int& data3, CString& text)
{
    ScopedLock lock(m_csItems);
    // Reads the clicked entry, not the checked one. The first argument is never written, and on
    // false the others are left as they were.
    KeyFuncItem* item = ItemAt(m_nClicked);
    if (!item)
        return false;
    itemData = item->itemData;
    data2 = item->data2;
    data3 = item->data3;
    text = item->text;
    return true;
}

int KeyFuncControl::HitTest(CPoint point)
{
    ScopedLock lock(m_csItems);
    // Where entries overlap, the earlier one wins.
    for (size_t i = 0; i < m_vecItems.size(); ++i)
        if (ItemScreenRect(m_vecItems[i]).PtInRect(point))
            return static_cast<int>(i);
    return -1;
}

// --- pointer ------------------------------------------------------------------------

void KeyFuncControl::ClearHostTooltip()
{
    // Forgetting the index lets the same entry show its tooltip again when the pointer comes back.
    m_nTooltip = -1;
    if (m_pManager) {
        m_pManager->ClearTooltip();
        m_pManager->SetTooltipCtrlID(0);
    }
}

int KeyFuncControl::OnControlMouseMove(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    const int old = m_nHover;
    if (m_rcControl.PtInRect(point)) {
        CString tip;
        CRect tipRect;
        bool still = false;
        {
            ScopedLock lock(m_csItems);
            if (KeyFuncItem* item = ItemAt(m_nHover)) {
                CRect rc = ItemScreenRect(item);
                if (rc.PtInRect(point)) {
                    still = true;
                    // The tooltip needs an itemData above the threshold, a text, and an entry
                    // whose tooltip is not already up.
                    if (item->itemData > TOOLTIP_THRESHOLD && !item->text.IsEmpty() && m_nTooltip != m_nHover) {
                        tip = item->text;
                        tipRect = rc;
                    }
                }
            }
        }
        // Text and rectangle were copied under the lock, so SetTooltip is called without it.
        if (still) {
            ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
            if (!tip.IsEmpty()) {
                m_nTooltip = m_nHover;
                SetTooltip(tip, tipRect);
            }
            return 1;
        }
        if (m_nHover >= 0) {
            ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
            m_nHover = -1;
            ClearHostTooltip();
        }
        // Entering an entry only marks it. Moving from entry 3 to 4, the first move clears the
        // tooltip, sets the hover to 4 and returns 0. The next move inside 4 sets the hand cursor,
        // may show the tooltip and returns 1.
        m_nHover = HitTest(point);
    } else {
        ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
        // Asks for the owner first, as the tooltip may now belong to the control that the pointer
        // went to.
        if (m_pManager && m_pManager->GetTooltipOwner() == this)
            ClearHostTooltip();
        m_nHover = -1;
    }
    if (m_nHover != old && m_bVisible)
        Repaint();
    return 0;
}

int KeyFuncControl::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 1;
    if (m_rcControl.PtInRect(point)) {
        // The last mouse move decides which entry is meant. A press between entries clears the
        // click and reports 0xFFFFFFFF.
        m_nClicked = m_nHover;
        SendMessageW(1, m_nHover < 0 ? kNoIndex : static_cast<UINT>(m_nHover), 0);
    }
    Repaint();
    return 1;
}

int KeyFuncControl::OnControlLButtonUp(UINT, CPoint) { return 0; }
int KeyFuncControl::OnControlScroll(int, UINT, CPoint) { return 1; }

// --- painting --------------------------------------------------------------------------

void KeyFuncControl::DrawControl(HDC& dc, CRect)
{
    Gdiplus::FontFamily* family = GetFontFamily(m_strFont.GetString());
    DrawThroughCache(dc, [&](HDC cache, int, int) {
        Gdiplus::Graphics graphics(cache);
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
        Gdiplus::StringFormat format(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
        format.SetAlignment(Gdiplus::StringAlignmentCenter);
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        Gdiplus::SolidBrush brush(m_clrText);
        std::unique_ptr<Gdiplus::Font> font;
        // Without a family or a positive size there is no font. Caps and icons are still drawn,
        // only the texts are left out.
        if (family && m_nFontWidth > 0)
            font.reset(new Gdiplus::Font(family, static_cast<Gdiplus::REAL>(m_nFontWidth), Gdiplus::FontStyleRegular,
                                         Gdiplus::UnitPixel));
        const int cellWidth = m_nImageWidth, cellHeight = m_nImageHeight;
        // Held for the whole loop, because the items are drawn through their pointers and
        // ClearItems could otherwise delete them.
        ScopedLock lock(m_csItems);
        for (size_t i = 0; i < m_vecItems.size(); ++i) {
            const KeyFuncItem* item = m_vecItems[i];
            const int index = static_cast<int>(i);
            // Clicked or checked wins over hover. With cells 40 wide, the three states read the
            // image from x = 0, 40 and 80.
            const int state = index == m_nChecked || index == m_nClicked ? 2 : index == m_nHover ? 1 : 0;
            const CRect& rc = item->rect;
            if (m_pImage && cellWidth > 0 && cellHeight > 0) {
                const int sx = std::min(state, kCapStates - 1) * cellWidth;
                if (rc.Width() <= kStretchLimit)
                    graphics.DrawImage(m_pImage, Gdiplus::Rect(rc.left, rc.top, rc.Width(), rc.Height()), sx, 0,
                                       cellWidth, cellHeight, Gdiplus::UnitPixel);
                else
                    MRender::DrawImageFrame(graphics, m_pImage, rc, sx, 0, cellWidth, cellHeight, kCapBorder);
            }
            if (item->icon) {
                // An icon replaces the text and is centred at a fixed size: on a cap 50 wide it
                // starts 15 from the left.
                graphics.DrawImage(item->icon, rc.left + (rc.Width() - kIconSize) / 2,
                                   rc.top + (rc.Height() - kIconSize) / 2, kIconSize, kIconSize);
            } else if (font && !item->text.IsEmpty()) {
                Gdiplus::RectF layout(static_cast<Gdiplus::REAL>(rc.left), static_cast<Gdiplus::REAL>(rc.top),
                                      static_cast<Gdiplus::REAL>(rc.Width()), static_cast<Gdiplus::REAL>(rc.Height()));
                graphics.DrawString(item->text.GetString(), -1, font.get(), layout, &format, &brush);
            }
        }
    });
}

} // namespace SarvUI
