/*
 * Draws a title with an optional background, icon and shadow, and with one marked stretch in its
 * own colour. The setters for title and mark return early when nothing would change, and otherwise
 * store the values and ask for an update. The draw callback runs Render, which paints background
 * and icon, prepares font and format and tries DrawMarked first. If that finds no mark to show, it
 * returns false with nothing drawn, and DrawPlain draws the title whole.
 */
#include "SarvUI/controls/display/MText.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {

namespace {

const UINT kScrollNotifierId = 1;
const UINT kPositionChangedCode = 8;
const int kIconTextGap = 5;

// Horizontal values are 1 and 2, vertical ones 4 and 8, each matched exactly and kept in a field
// of its own. A combined value such as 5 gives the near edge in both functions.
Gdiplus::StringAlignment HorizontalAlignment(unsigned value)
{
    switch (value) {
    case 1: return Gdiplus::StringAlignmentCenter;
    case 2: return Gdiplus::StringAlignmentFar;
    default: return Gdiplus::StringAlignmentNear;
    }
}

Gdiplus::StringAlignment VerticalAlignment(unsigned value)
{
    switch (value) {
    case 4: return Gdiplus::StringAlignmentCenter;
    case 8: return Gdiplus::StringAlignmentFar;
    default: return Gdiplus::StringAlignmentNear;
    }
}

// Gdiplus::Color has no equality operator, so the ARGB values are compared, alpha included.
bool SameColor(const Gdiplus::Color& a, const Gdiplus::Color& b) { return a.GetValue() == b.GetValue(); }

// Draws one part of a marked title in a box from its left edge, as high as
// the control.
struct PartBox {
    Gdiplus::Graphics* graphics;
    const Gdiplus::Font* font;
    const Gdiplus::StringFormat* format;
    float width;
    float height;
    void Draw(const CString& text, float x, float y, const Gdiplus::Brush& brush) const
    {
        if (!text.IsEmpty())
            graphics->DrawString(text.GetString(), -1, font, Gdiplus::RectF(x, y, width, height), format, &brush);
    }
};

} // namespace

MText::MText(MObject* parent, unsigned id, CRect rect, const wchar_t* text, int visible)
    : MControlFont(parent, id, rect, text, visible, 0, 1), m_bShadow(0), m_bTextBack(0),
      m_clrTextBack(0xFF008000), m_clrShadow(0xFF505050), m_clrMark(0xFFED801B), m_nMarkStart(0),
      m_bMultiLine(0), m_bVCenter(0)
{
    QuietWindowMessages(typeid(MText));
}

// --- messages ----------------------------------------------------------------

long MText::OnBaseMessage(UINT id, UINT code, UINT wParam, long lParam)
{
    return OnMessage(id, code, wParam, lParam);
}

long MText::OnMessage(UINT id, UINT code, WPARAM, LPARAM)
{
    if (id == kScrollNotifierId && code == kPositionChangedCode)
        UpdateControl(1);
    return 0;
}

void MText::SetControlRect(CRect rect) { MControlFont::SetControlRect(rect); }

int MText::OnControlScroll(int, UINT, CPoint) { return 1; }

// --- mark and title ----------------------------------------------------------

void MText::SetMarkText(const wchar_t* mark)
{
    // Null leaves the mark alone here; an empty string removes it, as DrawMarked takes that for no
    // mark.
    if (!mark || m_strMark == mark)
        return;
    m_strMark = mark;
    UpdateControl(1);
}

void MText::SetMarkText(const wchar_t* mark, Gdiplus::Color color, int searchStart)
{
    if (!mark)
        return;
    if (m_strMark == mark && SameColor(m_clrMark, color) && m_nMarkStart == searchStart)
        return;
    m_strMark = mark;
    m_clrMark = color;
    m_nMarkStart = searchStart;
    UpdateControl(1);
}

void MText::SetTitleMarkText(const wchar_t* title, const wchar_t* mark, int)
{
    if (!title)
        return;
    const bool sameTitle = m_strTitle == title;
    // With an unchanged title a null mark means no change. With a new title it goes on to
    // StoreTitleAndMark and clears the old mark.
    if (sameTitle && (!mark || m_strMark == mark))
        return;
    StoreTitleAndMark(title, mark);
}

void MText::SetMarkText(const wchar_t* title, const wchar_t* mark, Gdiplus::Color color, int searchStart)
{
    if (!title)
        return;
    const bool sameTitle = m_strTitle == title;
    // Returns before the colour and search start are stored, so both are ignored when the title is
    // the same and the mark is null.
    if (sameTitle && !mark)
        return;
    if (sameTitle && m_strMark == mark && SameColor(m_clrMark, color) && m_nMarkStart == searchStart)
        return;
    // Stored first, because StoreTitleAndMark ends by asking for the update that uses them.
    m_clrMark = color;
    m_nMarkStart = searchStart;
    StoreTitleAndMark(title, mark);
}

void MText::StoreTitleAndMark(const wchar_t* title, const wchar_t* mark)
{
    ClearGDIFont();
    SetControlTitle(title);
    m_strMark = mark; // null clears the mark
    UpdateControl(1);
}

void MText::EnableTextBack(int on, Gdiplus::Color color)
{
    if (on != m_bTextBack) {
        m_bTextBack = on;
        m_clrTextBack = color;
    }
    UpdateControl(1);
}

// --- painting ----------------------------------------------------------------

void MText::DrawControl(HDC& dc, CRect)
{
    DrawThroughCache(dc, [this](HDC cache, int width, int height) { Render(cache, width, height); });
}

