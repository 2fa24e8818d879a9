/*
 * Paints a text field from a strip of four prepared state pictures and lays a CEditWnd overlay on
 * it for the typing itself. Focus, or a press on the text area, runs ShowEdit, which opens the
 * overlay with the text in m_strTitle. Typing comes back through OnOverlayTextChanged, and
 * HideEdit takes over the final text before closing the overlay. The mouse and focus handlers
 * choose m_nState, DrawControl copies the picture for it, and SendMessageW reports the events by
 * code.
 */
#include "SarvUI/controls/edit/MEdit.h"
#include <cwchar>
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/runtime/MWindow.h"
#include "SarvUI/runtime/Manager.h"

namespace SarvUI {

namespace {

// One picture per m_nState: 0 at rest, 1 under the mouse, 2 pressed or focused, 3 disabled.
const int kCells = 4;
const int kDisabledState = 3;
const COLORREF kGrey = 0x00808080;
const UINT kFormatCentred = 0x00040025;
const UINT kFormatMultiLine = 0x00002014;
const UINT kFormatSingle = 0x00040024;
const int kTextInset = 8;
const int kIconGap = 6;
const int kIconRightMargin = 9;
const LONG kBoldWeightIncrease = 700;

// Sizes 10 and 12 get extra room, 14 and 18 pixels; another size is its own height, so the default
// 14 gives 14.
int SingleLineHeight(int fontSize)
{
    if (fontSize == 10)
        return 14;
    if (fontSize == 12)
        return 18;
    return fontSize;
}

} // namespace

MEdit::MEdit(MObject* parent, unsigned id, CRect rect, const wchar_t* hint, int visible, int enabled)
    : MControlFont(parent, id, rect, L"", visible, enabled, 1), m_strHint(hint), m_bPassword(0), m_bMultiLine(0),
      m_bReadOnly(0), m_bNumberOnly(0), m_bCharMessage(1), m_nLimit(120), m_chPassword(0x25CF),
      m_clrEditBack(0x00351806), m_pEdit(nullptr), m_hFont(nullptr), m_nState(enabled ? 0 : kDisabledState),
      m_nFrameCorner(4), m_pIcon(nullptr), m_nIconWidth(0), m_nIconHeight(0), m_nIconStates(4), m_bCustomTextRect(0),
      m_nIconState(0), m_bPressedInside(0)
{
    m_strFont = L"Arial";
    m_nFontWidth = 14;
    SetTextColor(Gdiplus::Color(0xFFFFFFFF));
    m_bTabStop = 1;
}

MEdit::~MEdit()
{
    // m_pEdit is cleared first, so a callback during disposal finds no overlay. The font goes
    // after the overlay, which was given the same handle.
    if (CEditWnd* edit = m_pEdit) {
        m_pEdit = nullptr;
        edit->Dispose();
    }
    delete m_pIcon;
    if (m_hFont)
        ::DeleteObject(m_hFont);
}

// --- text ----------------------------------------------------------------------

void MEdit::SetControlTitle(const wchar_t* text)
{
    if (!text || m_strTitle == text)
        return;
    // Stored before PutText, so that a change callback from the overlay would compare equal and
    // send no code 26.
    m_strTitle = text;
    if (m_pEdit)
        m_pEdit->PutText(text);
    Repaint(1);
}

// Reading the title ends editing: HideEdit commits the overlay's text and sends code 29.
// GetEditText reads the current text and leaves the overlay open.
CString MEdit::GetControlTitle()
{
    HideEdit();
    return m_strTitle;
}

// Stores the text without a repaint and without touching an open overlay, whose own text replaces
// this one in HideEdit.
void MEdit::SetEditText(const wchar_t* text)
{
    if (text)
        m_strTitle = text;
}

CString MEdit::GetEditText()
{
    if (m_pEdit && m_pEdit->IsWindowVisible())
        return m_pEdit->GetText();
    return m_strTitle;
}

void MEdit::SetTipInfo(const wchar_t* text)
{
    CString hint(text);
    if (hint == m_strHint)
        return;
    m_strHint = hint;
    Repaint(1);
}

void MEdit::EnablePassWord(int enable)
{
    // Reduced to 0 or 1, so that turning on with 5 what is already on with 1 counts as no change.
    enable = enable ? 1 : 0;
    if (enable == m_bPassword)
        return;
    m_bPassword = enable;
    Repaint(1);
}

COLORREF MEdit::GetEditTextColor() const
{
    // ARGB keeps red in the high byte and COLORREF in the low one: 0xFF112233 becomes 0x00332211,
    // and alpha is dropped.
    const Gdiplus::ARGB argb = m_clrText.GetValue();
    return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

// --- font -----------------------------------------------------------------------

void MEdit::SetEditFont()
{
    SetEditFont(m_strFont.GetString(), m_nFontWidth, (m_nFontStyle & Gdiplus::FontStyleBold) ? 1 : 0,
                (m_nFontStyle & Gdiplus::FontStyleUnderline) ? 1 : 0,
                (m_nFontStyle & Gdiplus::FontStyleItalic) ? 1 : 0);
}

void MEdit::SetEditFont(const wchar_t* face, int size, int bold, int underline, int italic)
{
    // The stock GUI font supplies the fields that are not set below.
    LOGFONTW lf = {};
    if (!::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf))
        return;
    if (face)
        std::wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    // wcsncpy adds no terminator when the name fills all the characters it may copy.
    lf.lfFaceName[LF_FACESIZE - 1] = L'\0';
    lf.lfCharSet = DEFAULT_CHARSET;
    // A negative height asks for the character height without internal leading, so 14 means
    // 14-pixel characters.
    lf.lfHeight = -size;
    if (bold)
        lf.lfWeight += kBoldWeightIncrease;
    lf.lfUnderline = underline ? TRUE : FALSE;
    lf.lfItalic = italic ? TRUE : FALSE;
    HFONT font = ::CreateFontIndirectW(&lf);
    if (!font)
        return;
    HFONT old = m_hFont;
    m_hFont = font;
    // The overlay moves to the new font before the old one is deleted, as it may still be drawing
    // with it. If creation failed above, the old font stays in use.
    if (m_pEdit)
        m_pEdit->SetFont(font);
    if (old)
        ::DeleteObject(old);
    Repaint(1);
}

// Creates the font on first use; the result is still null if creation fails.
HFONT MEdit::GetDefaultFont()
{
    if (!m_hFont)
        SetEditFont();
    return m_hFont;
}

// --- geometry -------------------------------------------------------------------

void MEdit::SetTextRect(CRect rect)
{
    // Taken in the coordinates of m_rcControl. From now on CalcTextRect returns it unchanged, and
    // SetControlRect no longer resets it.
    m_rcText = rect;
    m_bCustomTextRect = 1;
}

CRect MEdit::GetTextRect() { return m_bCustomTextRect ? m_rcText : CalcTextRect(1); }

CRect MEdit::CalcTextRect(int recompute)
{
    // An empty m_rcText marks the cached area as stale. A custom area wins even when recompute is
    // set.
    if (m_bCustomTextRect || (!m_rcText.IsRectEmpty() && !recompute))
        return m_rcText;
    const CRect& r = m_rcControl;
    if (IsMultLine()) {
        m_rcText = CRect(r.left + 6, r.top + 5, r.right - 6, r.bottom - 5);
    } else {
        const int height = SingleLineHeight(m_nFontWidth);
        // In a field 30 pixels high, size 14 starts 8 pixels down, and size 12, with its height of
        // 18, starts 6 down.
        const int top = r.top + (r.Height() - height) / 2;
        int right = r.right - kTextInset;
        // With a 16-pixel icon the text ends 30 pixels before the right edge and the icon starts
        // 25 before it, which leaves 5 between them.
        if (m_pIcon)
            right -= m_nIconWidth + kIconGap;
        m_rcText = CRect(r.left + kTextInset, top, right, top + height);
    }
    return m_rcText;
}

// Runs after a new icon and after a new control rectangle, since either may arrive first; it waits
// until both are there.
void MEdit::PlaceIcon()
{
    if (!m_pIcon || m_rcControl.IsRectEmpty())
        return;
    const int top = m_rcControl.top + (m_rcControl.Height() - m_nIconHeight) / 2;
    m_rcIcon = CRect(m_rcControl.right - m_nIconWidth - kIconRightMargin, top, m_rcControl.right - kIconRightMargin,
                     top + m_nIconHeight);
}

int MEdit::SetIconImage(const wchar_t* path, int states)
{
    if (!path || !*path || states < 1)
        return 0;
    Gdiplus::Image* image = MRender::LoadImageFromFile(Manager::GetSkinPath(path));
    if (!image)
        return 0;
    // The states lie side by side: an image 64 wide with 4 states gives 16 each. One narrower than
    // its state count gives 0 and is refused, and the previous icon stays.
    const int width = static_cast<int>(image->GetWidth()) / states;
    if (width < 1) {
        delete image;
        return 0;
    }
    delete m_pIcon;
    m_pIcon = image;
    m_nIconWidth = width;
    m_nIconHeight = static_cast<int>(image->GetHeight());
    m_nIconStates = states;
    PlaceIcon();
    Repaint(1);
    return 1;
}

void MEdit::SetControlRect(CRect rect)
{
    if (rect == m_rcControl)
        return;
    m_rcControl = rect;
    PlaceIcon();
    if (!m_bCustomTextRect)
        m_rcText = CRect();
}

// --- overlay ----------------------------------------------------------------------

int MEdit::IsEditFocused() const
{
    return m_pEdit && m_pEdit->IsWindowVisible() && ::GetFocus() == m_pEdit->GetSafeHwnd();
}

CRect MEdit::ToOverlayCoordinates(CRect rect) const
{
    // For a layered host the result is in screen coordinates: with the window at 100,200 a left
    // edge of 10 becomes 110. Otherwise it stays relative to the host.
    if (m_pManager && m_pManager->IsLayered()) {
        RECT window = {};
        ::GetWindowRect(m_pManager->GetPaintWnd(), &window);
        rect.OffsetRect(window.left, window.top);
    }
    return rect;
}

CRect MEdit::OverlayRect()
{
    CRect rect = m_bCustomTextRect ? m_rcText : CalcTextRect(1);
    if (!rect.IsRectEmpty())
        return rect;
    const CRect& r = m_rcControl;
    if (IsMultLine())
        return CRect(r.left + 6, r.top + 6, r.right - 6, r.bottom - 6);
    const int top = r.top + (r.Height() - m_nFontWidth - 2) / 2 + 1;
    return CRect(r.left + 6, top, r.right - 6, top + m_nFontWidth + 2);
}

void MEdit::ShowEdit()
{
    if (m_bReadOnly || !m_bEnabled || !m_pManager)
        return;
    HWND host = m_pManager->GetPaintWnd();
    if (!host || !::IsWindow(host))
        return;
    const CRect rect = ToOverlayCoordinates(OverlayRect());
    if (m_pEdit) {
        m_pEdit->MoveWindow(&rect, TRUE);
    } else {
        // These settings are read when the overlay is created; a later call reuses the window and
        // refreshes position, colours and text.
        EditOverlayStyle style;
        style.password = m_bPassword;
        style.multiLine = IsMultLine();
        style.readOnly = m_bReadOnly;
        style.numberOnly = m_bNumberOnly;
        style.limit = m_nLimit;
        style.passwordChar = m_chPassword;
        style.background = m_clrEditBack;
        style.text = GetEditTextColor();
        style.align = m_uAlignment == 1 ? ES_CENTER : m_uAlignment == 2 ? ES_RIGHT : 0;
        style.enabled = m_bEnabled;
        auto* edit = new CEditWnd(this, style, GetDefaultFont());
        // m_pEdit is set only after success, so a failed creation leaves the field without an
        // overlay and the next call tries again.
        if (!edit->CreateOverlay(host, rect, m_pManager->IsLayered())) {
            edit->Dispose();
            return;
        }
        m_pEdit = edit;
    }
    m_pEdit->SetColors(GetEditTextColor(), m_clrEditBack);
    m_pEdit->PutText(m_strTitle.GetString());
    m_pEdit->Open();
    if (!m_pEdit)
        return; // the owner went while the focus moved
    m_bFocused = 1;
    SendMessageW(30, 0, 0);
}

void MEdit::HideEdit()
{
    // Cleared ahead of the early return, because a read-only field can be focused without an
    // overlay.
    m_bFocused = 0;
    if (!m_pEdit || !m_pEdit->IsWindowVisible())
        return;
    // Fetched while the overlay is still open; the comparison avoids a repaint when nothing was
    // typed.
    CString text = m_pEdit->GetText();
    if (!(text == m_strTitle)) {
        m_strTitle = text;
        Repaint(1);
    }
    m_pEdit->Close();
    SendMessageW(29, 0, 0);
}

void MEdit::OnOverlayTextChanged(const CString& text)
{
    // Text that came from m_strTitle itself, as through PutText, must not be reported as a change.
    if (text == m_strTitle)
        return;
    m_strTitle = text;
    Repaint(1);
    SendMessageW(26, 0, 0);
}

void MEdit::OnOverlayKillFocus() { SendMessageW(29, 0, 0); }

void MEdit::OnOverlayReturn()
{
    // Gives up the manager's focus while the field surely still exists.
    if (m_pManager && m_pManager->GetFocusControl() == this)
        m_pManager->AssignFocusControl(nullptr);
    SetControlFocus(0); // last: its code 29 may end this field
}

void MEdit::OnOverlayDestroyed()
{
    // With the pointer cleared, the next ShowEdit builds a new overlay.
    m_pEdit = nullptr;
    m_bFocused = 0;
    // The overlay also goes when the host window is destroyed: no repaint then.
    HWND host = m_pManager ? m_pManager->GetPaintWnd() : nullptr;
    if (host && ::IsWindowVisible(host))
        Repaint(1);
}

// --- painting ---------------------------------------------------------------------

void MEdit::Repaint(int update) { UpdateControl(update); }

void MEdit::DrawCell(HDC dc, int cell, int width, int height)
{
    const int x = cell * width;
    if (m_pImage && m_nImageWidth > 0) {
        Gdiplus::Graphics graphics(dc);
        MRender::DrawImageFrame(graphics, m_pImage, CRect(x, 0, x + width, height), cell * m_nImageWidth, 0,
                                m_nImageWidth, m_nImageHeight, m_nFrameCorner);
    }
    CString text;
    COLORREF color = kGrey;
    if (!m_strTitle.IsEmpty()) {
        // One password character per text character: "abc" is drawn as three. The hint is never
        // masked.
        text = m_bPassword ? CString(std::wstring(m_strTitle.GetLength(), m_chPassword).c_str()) : m_strTitle;
        if (cell != kDisabledState)
            color = GetEditTextColor();
    } else {
        text = m_strHint;
    }
    if (text.IsEmpty())
        return;
    CRect box = CalcTextRect(0);
    // Moves the text area from window to strip coordinates. For a field at left 50 and 200 wide,
    // cell 2 starts at 400, so text at 58 lands at 408.
    box.OffsetRect(x - m_rcControl.left, -m_rcControl.top);
    UINT format = m_uAlignment == 1 ? kFormatCentred : IsMultLine() ? kFormatMultiLine : kFormatSingle;
    ::SetBkMode(dc, TRANSPARENT);
    MRender::DrawTextW(dc, box, text.GetString(), color, GetDefaultFont(), format);
}

void MEdit::DrawControl(HDC& dc, CRect)
{
    const int width = m_rcControl.Width();
    const int height = m_rcControl.Height();
    if (width <= 0 || height <= 0)
        return;
    if (!m_bUpdate) {
        UpdateMemDC(dc, width * kCells, height);
        if (!m_hMemDC)
            return;
        for (int i = 0; i < kCells; ++i) {
            // Each cell starts with the background under the field, so transparent parts of the
            // frame image show it.
            MRender::BitBlt(m_hMemDC, i * width, 0, width, height, dc, m_rcControl.left, m_rcControl.top);
            DrawCell(m_hMemDC, i, width, height);
        }
    }
    if (!m_hMemDC)
        return;
    const int cell = m_nState < 0 || m_nState >= kCells ? 0 : m_nState;
    MRender::BitBlt(dc, m_rcControl.left, m_rcControl.top, width, height, m_hMemDC, cell * width, 0);
    // The icon is drawn straight onto the target, outside the strip, because its state changes
    // independently of m_nState.
    if (m_pIcon && m_nIconWidth > 0) {
        Gdiplus::Graphics graphics(dc);
        const int state = m_nIconState < m_nIconStates ? m_nIconState : 0;
        graphics.DrawImage(m_pIcon, Gdiplus::Rect(m_rcIcon.left, m_rcIcon.top, m_nIconWidth, m_nIconHeight),
                           state * m_nIconWidth, 0, m_nIconWidth, m_nIconHeight, Gdiplus::UnitPixel);
    }
}

// --- input ---------------------------------------------------------------------------

int MEdit::SetControlFocus(int focus)
{
    // A disabled field ignores both gaining and losing focus, which keeps it in state 3.
    if (!m_bEnabled)
        return 0;
    const int old = m_nState;
    if (focus) {
        m_nState = 2;
        ShowEdit();
        m_bFocused = 1; // also a read-only field takes Space while focused
        if (old != m_nState)
            Repaint(1);
        return old != m_nState ? 1 : 0;
    }
    m_nState = 0;
    if (old != m_nState)
        Repaint(1);
    HideEdit(); // last: its code 29 may end this field
    return old != m_nState ? 1 : 0;
}

void MEdit::SetControlEnabled(int enabled)
{
    enabled = enabled ? 1 : 0;
    if (enabled == m_bEnabled)
        return;
    // Set before HideEdit, so a handler of its code 29 cannot focus the field again.
    m_bEnabled = enabled;
    if (!enabled)
        HideEdit();
    m_nState = enabled ? 0 : kDisabledState;
    Repaint(0);
}

int MEdit::OnControlMouseMove(UINT, CPoint point)
{
    if (!m_bEnabled || m_bFocused)
        return 0;
    const int oldState = m_nState, oldIcon = m_nIconState;
    if (m_rcControl.PtInRect(point)) {
        if (m_nState != 2)
            m_nState = 1;
        // A pressed icon stays pressed while the pointer is on it. Leaving resets it to 0 and
        // coming back gives only 1, so that release sends no code 31.
        m_nIconState = m_pIcon && m_rcIcon.PtInRect(point) ? (m_nIconState == 2 ? 2 : 1) : 0;
    } else {
        m_nState = 0;
        m_nIconState = 0;
    }
    if (oldState != m_nState || oldIcon != m_nIconState)
        Repaint(0);
    return 1;
}

int MEdit::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled || !m_rcControl.PtInRect(point))
        return 0;
    const int oldState = m_nState, oldIcon = m_nIconState;
    if (m_pIcon && m_rcIcon.PtInRect(point)) {
        m_nIconState = 2;
        // A press on the icon must not end in code 2 on release.
        m_bPressedInside = 0;
        HideEdit();
        SendMessageW(9, 0, 0);
    } else {
        m_nState = 2;
        m_bPressedInside = 1;
        ShowEdit();
        SendMessageW(1, 0, 0);
    }
    if (oldState != m_nState || oldIcon != m_nIconState)
        Repaint(0);
    return 1;
}

