/*
 * Draws one menu row and turns mouse input into commands or check changes. Each look of the row is
 * drawn once into a strip of equally wide cells, and m_nState selects the cell that DrawControl
 * copies to the screen. The mouse handlers, SetCheck and SetControlEnabled therefore mostly just
 * change the state number. Plain and checkable items number their states differently, so code that
 * reads a state must also look at m_bCheckable.
 */
#include "SarvUI/popups/MenuItem.h"
#include <memory>
#include "SarvUI/popups/MenuWnd.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/runtime/Manager.h"

namespace SarvUI {

namespace {
const INT kNoWrapTrailing = 0x1800;
// Plain cells in order: normal, hover, pressed, disabled.
const int kPlainCells = 4;
// Cells 0, 1 and 3 are normal, hover and disabled as in plain items, but 2 is checked, 6 checked
// with hover and 7 checked and disabled.
const int kCheckableCells = 8;
const int kCheckableIconStates = 6;
const Gdiplus::ARGB kSeparatorColor = 0xFF3A4456;
const Gdiplus::ARGB kGreyText = 0xFE808080;

// Meaningful only for checkable items, since cell 2 of a plain item is its pressed look.
bool IsCheckedCell(int cell) { return cell == 2 || cell == 6 || cell == 7; }
bool IsDisabledCell(int cell) { return cell == 3 || cell == 7; }
} // namespace

MenuItem::MenuItem(MObject* parent, UINT id, CRect rect, const wchar_t* text, int visible, int enabled)
    : MControlFont(parent, id, rect, text, visible, enabled, 1), m_nState(enabled ? 0 : 3), m_bChecked(0),
      m_bItemPressed(0), m_bCheckable(0), m_bSeparator(0), m_bHasPopup(0), m_pPopup(nullptr), m_hPopup(nullptr),
      m_nIconColumn(30), m_nFrameInset(0), m_strGroupName(L"Menu Group"), m_clrHover(0xFFC95100),
      m_pHoverImage(nullptr), m_nHoverWidth(0), m_nHoverHeight(0), m_pArrowImage(nullptr), m_nArrowWidth(0),
      m_nArrowHeight(0), m_pIcon(nullptr), m_nIconStates(1)
{
    m_nImageCount = 3;
}

MenuItem::~MenuItem()
{
    // A sub-menu still open closes with its item.
    if (m_hPopup && ::IsWindow(m_hPopup))
        ::PostMessageW(m_hPopup, WM_CLOSE, 0, 0);
    // Only the icon belongs to the item. The hover and arrow images are borrowed and must outlive
    // it.
    delete m_pIcon;
}

MenuWnd* MenuItem::GetPopupMenu() const
{
    if (!m_pPopup || !m_hPopup || !::IsWindow(m_hPopup))
        return nullptr;
    // The menu may have been deleted and its handle given to another window, so the pointer is
    // compared with the one bound to the window and not followed. The cast is needed because the
    // window data is read as an MWindow pointer.
    auto* bound = reinterpret_cast<MWindow*>(::GetWindowLongPtrW(m_hPopup, GWLP_USERDATA));
    return bound == static_cast<MWindow*>(m_pPopup) ? m_pPopup : nullptr;
}

void MenuItem::SetPopupMenu(MenuWnd* menu)
{
    // The handle is taken now, so a menu whose window is created later has to be set again before
    // GetPopupMenu returns it.
    m_pPopup = menu;
    m_hPopup = menu ? menu->GetSafeHwnd() : nullptr;
}

int MenuItem::CellCount() const
{
    if (m_bSeparator)
        return 1;
    return m_bCheckable ? kCheckableCells : kPlainCells;
}

void MenuItem::SetCheckable(int checkable)
{
    checkable = checkable ? 1 : 0;
    if (checkable == m_bCheckable)
        return;
    // The number of cells changes and not just the cell shown, hence 1 where SetState passes 0.
    m_bCheckable = checkable;
    UpdateControl(1);
}

void MenuItem::SetHoverImage(Gdiplus::Image* image, int width, int height)
{
    m_pHoverImage = image;
    m_nHoverWidth = width;
    m_nHoverHeight = height;
}

void MenuItem::SetArrowImage(Gdiplus::Image* image, int width, int height)
{
    m_pArrowImage = image;
    m_nArrowWidth = width;
    m_nArrowHeight = height;
}

int MenuItem::TakeIcon(Gdiplus::Image* image, int states)
{
    // Takes ownership of the image. One too narrow for its states is deleted here and the present
    // icon stays: 96 pixels with 4 states give 24 each, while 3 pixels with 4 states give 0 and
    // are refused.
    if (!image)
        return 0;
    if (static_cast<int>(image->GetWidth()) / states < 1) {
        delete image;
        return 0;
    }
    delete m_pIcon;
    m_pIcon = image;
    m_nIconStates = states;
    UpdateControl(1);
    return 1;
}

int MenuItem::LoadIcon(const wchar_t* path, int states)
{
    // At least one state is required because TakeIcon divides by the number.
    if (!path || !*path || states < 1)
        return 0;
    return TakeIcon(MRender::LoadImageFromFile(Manager::GetSkinPath(path)), states);
}

int MenuItem::LoadIcon(UINT id, CString type, int states)
{
    if (states < 1)
        return 0;
    return TakeIcon(MRender::LoadImageFromIDResource(id, type, Manager::GetInstance()), states);
}

// --- check ----------------------------------------------------------------------

int MenuItem::SetCheck(int check)
{
    if (!m_bCheckable)
        return 0;
    // A disabled item keeps its mark, and the unchanged value is returned.
    if (!m_bEnabled)
        return m_bChecked;
    check = check ? 1 : 0;
    if (check != m_bChecked) {
        m_bChecked = check;
        SetState(check ? 2 : 0);
    }
    return m_bChecked;
}

void MenuItem::SetControlCheck(int check)
{
    // Sets mark and state directly and redraws even if nothing changed, where SetCheck filters
    // such calls.
    m_bChecked = check ? 1 : 0;
    m_nState = m_bChecked ? 2 : 0;
    UpdateControl(0);
}

void MenuItem::SetState(int state)
{
    if (state == m_nState)
        return;
    m_nState = state;
    UpdateControl(0);
}

// --- painting -----------------------------------------------------------------------

void MenuItem::DrawCell(Gdiplus::Graphics& graphics, int cell, int width, int height)
{
    // Cells lie side by side, so cell 3 of a row 200 wide starts at 600.
    const int x = cell * width;
    if (m_bSeparator) {
        if (m_pIcon) {
            // The image is repeated across the row and the last piece is cut to fit: 20 pixels
            // across 50 give 20, 20 and 10. The test for w above 0 keeps the loop from running
            // forever.
            const int w = static_cast<int>(m_pIcon->GetWidth()), h = static_cast<int>(m_pIcon->GetHeight());
            const int top = (height - h) / 2;
            for (int left = 0; w > 0 && left < width; left += w)
                graphics.DrawImage(m_pIcon, Gdiplus::Rect(x + left, top, std::min(w, width - left), h), 0, 0,
                                   std::min(w, width - left), h, Gdiplus::UnitPixel);
        } else {
            Gdiplus::SolidBrush line{Gdiplus::Color(kSeparatorColor)};
            graphics.FillRectangle(&line, x, (height - 1) / 2, width, 1);
        }
        return;
    }
    // A plain item is highlighted while hovered or pressed. In a checkable one, cell 2 means
    // checked without the mouse over it and gets no highlight.
    const bool hover = m_bCheckable ? (cell == 1 || cell == 6) : (cell == 1 || cell == 2);
    if (hover) {
        const Gdiplus::Rect fill(x + m_nFrameInset, 0, width - 2 * m_nFrameInset, height);
        if (m_pHoverImage) {
            graphics.DrawImage(m_pHoverImage, fill, 0, 0, m_nHoverWidth, m_nHoverHeight, Gdiplus::UnitPixel);
        } else {
            Gdiplus::SolidBrush brush{Gdiplus::Color(m_clrHover)};
            graphics.FillRectangle(&brush, fill);
        }
    }
    if (m_pIcon) {
        const int states = m_bCheckable ? kCheckableIconStates : m_nIconStates;
        const int stateWidth = static_cast<int>(m_pIcon->GetWidth()) / states;
        const int iconHeight = static_cast<int>(m_pIcon->GetHeight());
        // An icon with fewer states than cells shows its first picture for the remaining ones, so
        // a single picture serves them all.
        int state = cell < states ? cell : 0;
        if (m_bCheckable && cell >= kCheckableIconStates)
            state = 2; // checked hover and checked disabled show the checked icon
        // The picture is centred in the icon column: 16 pixels in a column of 30 start at 7.
        graphics.DrawImage(m_pIcon,
                           Gdiplus::Rect(x + (m_nIconColumn - stateWidth) / 2, (height - iconHeight) / 2, stateWidth,
                                         iconHeight),
                           state * stateWidth, 0, stateWidth, iconHeight, Gdiplus::UnitPixel);
    } else if (m_bCheckable && IsCheckedCell(cell)) {
        // Without an icon a checked item shows a tick at its right end.
        Gdiplus::Pen tick{Gdiplus::Color(IsDisabledCell(cell) ? kGreyText : 0xFFFFFFFF), 2.0f};
        const float cx = static_cast<float>(x + width - 22), cy = height / 2.0f;
        graphics.DrawLine(&tick, cx, cy, cx + 4.0f, cy + 4.0f);
        graphics.DrawLine(&tick, cx + 4.0f, cy + 4.0f, cx + 12.0f, cy - 5.0f);
    }
    if (m_strTitle.IsEmpty())
        return;
    Gdiplus::FontFamily* family = GetFontFamily(m_strFont);
    if (!family)
        return;
    Gdiplus::Font font(family, static_cast<Gdiplus::REAL>(m_nFontWidth), m_nFontStyle, Gdiplus::UnitPixel);
    if (font.GetLastStatus() != Gdiplus::Ok)
        return;
    Gdiplus::StringFormat format(0, LANG_NEUTRAL);
    format.SetAlignment(Gdiplus::StringAlignmentNear);
    // 0 aligns to the top and 8 to the bottom; other values centre the text.
    format.SetLineAlignment(m_uVAlignment == 0 ? Gdiplus::StringAlignmentNear
                            : m_uVAlignment == 8 ? Gdiplus::StringAlignmentFar
                                                 : Gdiplus::StringAlignmentCenter);
    format.SetFormatFlags(kNoWrapTrailing);
    Gdiplus::SolidBrush text{Gdiplus::Color(IsDisabledCell(cell) ? kGreyText : 0xFFFFFFFF)};
    // Text starts after the icon column even when there is no icon, so that the titles of a menu
    // line up.
    graphics.DrawString(m_strTitle.GetString(), -1, &font,
                        Gdiplus::RectF(static_cast<Gdiplus::REAL>(x + m_nIconColumn), 0.0f,
                                       static_cast<Gdiplus::REAL>(width - m_nIconColumn),
                                       static_cast<Gdiplus::REAL>(height)),
                        &format, &text);
}

void MenuItem::DrawControl(HDC& dc, CRect)
{
    const int width = m_rcControl.Width(), height = m_rcControl.Height();
    if (width <= 0 || height <= 0)
        return;
    const int cells = CellCount();
    if (!m_bUpdate) {
        // The strip holds all cells at once: a plain row 200 wide needs 800 pixels, a checkable
        // one 1600.
        UpdateMemDC(dc, width * cells, height);
        if (!m_hMemDC)
            return;
        // Each cell starts as a copy of what is already behind the row, so that translucent images
        // and smoothed text blend with the real background. This has to come before the drawing.
        for (int i = 0; i < cells; ++i)
            MRender::BitBlt(m_hMemDC, i * width, 0, width, height, dc, m_rcControl.left, m_rcControl.top);
        Gdiplus::Graphics graphics(m_hMemDC);
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
        for (int i = 0; i < cells; ++i)
            DrawCell(graphics, i, width, height);
    }
    if (!m_hMemDC)
        return;
    // Every state maps to a cell of the cache.
    const int cell = m_nState >= 0 && m_nState < cells ? m_nState : 0;
    // State 2 of a row 200 wide is copied from 400. A state without a cell, such as 3 on a
    // separator, uses cell 0.
    MRender::BitBlt(dc, m_rcControl.left, m_rcControl.top, width, height, m_hMemDC, cell * width, 0);
}

// --- input ------------------------------------------------------------------------------

void MenuItem::SetControlEnabled(int enabled)
{
    // The check mark survives disabling: a checked item goes to 7 and comes back to 2.
    enabled = enabled ? 1 : 0;
    if (enabled == m_bEnabled)
        return;
    m_bEnabled = enabled;
    if (enabled)
        m_nState = m_bChecked ? 2 : 0;
    else
        m_nState = m_bCheckable && m_bChecked ? 7 : 3;
    UpdateControl(1);
}

int MenuItem::OnControlMouseMove(UINT, CPoint point)
{
    // While the button is held the pressed look stays, wherever the mouse goes.
    if (!m_bEnabled || m_bItemPressed || m_bSeparator)
        return 0;
    const bool checked = m_bCheckable && m_bChecked;
    const int state = m_rcControl.PtInRect(point) ? (checked ? 6 : 1) : (checked ? 2 : 0);
    if (state == m_nState)
        return 0;
    SetState(state);
    return 1;
}

int MenuItem::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled || m_bSeparator || !m_rcControl.PtInRect(point))
        return 0;
    m_bItemPressed = 1;
    if (m_bCheckable) {
        SetState(m_bChecked ? 6 : 1);
        // Sent before the check changes, so the receiver gets the old mark; the change itself
        // follows when the button is released.
        SendMessageW(7, static_cast<UINT>(m_bChecked), 1);
    } else {
        SetState(2);
    }
    return 1;
}

int MenuItem::OnControlLButtonUp(UINT, CPoint point)
{
    // The flag is read and cleared before any return, so a release outside the row also ends the
    // press.
    const int pressed = m_bItemPressed;
    m_bItemPressed = 0;
    if (!m_bEnabled || m_bSeparator)
        return 0;
    const int old = m_nState;
    if (!m_rcControl.PtInRect(point)) {
        m_nState = m_bCheckable && m_bChecked ? 2 : 0;
    } else if (m_bCheckable) {
        // A release counts only if the press began on this item. With a group name a click can
        // only set the mark, as with radio buttons; with an empty name it toggles.
        if (pressed)
            m_bChecked = m_strGroupName.IsEmpty() ? !m_bChecked : 1;
        m_nState = m_bChecked ? 6 : 1;
    } else {
        m_nState = 1;
        // The command goes out once, on release over the item that was pressed. The new look is
        // requested first, and no member is used after the message returns.
        if (pressed && old != m_nState) {
            UpdateControl(0);
            SendMessageW(2, 0, 0);
            return 1;
        }
    }
    if (old == m_nState)
        return 0;
    UpdateControl(0);
    return 1;
}

} // namespace SarvUI
