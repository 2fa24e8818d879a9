// Alignment origins, outline text bounds and GDI text drawing.
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include "RenderFixture.h"

using namespace rendertest;

TEST(GetOriginPoint, OffsetsForEveryAlignment)
{
    // In h, 1 centres and 2 aligns right; in v, 4 centres and 8 aligns to the bottom. For the
    // first case, (100 - 30) / 2 = 35 and (20 - 10) / 2 = 5. Other values, including the
    // combinations 3, 12 and 5, give offset 0, so the values are matched whole and not bit by bit.
    // Halves are cut towards zero: (10 - 31) / 2 gives -10, not -11. Content larger than its box
    // gets a negative origin.
    const struct { int bw, bh, cw, ch; unsigned h, v; int x, y; } cases[] = {
        {100, 20, 30, 10, 1, 4, 35, 5},   {100, 20, 30, 10, 0, 0, 0, 0},   {100, 20, 30, 10, 2, 8, 70, 10},
        {100, 20, 30, 10, 3, 12, 0, 0},   {100, 20, 30, 10, 2, 0, 70, 0},  {100, 20, 30, 10, 0, 8, 0, 10},
        {100, 21, 31, 10, 1, 4, 34, 5},   {10, 10, 30, 20, 1, 4, -10, -5}, {10, 10, 31, 21, 1, 4, -10, -5},
        {10, 10, 30, 20, 2, 8, -20, -10}, {100, 20, 30, 10, 5, 1, 0, 0},
    };
    for (const auto& c : cases) {
        CPoint p = MRender::GetOriginPoint(c.bw, c.bh, c.cw, c.ch, c.h, c.v);
        EXPECT_EQ(p, CPoint(c.x, c.y)) << c.bw << "x" << c.bh << " " << c.cw << "x" << c.ch << " align " << c.h
                                       << "/" << c.v << " gave " << p.x << "," << p.y;
    }
}