void MText::Render(HDC dc, int width, int height)
{
    Gdiplus::Graphics graphics(dc);
    if (m_bTextBack) {
        Gdiplus::SolidBrush back(m_clrTextBack);
        graphics.FillRectangle(&back, 0, 0, width, height);
    }
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);

    float x0 = 0;
    if (m_pImage) {
        // The icon keeps its own size and is centred by height: 16 pixels high in a control of 30,
        // it starts at y 7. One taller than the control gets a negative y and is cut at both ends.
        graphics.DrawImage(m_pImage, Gdiplus::Rect(0, (height - m_nImageHeight) / 2, m_nImageWidth, m_nImageHeight),
                           0, 0, m_nImageWidth, m_nImageHeight, Gdiplus::UnitPixel);
        x0 = static_cast<float>(m_nImageWidth + kIconTextGap);
    }

    Gdiplus::FontFamily* family = GetFontFamily(m_strFont);
    // Background and icon are already drawn by now, so a control without a title still shows them.
    if (!family || !m_pTextBrush || m_strTitle.IsEmpty())
        return;
    Gdiplus::Font font(family, static_cast<Gdiplus::REAL>(m_nFontWidth), m_nFontStyle, Gdiplus::UnitPixel);
    if (font.GetLastStatus() != Gdiplus::Ok)
        return;

    Gdiplus::StringFormat format(0, LANG_NEUTRAL);
    format.SetAlignment(HorizontalAlignment(m_uAlignment));
    format.SetLineAlignment(VerticalAlignment(m_uVAlignment));
    if (m_bMultiLine) {
        format.SetFormatFlags(Gdiplus::StringFormatFlagsNoClip | Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
        // Read for multi-line text only, where it overrides m_uVAlignment.
        if (m_bVCenter)
            format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    } else {
        format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    }

    if (!DrawMarked(graphics, font, format, x0, width, height))
        DrawPlain(graphics, font, format, x0, width, height);
}

// Splits the title around the first match of the mark at or after m_nMarkStart, and colours that
// match only. For the title "one two one", the mark "one" and a start of 1, the match is at 8, the
// part before is "one two " and the part after is empty.
bool MText::DrawMarked(Gdiplus::Graphics& graphics, const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                       float x0, int width, int height)
{
    if (m_strMark.IsEmpty() || m_nMarkStart < 0 || m_nMarkStart > m_strTitle.GetLength())
        return false;
    const int at = m_strTitle.Find(m_strMark, m_nMarkStart);
    if (at < 0)
        return false;
    const CString before = m_strTitle.Left(at);
    const CString after = m_strTitle.Mid(at + m_strMark.GetLength());
    // The format passed in counts trailing spaces. Without that, the space that often ends the
    // first part would be missing from wb and the mark would move left into it.
    const float wb = static_cast<float>(MRender::GetTextBounds(font, format, before).Width);
    const float wm = static_cast<float>(MRender::GetTextBounds(font, format, m_strMark).Width);
    const float wa = static_cast<float>(MRender::GetTextBounds(font, format, after).Width);

    // The three parts form one run: placed in the room after the icon by the
    // horizontal alignment, each part laid out from its own left edge with
    // the control's vertical alignment.
    const float room = static_cast<float>(width) - x0;
    // The 4 is two pixels of gap on each side of the mark. With a width of 200, no icon and parts
    // of 40, 30 and 50, the run is 124; centred, it starts at 38, the mark at 80 and the last part
    // at 112.
    const float run = wb + wm + wa + 4;
    float x = x0;
    if (m_uAlignment == 1)
        x += (room - run) / 2;
    else if (m_uAlignment == 2)
        x += room - run;
    // A near-aligned copy, because x already carries the horizontal alignment and a centred part
    // would move again within its wide box.
    Gdiplus::StringFormat part(&format);
    part.SetAlignment(Gdiplus::StringAlignmentNear);
    // Four times the control's width, so that a part is not wrapped or cut at the control's width
    // by its own box.
    const PartBox box = {&graphics, &font, &part, static_cast<float>(width) * 4, static_cast<float>(height)};

    Gdiplus::SolidBrush shadow(m_clrShadow);
    Gdiplus::SolidBrush mark(m_clrMark);
    // A shadow lies one pixel right of and below its part, and is drawn before that part so that
    // the text covers it.
    if (m_bShadow) {
        box.Draw(before, x + 1, 1, shadow);
        box.Draw(m_strMark, x + wb + 3, 1, shadow);
    }
    box.Draw(before, x, 0, *m_pTextBrush);
    box.Draw(m_strMark, x + wb + 2, 0, mark);
    if (m_bShadow)
        box.Draw(after, x + wb + wm + 5, 1, shadow);
    box.Draw(after, x + wb + wm + 4, 0, *m_pTextBrush);
    return true;
}

void MText::DrawPlain(Gdiplus::Graphics& graphics, const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                      float x0, int width, int height)
{
    const Gdiplus::RectF box(x0, 0, static_cast<float>(width) - x0, static_cast<float>(height));
    if (m_bShadow) {
        Gdiplus::SolidBrush shadow(m_clrShadow);
        // Moved without a change of size, so wrapping and alignment come out the same as for the
        // text and the shadow stays one pixel off throughout.
        Gdiplus::RectF moved(box.X + 1, box.Y + 1, box.Width, box.Height);
        graphics.DrawString(m_strTitle.GetString(), -1, &font, moved, &format, &shadow);
    }
    graphics.DrawString(m_strTitle.GetString(), -1, &font, box, &format, m_pTextBrush);
}

} // namespace SarvUI
