// The text label: plain, aligned, marked, with icon, shadow and background,
// painted into a real window and read back from the frame.
#include <algorithm>
#include <gtest/gtest.h>
#include "SkinFiles.h"
#include "DisplayFixture.h"
#include "TestHost.h"

using namespace sarvtest;

namespace {

// Red and green are both zero here, so a bare background pixel meets neither colour test below.
// Read back from the frame it is 0x000028, the value the pixel checks compare with.
const COLORREF kBack = RGB(0, 0, 40);

// Text edges are blended with the background, so a pixel counts only once both channels pass 110
// of 255. The red test asks for green below 60, so no pixel can count as both.
bool IsWhiteText(DWORD p) { return Green(p) > 110 && Red(p) > 110; }
bool IsRedText(DWORD p) { return Red(p) > 110 && Green(p) < 60; }

// Columns in which pixels of one kind appear inside a rectangle.
struct Columns {
    // The limits start beyond any real column, so the first match sets both. When nothing matches,
    // min stays at 2^30 and max at -1, so they mean something only when count is above 0.
    int min = 1 << 30;
    int max = -1;
    int count = 0;
};

class TextTest : public FrameTest {
protected:
    TextTest() : FrameTest(400, 200, kBack) {}
    MText* MakeText(const wchar_t* title, CRect rect = CRect(20, 20, 320, 50), int visible = 1)
    {
        // The class name is checked before the cast, so a control of another class comes back as
        // null and trips the caller's assertion.
        MControl* c = dlg.CreateControl(L"MText", 20, rect, title, visible, 1);
        return c && c->IsClass(L"MText") ? static_cast<MText*>(c) : nullptr;
    }
    template <class Pred> Columns Scan(const CRect& rect, Pred pred)
    {
        Columns cols;
        // The callback both filters and records: returning true adds the pixel to the count. The x
        // it gets is a window column, not an offset into rect, which is why tests compare min with
        // rect.left.
        cols.count = CountFramePixels(host(), rect, [&](DWORD p, int x, int) {
            if (!pred(p))
                return false;
            cols.min = std::min(cols.min, x);
            cols.max = std::max(cols.max, x);
            return true;
        });
        return cols;
    }
    // Outline width of a text in the label's font, as the label measures it.
    int MeasuredWidth(const wchar_t* text)
    {
        Gdiplus::FontFamily* family = host().FindTempFont(nullptr);
        // A width of -1 fails the greater-than-zero assertions of the mark test before any
        // position is worked out from it.
        if (!family)
            return -1;
        // Size, style and format flags have to match what the label uses, or the mark positions
        // computed from these widths shift.
        Gdiplus::Font font(family, 14.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
        Gdiplus::StringFormat format(0, LANG_NEUTRAL);
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
        return MRender::GetTextBounds(font, format, CString(text)).Width;
    }
};

TEST_F(TextTest, TitleIsDrawnInsideTheLabelOnly)
{
    const CRect rect(20, 20, 320, 50);
    // The empty title gives a baseline of no white pixels, so those found later can come only from
    // SetTitle.
    MText* text = MakeText(L"", rect);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->IsEnabled(), 0);
    EXPECT_EQ(text->GetRresponse(), 1);
    Paint();
    EXPECT_EQ(Scan(rect, IsWhiteText).count, 0);