int MEdit::OnControlLButtonUp(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    const int oldState = m_nState, oldIcon = m_nIconState;
    // Taken and cleared before any message is sent, so one press yields at most one code 2.
    const int pressed = m_bPressedInside;
    m_bPressedInside = 0;
    if (m_rcControl.PtInRect(point)) {
        if (m_pIcon && m_rcIcon.PtInRect(point) && m_nIconState == 2) {
            m_nIconState = 1;
            HideEdit();
            SendMessageW(31, 0, 0);
        } else {
            m_nIconState = 0;
        }
        // An open overlay keeps the field in its focused look.
        m_nState = m_bFocused ? 2 : 1;
    } else {
        m_nState = m_bFocused ? 2 : 0;
        m_nIconState = 0;
    }
    const int changed = oldState != m_nState || oldIcon != m_nIconState;
    if (changed)
        Repaint(0);
    // Code 2 needs press and release within the field. Pressing on the text and releasing over the
    // icon still sends it, but not code 31.
    if (pressed && m_rcControl.PtInRect(point))
        SendMessageW(2, 0, 0);
    return changed;
}

int MEdit::OnControlKeyDown(UINT key, UINT repeat, UINT mods)
{
    // Space without modifiers stands for a full click, so it sends the press and release codes in
    // order.
    if (m_bFocused && key == VK_SPACE && mods == 0) {
        SendMessageW(1, 0, 0);
        SendMessageW(2, 0, 0);
        return 1;
    }
    return MControlFont::OnControlKeyDown(key, repeat, mods);
}

} // namespace SarvUI