TEST(GetOriginPoint, RectangleFormIsAbsoluteAndTwoPixelsLower)
{
    // The box's corner is added to the offset, and y gets 2 more whatever the vertical alignment.
    // First case: x = 10 + 35 = 45, y = 10 + 5 + 2 = 17.
    const struct { CRect box; unsigned h, v; int x, y; } cases[] = {
        {CRect(10, 10, 110, 30), 1, 4, 45, 17},
        {CRect(10, 10, 110, 30), 0, 0, 10, 12},
        {CRect(10, 10, 110, 30), 2, 8, 80, 22},
        {CRect(-50, 5, 50, 25), 3, 12, -50, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MRender::GetOriginPoint(c.box, 30, 10, c.h, c.v), CPoint(c.x, c.y)) << c.h << "/" << c.v;
}

namespace {

// The Arial stand-in beside the test program, as a private family.
class TextBoundsTest : public ::testing::Test {
protected:
    // Each step needs the one before it: the file fills the collection, the collection yields the
    // family, and the family makes the font. A failed assertion here keeps the test body from
    // running.
    void SetUp() override
    {
        std::wstring file = std::wstring(Manager::GetExeFolder().GetString()) + L"font\\Arial.ttf";
        ASSERT_EQ(m_fonts.AddFontFile(file.c_str()), Gdiplus::Ok);
        INT found = 0;
        ASSERT_EQ(m_fonts.GetFamilies(1, &m_family, &found), Gdiplus::Ok);
        ASSERT_EQ(found, 1);
        // The size is in pixels and equals the 20.0f that Outline passes as em size; the two must
        // change together or the reference widths no longer apply.
        m_font.reset(new Gdiplus::Font(&m_family, 20.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel));
        ASSERT_EQ(m_font->GetLastStatus(), Gdiplus::Ok);
    }

    // Outline bounds measured here, as the reference the sizes are built from.
    Gdiplus::RectF Outline(const wchar_t* text, const Gdiplus::StringFormat& format, float width = 0)
    {
        Gdiplus::GraphicsPath path;
        path.AddString(text, -1, &m_family, Gdiplus::FontStyleRegular, 20.0f, Gdiplus::RectF(0, 0, width, 0), &format);
        Gdiplus::RectF bounds;
        path.GetBounds(&bounds);
        return bounds;
    }

    // Adds one of two amounts, depending on whether the value has a fraction, then truncates. With
    // (4, 1), 22.5 becomes 26 and 23.0 becomes 24.
    static int Padded(float value, int fractional, int whole)
    {
        return static_cast<int>(value + (value != std::floor(value) ? fractional : whole));
    }

    // Members are destroyed in reverse order, so the font goes before its family and the family
    // before the collection that holds the font file. Keep this order.
    Gdiplus::PrivateFontCollection m_fonts;
    Gdiplus::FontFamily m_family;
    std::unique_ptr<Gdiplus::Font> m_font;
};

} // namespace

TEST_F(TextBoundsTest, WidthIsTheOutlineRoundedUpAndHeightTheLineHeight)
{
    Gdiplus::StringFormat format(Gdiplus::StringFormatFlagsNoWrap);
    const float lineHeight = m_font->GetHeight(0.0f);
    // Guards the height checks below, which would mean little if the font reported no usable
    // height.
    ASSERT_GT(lineHeight, 15.0f);
    for (const wchar_t* text : {L"Hello", L"W", L"iiii jjj", L"A much longer line of text"}) {
        const Gdiplus::RectF reference = Outline(text, format);
        const Gdiplus::Size size = MRender::GetTextBounds(*m_font, format, CString(text));
        // An outline 41.2 wide must give 42; the next two checks state the same rule as a range,
        // at least the outline and less than one pixel more.
        EXPECT_EQ(size.Width, static_cast<INT>(std::ceil(reference.Width))) << "text " << CString(text).Str().size();
        EXPECT_GE(size.Width, reference.Width);
        EXPECT_LT(size.Width, reference.Width + 1.0f);
        EXPECT_EQ(size.Height, Padded(lineHeight, 4, 1));
    }
    // Outline, not advance: trailing spaces add no width, a longer text more.
    EXPECT_EQ(MRender::GetTextBounds(*m_font, format, CString(L"Hello   ")).Width,
              MRender::GetTextBounds(*m_font, format, CString(L"Hello")).Width);
    EXPECT_GT(MRender::GetTextBounds(*m_font, format, CString(L"Hello Hello")).Width,
              MRender::GetTextBounds(*m_font, format, CString(L"Hello")).Width);
    // Empty text has no outline and so no width, but it still takes the height of a line.
    const Gdiplus::Size empty = MRender::GetTextBounds(*m_font, format, CString());
    EXPECT_EQ(empty.Width, 0);
    EXPECT_EQ(empty.Height, Padded(lineHeight, 4, 1));
}

TEST_F(TextBoundsTest, OwnFormatMeasuresOneUnwrappedLine)
{
    // The overload without a format must measure as if given this one: no wrapping, trailing
    // spaces counted.
    Gdiplus::StringFormat reference(Gdiplus::StringFormatFlagsMeasureTrailingSpaces | Gdiplus::StringFormatFlagsNoWrap,
                                    LANG_NEUTRAL);
    const wchar_t* text = L"Several words on one line";
    const Gdiplus::Size own = MRender::GetTextBounds(*m_font, CString(text));
    const Gdiplus::Size given = MRender::GetTextBounds(*m_font, reference, CString(text));
    EXPECT_EQ(own.Width, given.Width);
    EXPECT_EQ(own.Height, given.Height);
    // Equal results could both be wrong; a width above 150 shows that the words were measured on
    // one line.
    EXPECT_GT(own.Width, 150);
}

TEST_F(TextBoundsTest, LayoutWidthWrapsAndGrowsTheHeight)
{
    Gdiplus::StringFormat format;
    const float lineHeight = m_font->GetHeight(0.0f);
    // This overload pads differently from the one without a layout width: 2 or 1, then 1 more for
    // a single line. A line height of 22.5 gives 24 + 1 = 25.
    const int oneLine = Padded(lineHeight, 2, 1) + 1;
    const wchar_t* text = L"Wrapping words over lines";

    const Gdiplus::Size wide = MRender::GetTextBounds(*m_font, format, 1000, CString(text));
    EXPECT_EQ(wide.Height, oneLine);

    // Wrapped lines that rise above one line height get 5 more pixels. (Wine
    // outlines only the first line of a layout, so there the one-line rule holds.)
    const Gdiplus::Size narrow = MRender::GetTextBounds(*m_font, format, 60, CString(text));
    const int wrapped = Padded(Outline(text, format, 60).Height, 2, 1);
    EXPECT_EQ(narrow.Height, wrapped > oneLine - 1 ? wrapped + 5 : oneLine);
    EXPECT_LE(narrow.Width, 60);
    EXPECT_LT(narrow.Width, wide.Width);
}

TEST(DrawTextW, DrawsInTheColourAndRestoresTheContext)
{
    Surface s(200, 40, 0xFF000000);
    // Without antialiasing the glyph pixels take the full text colour, so the exact comparison
    // with 0xFF0000 below can count them.
    HFONT font = ::CreateFontW(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, L"Arial");
    ASSERT_NE(font, nullptr);
    // The DC gets a known font, a blue text colour and opaque mode beforehand, so the checks at
    // the end can tell what the call puts back and what it changes.
    HGDIOBJ previousFont = ::GetCurrentObject(s.dc(), OBJ_FONT);
    ::SetTextColor(s.dc(), RGB(0, 0, 255));
    ::SetBkMode(s.dc(), OPAQUE);

    CRect rect(0, 0, 200, 40);
    MRender::DrawTextW(s.dc(), rect, L"MMMM", RGB(255, 0, 0), font, DT_LEFT | DT_TOP | DT_SINGLELINE);
    int red = 0, other = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x) {
            // Alpha is masked off because GDI text output does not maintain it. RGB(255, 0, 0)
            // reads as 0xFF0000 here, since the bitmap keeps red in the higher byte, unlike a
            // COLORREF.
            DWORD p = s.At(x, y) & 0xFFFFFF;
            if (p == 0xFF0000)
                ++red;
            else if (p != 0)
                other += (p & 0x00FFFF) != 0; // anything not a shade of red
        }
    EXPECT_GT(red, 40);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(s.At(150, 20), 0xFF000000u); // text stays on the left; no opaque background
    EXPECT_EQ(::GetTextColor(s.dc()), RGB(0, 0, 255));
    EXPECT_EQ(::GetCurrentObject(s.dc(), OBJ_FONT), previousFont);
    // Text colour and font come back, but the background mode does not: it was OPAQUE before the
    // call. A caller that needs opaque text afterwards must set the mode again.
    EXPECT_EQ(::GetBkMode(s.dc()), TRANSPARENT);

    // Null text draws nothing; a read-only text with DT_MODIFYSTRING is not written to.
    Surface blank(200, 40, 0xFF000000);
    MRender::DrawTextW(blank.dc(), rect, nullptr, RGB(255, 0, 0), font, DT_LEFT);
    EXPECT_EQ(blank.At(5, 10), 0xFF000000u);
    CRect narrow(0, 0, 30, 40);
    // With these flags GDI may write the shortened text back into its buffer, and a string literal
    // must not be modified. No pixels are checked; the call only has to return.
    MRender::DrawTextW(blank.dc(), narrow, L"A rather long text in a narrow box", RGB(255, 0, 0), font,
                       DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    // A null font must be accepted as well; again, returning is the whole check.
    MRender::DrawTextW(blank.dc(), narrow, L"No font given", RGB(255, 0, 0), nullptr, DT_SINGLELINE);
    ::DeleteObject(font);
}