    // UpdateWindow paints only if some part of the window is already invalid. Leaving out Paint()
    // here therefore also checks that SetTitle asks for the repaint itself.
    text->SetTitle(L"Hello label");
    ::UpdateWindow(hwnd);
    Columns cols = Scan(rect, IsWhiteText);
    EXPECT_GT(cols.count, 30);
    EXPECT_LT(cols.min, rect.left + 4); // left aligned
    EXPECT_EQ(Scan(CRect(0, 0, 400, 20), IsWhiteText).count, 0);
    EXPECT_EQ(Scan(CRect(0, 50, 400, 200), IsWhiteText).count, 0);
}

TEST_F(TextTest, HiddenLabelDrawsNothing)
{
    const CRect rect(20, 20, 320, 50);
    ASSERT_NE(MakeText(L"Hello", rect, 0), nullptr);
    Paint();
    EXPECT_EQ(Scan(rect, IsWhiteText).count, 0);
}

TEST_F(TextTest, HorizontalAlignmentMovesTheText)
{
    const CRect rect(20, 20, 320, 50);
    MText* text = MakeText(L"Hi", rect);
    ASSERT_NE(text, nullptr);
    text->SetAlignment(2u);
    Paint();
    Columns right = Scan(rect, IsWhiteText);
    ASSERT_GT(right.count, 0);
    // The label ends at column 320, so the first text column must lie beyond 290. That leaves room
    // only for a short title such as this one.
    EXPECT_GT(right.min, rect.right - 30);
    text->SetAlignment(1u);
    ::UpdateWindow(hwnd);
    Columns centre = Scan(rect, IsWhiteText);
    // The middle of the label is (20 + 320) / 2 = 170.
    EXPECT_NEAR((centre.min + centre.max) / 2.0, 170.0, 4.0);
}

TEST_F(TextTest, MarkIsDrawnInItsColourBetweenTheOtherParts)
{
    const CRect rect(20, 20, 320, 50);
    MText* text = MakeText(L"HHH", rect);
    ASSERT_NE(text, nullptr);
    // This call replaces the title as well, so the label now draws three parts: HHH, MARK and HHH.
    text->SetMarkText(L"HHHMARKHHH", L"MARK", Gdiplus::Color(0xFFFF0000), 0);
    Paint();
    const int wb = MeasuredWidth(L"HHH");
    const int wm = MeasuredWidth(L"MARK");
    ASSERT_GT(wb, 0);
    ASSERT_GT(wm, 0);

    Columns red = Scan(rect, IsRedText);
    ASSERT_GT(red.count, 20);
    // The expected layout leaves 2 pixels after each of the first two parts. With wb = 30 and wm =
    // 40, say, the mark would start at 20 + 30 + 2 = 52 and the last part at 20 + 30 + 40 + 4 =
    // 94.
    const int markStart = rect.left + wb + 2;
    EXPECT_GE(red.min, markStart - 1);
    // A glyph's first visible column may lie slightly right of its measured start, hence the few
    // pixels of tolerance.
    EXPECT_LE(red.min, markStart + 3);
    EXPECT_LE(red.max, markStart + wm + 1);

    // The red columns just found split the label in two, so white pixels on each side can be
    // counted apart.
    Columns before = Scan(CRect(rect.left, rect.top, red.min, rect.bottom), IsWhiteText);
    Columns after = Scan(CRect(red.max + 1, rect.top, rect.right, rect.bottom), IsWhiteText);
    EXPECT_GT(before.count, 10);
    EXPECT_GT(after.count, 10);
    EXPECT_GE(after.min, rect.left + wb + wm + 4 - 1);
    EXPECT_LE(after.min, rect.left + wb + wm + 4 + 3);
}

TEST_F(TextTest, MarkSearchStartsAtTheGivenIndex)
{
    const CRect rect(20, 20, 320, 50);
    MText* text = MakeText(L"", rect);
    ASSERT_NE(text, nullptr);
    struct Case {
        int start;
        bool marked;
    };
    // "HHMHH": the mark occurs only at index 2.
    for (Case c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{5, false}, Case{6, false}, Case{-1, false}}) {
        // Starts 0 and 2 still reach the M at index 2. Start 3 is past it, 5 equals the length, 6
        // lies beyond the end and -1 before the beginning; for these four the whole text is drawn
        // unmarked.
        text->SetMarkText(L"HHMHH", L"M", Gdiplus::Color(0xFFFF0000), c.start);
        Paint();
        EXPECT_EQ(Scan(rect, IsRedText).count > 0, c.marked) << "start " << c.start;
        EXPECT_GT(Scan(rect, IsWhiteText).count, 10) << "start " << c.start;
    }
}

