/*
 * Builds a popup menu window out of item controls, sizes and places it, and posts the user's
 * choice to an owner window. The Create overloads open the window at an anchor point, while the
 * Add methods create controls in m_pm and then call SetMenuPoint, which lays out the rows and
 * resizes the window if there is one. Changes queued by key wait in m_vecSettings until InitUI
 * applies them in order and lays out again. Item reports arrive in OnBaseMessage, which passes
 * them to m_hOwner and closes the menu after a command.
 */
#include "SarvUI/popups/MenuWnd.h"
#include <cwchar>
#include "SarvUI/popups/MenuItem.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/runtime/Manager.h"

namespace SarvUI {

namespace {
const INT kNoWrapTrailing = 0x1800;
const int kTextMargin = 4;
const int kSeparatorHeight = 4;
const UINT kCommand = 2;
const UINT kCheckPressed = 7;
const DWORD kMenuStyle = WS_POPUP | 0x080B;
} // namespace

MenuWnd::MenuWnd(MObject* parent)
    : m_pParentObject(parent), m_uNotify(0), m_strFont(Manager::GetFontName()), m_nFontSize(Manager::GetFontWidth()),
      m_nFontStyle(0), m_nTextIndent(5), m_nItemHeight(35), m_nMenuWidth(300), m_nFrameInset(0), m_nTopPadding(6),
      m_nBottomPadding(6), m_hOwner(nullptr), m_pArrowImage(nullptr), m_nArrowWidth(0), m_nArrowHeight(0),
      m_pHoverImage(nullptr), m_nHoverWidth(0), m_nHoverHeight(0), m_clrHover(0xFFFF0000)
{
    m_clrKey = 0x00FFFFFF;
}

MenuWnd::~MenuWnd()
{
    // A menu deleted while its window exists: the window goes now, and the
    // menu does not delete itself again.
    BeginTeardown();
    if (IsValid())
        ::DestroyWindow(m_hWnd);
}

// Once the host released its controls: the menu goes with its window, after
// the message being handled (if any) is done.
int MenuWnd::PostNcDestroy()
{
    DeleteWithWindow();
    return 1;
}

// --- creation -------------------------------------------------------------------------

int MenuWnd::CreateWindowAt(HWND owner, CPoint point, UINT notifyMessage, int width)
{
    // An open menu counts as success and keeps its owner, anchor and message. The Create overloads
    // with a background still go on to load it.
    if (IsValid())
        return 1;
    m_uNotify = notifyMessage;
    // A width of zero or less keeps the current m_nMenuWidth, which starts at 300.
    if (width > 0)
        m_nMenuWidth = width;
    // Owner and anchor are stored before the window is created, so code that runs during creation
    // already finds them.
    m_hOwner = owner;
    m_ptAnchor = point;
    // The window starts as a square: width 300 at point (100, 50) gives (100, 50, 400, 350).
    // SetMenuPoint sets the real height from the rows.
    return MWindow::Create(owner, L"Menu Window", kMenuStyle, 0,
                  CRect(point.x, point.y, point.x + m_nMenuWidth, point.y + m_nMenuWidth)) ? 1 : 0;
}

int MenuWnd::Create(HWND owner, CPoint point, UINT notifyMessage, UINT backResource, int corner, int width,
                    enumBackMode mode)
{
    if (!CreateWindowAt(owner, point, notifyMessage, width))
        return 0;
    m_pm.LoadBKImage(backResource, CString(L"PNG"));
    m_pm.SetBackMode(mode, corner);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    return 1;
}

int MenuWnd::Create(HWND owner, CPoint point, UINT notifyMessage, CString backPath, int corner, int width,
                    enumBackMode mode)
{
    if (!CreateWindowAt(owner, point, notifyMessage, width))
        return 0;
    m_pm.LoadBKImage(backPath);
    m_pm.SetBackMode(mode, corner);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    return 1;
}

int MenuWnd::Create(HWND owner, CPoint point, UINT notifyMessage)
{
    return CreateWindowAt(owner, point, notifyMessage, 0);
}

// --- items -------------------------------------------------------------------------------

void MenuWnd::StyleItem(MenuItem* item)
{
    item->SetFont(m_strFont.GetString(), m_nFontSize, static_cast<Gdiplus::FontStyle>(m_nFontStyle));
}

MenuItem* MenuWnd::AddItem(CString title, UINT id)
{
    // The cast is unchecked: it relies on the class name making CreateControl return a MenuItem or
    // null.
    auto* item = static_cast<MenuItem*>(m_pm.CreateControl(1, this, L"MenuItem", id, CRect(), title.GetString(), 1, 1));
    if (item)
        StyleItem(item);
    return item;
}

int MenuWnd::AddMenu(CString title, UINT id, int iconResource, int, int)
{
    MenuItem* item = AddItem(title, id);
    // An iconResource of -1 means no icon. The last two parameters are ignored, and the result is
    // -1 whether or not the item was created.
    if (item && iconResource != -1)
        item->LoadIcon(static_cast<UINT>(iconResource), CString(L"PNG"), 4);
    SetMenuPoint();
    return -1;
}

int MenuWnd::AddMenu(CString title, UINT id, CString iconPath, int, int)
{
    MenuItem* item = AddItem(title, id);
    if (item && !iconPath.IsEmpty())
        item->LoadIcon(iconPath.GetString(), 4);
    SetMenuPoint();
    return -1;
}

int MenuWnd::AddCheckMenu(CString title, UINT id, int checked)
{
    MenuItem* item = AddItem(title, id);
    // Unlike AddMenu, this reports a failed creation with 0, and skips the layout since no row was
    // added.
    if (!item)
        return 0;
    item->SetCheckable(1);
    item->SetGroupName(CString());
    item->SetControlCheck(checked);
    SetMenuPoint();
    return 1;
}

int MenuWnd::AddSeparator(UINT id, CString imagePath)
{
    MenuItem* item = AddItem(CString(), id);
    if (item) {
        // Must be set before SetMenuPoint runs, which leaves separators out of the width
        // measurement and gives them 4 pixels instead of a full row.
        item->SetSeparator(1);
        if (!imagePath.IsEmpty())
            item->LoadIcon(imagePath.GetString(), 1);
    }
    SetMenuPoint();
    return -1;
}

// Null also when the control with this id is not a MenuItem.
MenuItem* MenuWnd::GetItem(UINT id) { return dynamic_cast<MenuItem*>(m_pm.GetControl(id)); }

// --- layout ------------------------------------------------------------------------------

void MenuWnd::SetMenuPoint()
{
    // The loops run over a copy of the list, so calls made on the controls cannot upset the
    // iteration.
    std::vector<MControl*> controls = m_pm.CopyControls();
    // The menu grows to its widest title (once its host has the font).
    if (Gdiplus::FontFamily* family = m_pm.FindTempFont(m_strFont.GetString())) {
        Gdiplus::Font font(family, static_cast<Gdiplus::REAL>(m_nFontSize), m_nFontStyle, Gdiplus::UnitPixel);
        Gdiplus::StringFormat format(0, LANG_NEUTRAL);
        format.SetAlignment(Gdiplus::StringAlignmentNear);
        format.SetFormatFlags(kNoWrapTrailing);
        if (font.GetLastStatus() == Gdiplus::Ok)
            for (MControl* control : controls) {
                auto* item = dynamic_cast<MenuItem*>(control);
                if (!item || item->IsSeparator() || item->GetTitle().IsEmpty())
                    continue;
                const int textWidth = MRender::GetTextBounds(font, format, item->GetTitle()).Width;
                // The width only grows. At width 300 with indent 5 and margin 4 there are 291
                // pixels for text, so a title of 320 makes the menu 329 wide. Removing that title
                // later does not narrow it again.
                if (m_nMenuWidth - m_nTextIndent - kTextMargin < textWidth)
                    m_nMenuWidth = textWidth + m_nTextIndent + kTextMargin;
            }
    }
    // Zero padding counts as 2, here and at the bottom. With padding 6 and row height 35, a first
    // row covers 6 to 41, a separator after it draws at 42 to 43, and the next row starts at 45.
    int y = m_nTopPadding ? m_nTopPadding : 2;
    for (MControl* control : controls) {
        if (control->IsRemoved())
            continue;
        auto* item = dynamic_cast<MenuItem*>(control);
        CRect rect;
        if (item) {
            item->SetFrameWidth(m_nFrameInset);
            if (!item->IsVisible()) {
                // A hidden item gets an empty rectangle and leaves y alone, so the rows below
                // close up.
                rect = CRect();
            } else if (item->IsSeparator()) {
                // The line is one pixel high and starts past the icon column, though the separator
                // takes up kSeparatorHeight.
                rect = CRect(m_nTextIndent + 1, y + 1, m_nMenuWidth - 1, y + 2);
                y += kSeparatorHeight;
            } else {
                rect = CRect(2, y, m_nMenuWidth - 2, y + m_nItemHeight);
                y += m_nItemHeight;
                item->SetIconColumnWidth(m_nTextIndent);
                // A hover image takes precedence; the colour is passed on only when there is none.
                if (m_pHoverImage)
                    item->SetHoverImage(m_pHoverImage, m_nHoverWidth, m_nHoverHeight);
                else
                    item->SetHoverColor(m_clrHover);
                if (m_pArrowImage)
                    item->SetArrowImage(m_pArrowImage, m_nArrowWidth, m_nArrowHeight);
            }
        }
        // The old and new rectangles are repainted together, so a control that moved leaves
        // nothing behind at its former place.
        const CRect old = control->GetRect();
        control->SetControlRect(rect);
        if (control->IsVisible())
            control->UpdateControl(old.Union(rect), 0, 1);
    }
    const int height = y + (m_nBottomPadding ? m_nBottomPadding : 2);
    // Items may be added before the window exists: their rectangles are set, and a later call
    // sizes the window.
    if (!IsValid())
        return;
    // Kept on the work area: a menu near its bottom or right edge opens
    // above or to the left of its point.
    RECT work = {};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    int left = m_ptAnchor.x, top = m_ptAnchor.y;
    // With the work area from 0 to 1040, a menu 300 high at y 900 would end at 1200, so it opens
    // at 600. If it fits neither way it stays at its anchor. The horizontal test works alike.
    if (top + height > work.bottom && m_ptAnchor.y - height >= work.top)
        top = m_ptAnchor.y - height;
    if (left + m_nMenuWidth > work.right && m_ptAnchor.x - m_nMenuWidth >= work.left)
        left = m_ptAnchor.x - m_nMenuWidth;
    ::SetWindowPos(m_hWnd, nullptr, left, top, m_nMenuWidth, height, SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

// --- pending settings ----------------------------------------------------------------------

void MenuWnd::SetItemTitle(CString key, CString title)
{
    MenuItemSetting s;
    s.key = key;
    s.title = title;
    // Entries are appended, not merged, so for the same key the later one wins. InitUI takes an
    // empty title as no change.
    m_vecSettings.push_back(s);
}

void MenuWnd::SetItemVisible(CString key, int visible)
{
    MenuItemSetting s;
    s.key = key;
    // Reduced to 0 or 1 because InitUI compares with exactly these values; a raw 5 would be
    // ignored.
    s.visible = visible ? 1 : 0;
    m_vecSettings.push_back(s);
}

void MenuWnd::SetItemEnable(CString key, int enabled)
{
    MenuItemSetting s;
    s.key = key;
    // Reduced to 0 or 1 so that a caller's -1 means enabled and is not mistaken for InitUI's mark
    // for no change.
    s.enabled = enabled ? 1 : 0;
    m_vecSettings.push_back(s);
}

void MenuWnd::SetItemCheck(CString key, int check)
{
    MenuItemSetting s;
    s.key = key;
    s.check = check ? 1 : 0;
    m_vecSettings.push_back(s);
}

MenuItem* MenuWnd::FindByKey(const CString& key)
{
    if (key.IsEmpty())
        return nullptr;
    const wchar_t* text = key.GetString();
    wchar_t* end = nullptr;
    // The key counts as a number only if the whole text was read: "12" matches id 12 or the title
    // "12", but "12a" stops at the letter and can match a title only. The first match in control
    // order wins.
    const unsigned long id = std::wcstoul(text, &end, 10);
    for (MControl* control : m_pm.CopyControls()) {
        auto* item = dynamic_cast<MenuItem*>(control);
        if (!item)
            continue;
        if ((end && *end == L'\0' && item->GetControlID() == id) || item->GetTitle() == key)
            return item;
    }
    return nullptr;
}

void MenuWnd::InitUI(CRect)
{
    for (const MenuItemSetting& s : m_vecSettings) {
        MenuItem* item = FindByKey(s.key);
        // A setting whose key matches no item is dropped, as the list is cleared below.
        if (!item)
            continue;
        if (!s.title.IsEmpty())
            item->SetTitle(s.title.GetString());
        if (s.visible == 0 && item->IsVisible())
            item->SetControlVisible(0);
        else if (s.visible == 1 && !item->IsVisible())
            item->SetControlVisible(1);
        if (s.enabled != -1)
            item->SetControlEnabled(s.enabled);
        // The check needs an item that is enabled at this moment, so queue order counts: for a
        // disabled item, SetItemEnable must be called before SetItemCheck.
        if (s.check != -1 && item->IsEnabled() && item->IsCheckable())
            item->SetCheck(s.check);
    }
    m_vecSettings.clear();
    // Laid out again because new titles can widen the menu and visibility changes move the rows.
    SetMenuPoint();
}

// --- reports ---------------------------------------------------------------------------------

long MenuWnd::OnBaseMessage(UINT id, UINT code, UINT wParam, long)
{
    // Both codes are reported, but only a command closes the menu, so several check items can be
    // toggled while it stays open.
    if (code != kCommand && code != kCheckPressed)
        return 0;
    // The owner may have been destroyed while the menu was open. The item's id travels in lParam.
    if (m_hOwner && ::IsWindow(m_hOwner))
        ::PostMessageW(m_hOwner, m_uNotify, wParam, static_cast<LPARAM>(id));
    if (code == kCommand)
        CloseWindow(); // posted: the click that chose the item is still being handled
    return 1;
}

long MenuWnd::SendMessageToParent(UINT, UINT code, UINT wParam, long lParam)
{
    // Unlike OnBaseMessage, this posts for every code and hands on the caller's lParam instead of
    // an id.
    if (m_hOwner && ::IsWindow(m_hOwner))
        ::PostMessageW(m_hOwner, m_uNotify, wParam, lParam);
    if (code == kCommand)
        CloseWindow();
    return 1;
}

} // namespace SarvUI