TEST_F(TextTest, IconCellZeroIsDrawnAndTextStartsAfterIt)
{
    // The picture holds two cells of 16 x 10 pixels, blue and then yellow, so the colour found in
    // the frame tells which cell was drawn.
    ASSERT_TRUE(WriteSkin(L"text_icon.png", {0xFF0000FF, 0xFFFFFF00}, 16, 10));
    const CRect rect(20, 100, 320, 130);
    MText* text = MakeText(L"Hello", rect);
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->SetImage(L"text_icon.png", 2), 1);
    Paint();
    EXPECT_LE(RgbDistance(host().GetFramePixel(28, 115), 0x0000FF), 1);
    // A 10 pixel icon centred in the 30 pixel label covers rows 110 to 119. Row 115 is therefore
    // blue, while row 109, just above it, still shows the background.
    EXPECT_LE(RgbDistance(host().GetFramePixel(28, 109), 0x000028), 2);
    EXPECT_EQ(Scan(rect, [](DWORD p) { return Red(p) > 200 && Green(p) > 200 && Blue(p) < 60; }).count, 0);
    Columns cols = Scan(rect, IsWhiteText);
    ASSERT_GT(cols.count, 20);
    // The text begins 21 pixels in: the 16 of the icon cell and a gap of 5.
    EXPECT_GE(cols.min, rect.left + 21);
    EXPECT_LE(cols.min, rect.left + 21 + 3);
}

TEST_F(TextTest, ShadowAddsGreyBelowRedText)
{
    const CRect rect(20, 20, 320, 50);
    MText* text = MakeText(L"Shadowed", rect);
    ASSERT_NE(text, nullptr);
    text->SetTextColor(Gdiplus::Color(0xFFFF0000));
    // The background has no green either, so any pixel found this way belongs to the shadow.
    auto grey = [](DWORD p) { return Green(p) > 40; }; // the red text has no green
    Paint();
    EXPECT_GT(Scan(rect, IsRedText).count, 10);
    EXPECT_EQ(Scan(rect, grey).count, 0);
    text->EnableShadow(1);
    text->UpdateControl(1);
    ::UpdateWindow(hwnd);
    EXPECT_GT(Scan(rect, grey).count, 10);
}

TEST_F(TextTest, TextBackgroundKeepsTheColourOfTheFirstEnable)
{
    const CRect rect(20, 20, 320, 50);
    MText* text = MakeText(L"x", rect);
    ASSERT_NE(text, nullptr);
    text->EnableTextBack(1, Gdiplus::Color(0xFF00C000));
    Paint();
    EXPECT_LE(RgbDistance(host().GetFramePixel(300, 22), 0x00C000), 1);
    // Enabling again while the background is already on keeps the first colour; the pixel read,
    // far to the right of the short title, stays green.
    text->EnableTextBack(1, Gdiplus::Color(0xFFC00000));
    ::UpdateWindow(hwnd);
    EXPECT_LE(RgbDistance(host().GetFramePixel(300, 22), 0x00C000), 1);
    text->EnableTextBack(0, Gdiplus::Color(0xFFC00000));
    ::UpdateWindow(hwnd);
    EXPECT_LE(RgbDistance(host().GetFramePixel(300, 22), 0x000028), 2);
}

TEST_F(TextTest, MultiLineWrapsAndVerticalCentringCentresTheLines)
{
    const CRect rect(20, 20, 140, 180);
    MText* text = MakeText(L"Wrapping words across several lines", rect);
    ASSERT_NE(text, nullptr);
    text->SetVAlignment(0u);
    // Gives the first and last row holding white text. Without any, the last row is -1, which the
    // assertion after the first paint catches.
    auto rows = [&]() {
        int top = 1 << 30, bottom = -1;
        CountFramePixels(host(), rect, [&](DWORD p, int, int y) {
            if (!IsWhiteText(p))
                return false;
            top = std::min(top, y), bottom = std::max(bottom, y);
            return true;
        });
        return std::make_pair(top, bottom);
    };
    Paint();
    const auto single = rows();
    ASSERT_GE(single.second, 0);
    EXPECT_LT(single.second - single.first, 18) << "one line without wrapping";
    EXPECT_LT(single.first, rect.top + 6);

    text->EnableMultiLine(1);
    text->UpdateControl(1);
    ::UpdateWindow(hwnd);
    const auto wrapped = rows();
    EXPECT_GT(wrapped.second - wrapped.first, 40) << "three lines or more";
    EXPECT_LT(wrapped.first, rect.top + 6); // top alignment

    // Vertical centring moves the block of lines as a whole: its middle goes to (20 + 180) / 2 =
    // 100, and its height stays as it was with top alignment.
    text->EnableVCenter(1);
    text->UpdateControl(1);
    ::UpdateWindow(hwnd);
    const auto centred = rows();
    EXPECT_NEAR((centred.first + centred.second) / 2.0, (rect.top + rect.bottom) / 2.0, 5.0);
    EXPECT_NEAR(centred.second - centred.first, wrapped.second - wrapped.first, 2);
}

// A parent that counts the update requests reaching it.
class CountingParent : public MObject {
public:
    long OnControlUpdate(CRect, int update, MControl*) override
    {
        updates += update ? 1 : 0;
        return 0;
    }
    int updates = 0;
};

TEST(TextMessages, PositionChangeOfTheScrollBarRepaints)
{
    CountingParent parent;
    // The label is declared after its parent and so destroyed before it, which keeps the parent
    // pointer valid for the label's whole life.
    MText text(&parent, 5, CRect(0, 0, 50, 20), L"t", 1);
    EXPECT_EQ(text.OnBaseMessage(1, 8, 0, 0), 0);
    EXPECT_EQ(parent.updates, 1);
    // Both numbers have to match: changing either the 8 or the 1 leaves the count where it was.
    text.OnBaseMessage(1, 7, 0, 0);
    text.OnBaseMessage(2, 8, 0, 0);
    EXPECT_EQ(parent.updates, 1);
    EXPECT_EQ(text.GetVirtualHeight(), 0);
}

TEST(TextMessages, MarkSettersRepaintOnlyOnChangeAndIgnoreNull)
{
    CountingParent parent;
    MText text(&parent, 5, CRect(0, 0, 50, 20), L"title", 1);
    const Gdiplus::Color orange(0xFFED801B), blue(0xFF0000FF);

    text.SetMarkText(L"it");
    text.SetMarkText(L"it");
    EXPECT_EQ(parent.updates, 1);
    // This counts as unchanged because orange and 0 are the mark colour and start a new label
    // already has.
    text.SetMarkText(L"it", orange, 0); // all unchanged
    EXPECT_EQ(parent.updates, 1);
    text.SetMarkText(L"it", blue, 0);
    EXPECT_EQ(parent.updates, 2);
    EXPECT_EQ(text.GetMarkColor().GetValue(), blue.GetValue());

    // Null title or mark: nothing changes, nothing is thrown.
    text.SetMarkText(nullptr);
    text.SetMarkText(nullptr, orange, 3);
    text.SetTitleMarkText(nullptr, L"x", 0);
    text.SetMarkText(nullptr, L"x", orange, 0);
    // The title equals the current one, so the null mark is ignored and "it" stays. With a
    // different title, as further down, a null mark clears it instead.
    text.SetTitleMarkText(L"title", nullptr, 0);
    text.SetMarkText(L"title", nullptr, orange, 0);
    EXPECT_EQ(parent.updates, 2);
    EXPECT_EQ(text.GetTitle(), L"title");
    EXPECT_EQ(text.GetMarkText(), L"it");
    EXPECT_EQ(text.GetMarkColor().GetValue(), blue.GetValue());

    // A new title with a null mark clears the mark.
    text.SetTitleMarkText(L"other", nullptr, 0);
    EXPECT_EQ(parent.updates, 3);
    EXPECT_EQ(text.GetTitle(), L"other");
    EXPECT_TRUE(text.GetMarkText().IsEmpty());
    text.SetTitleMarkText(L"other", L"th", 0);
    // Only the call before this one repaints, for its new mark. A different start alone does not
    // count as a change in this setter.
    text.SetTitleMarkText(L"other", L"th", 9);
    EXPECT_EQ(parent.updates, 4);
    // Title, mark and colour are all as before, so the new start alone causes this repaint, unlike
    // in SetTitleMarkText.
    text.SetMarkText(L"other", L"th", blue, 2);
    EXPECT_EQ(parent.updates, 5);
    EXPECT_EQ(text.GetMarkStart(), 2);
    text.SetMarkText(L"other", L"th", blue, 2);
    EXPECT_EQ(parent.updates, 5);

    // EnableTextBack repaints every time.
    text.EnableTextBack(0, orange);
    text.EnableTextBack(0, orange);
    EXPECT_EQ(parent.updates, 7);
}

} // namespace
