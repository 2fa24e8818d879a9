// Painting read back from the window's frame: skin cells per state, the
// hint only while empty, the engine's text, and the layouts of the
// one-line and logon fields.
#include "EditFixture.h"
#include "SkinFiles.h"

using namespace sarvtest;

namespace {

// The index is the state number the tests expect from GetState(): 0 at rest, 1 hovered, 2 focused,
// 3 disabled. No channel goes above 0x40, so a bare skin cell can't pass for Bright text.
const DWORD kCells[] = {0xFF400000, 0xFF004000, 0xFF000040, 0xFF303030};

// Only the frame pixel has its top byte masked off here, so callers pass rgb already masked, as in
// kCells[0] & 0xFFFFFF.
bool NearRgb(DWORD pixel, DWORD rgb, int tolerance) { return RgbDistance(pixel & 0xFFFFFF, rgb) <= tolerance; }
// White text passes, while the 0x80 grey of the hint fails, so the two counts never mix.
bool Bright(DWORD pixel) { return Red(pixel) > 0xC0 && Green(pixel) > 0xC0 && Blue(pixel) > 0xC0; }

class EditPaintTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        ASSERT_TRUE(WriteSkin(L"test_edit_frame.png", {kCells[0], kCells[1], kCells[2], kCells[3]}, 12, 12));
        host().SetBackColor(RGB(0, 0, 0), RGB(0, 0, 0));
    }
    void TearDown() override
    {
        EditTest::TearDown();
        RemoveSkin(L"test_edit_frame.png");
    }
    // The 4 passed to SetImage matches the four cells SetUp writes to the skin file. White text is
    // what lets Bright find the engine's glyphs.
    template <class T = MRichEdit>
    T* Skinned(CRect rect, const wchar_t* hint, const wchar_t* className = L"MRichEdit")
    {
        T* field = Make<T>(rect, hint, className);
        field->SetImage(L"test_edit_frame.png", 4);
        field->SetTextColor(Gdiplus::Color(0xFFFFFFFF));
        return field;
    }
    // Adapts a plain colour test to CountFramePixels, whose callback also takes two ints that are
    // ignored here. Lambdas with captures don't convert to this function pointer.
    int Count(CRect area, bool (*pred)(DWORD))
    {
        return CountFramePixels(host(), area, [&](DWORD p, int, int) { return pred(p); });
    }
    static bool HintGrey(DWORD p) { return NearRgb(p, 0x808080, 14); }
};

} // namespace

TEST_F(EditPaintTest, EachStateShowsItsSkinCell)
{
    MRichEdit* edit = Skinned(CRect(20, 20, 220, 80), L"");
    const int x = 21, y = 21; // inside the frame's corner
    Paint();
    EXPECT_TRUE(NearRgb(host().GetFramePixel(x, y), kCells[0] & 0xFFFFFF, 4));
    // The point (100, 50) lies inside the field, and the pointer stays there for the rest of the
    // test.
    Move(hwnd, 100, 50);
    Paint();
    EXPECT_EQ(edit->GetState(), 1);
    EXPECT_TRUE(NearRgb(host().GetFramePixel(x, y), kCells[1] & 0xFFFFFF, 4));
    // The field is still hovered, so state 2 shows that focus takes precedence over hover.
    host().SetFocusControl(edit);
    Paint();
    EXPECT_EQ(edit->GetState(), 2);
    EXPECT_TRUE(NearRgb(host().GetFramePixel(x, y), kCells[2] & 0xFFFFFF, 4));
    // Nothing takes the focus or the pointer away first, so state 3 has to win over both.
    edit->SetEnabled(0);
    Paint();
    EXPECT_EQ(edit->GetState(), 3);
    EXPECT_TRUE(NearRgb(host().GetFramePixel(x, y), kCells[3] & 0xFFFFFF, 4));
}

TEST_F(EditPaintTest, HintShowsOnlyWhileEmptyInEveryState)
{
    MRichEdit* edit = Skinned(CRect(20, 20, 220, 80), L"Macro name");
    const CRect text(25, 25, 215, 45);
    Paint();
    EXPECT_GT(Count(text, HintGrey), 10) << "normal";
    Move(hwnd, 100, 50);
    Paint();
    EXPECT_GT(Count(text, HintGrey), 10) << "hover";
    host().SetFocusControl(edit);
    Paint();
    EXPECT_GT(Count(text, HintGrey), 10) << "focused";
    // With no text in the field, white pixels here would mean that the hint was drawn in the text
    // colour.
    EXPECT_EQ(Count(text, Bright), 0);

    Type(L"WWWW");
    Paint();
    EXPECT_EQ(Count(text, HintGrey), 0) << "the hint left when text came";
    EXPECT_GT(Count(text, Bright), 10) << "the engine drew the text";

    // The field keeps its focus here, so only the emptied text can bring the hint back.
    edit->SetTitle(L"");
    Paint();
    EXPECT_GT(Count(text, HintGrey), 10) << "back when the text went";
    edit->SetEnabled(0);
    Paint();
    EXPECT_GT(Count(text, HintGrey), 10) << "disabled";
}

// The field spans 20 to 50, which is 30 pixels high. A text area from 27 to 43 is 16 high and
// leaves 7 pixels above and 7 below.
TEST_F(EditPaintTest, OneLineFieldCentresItsLine)
{
    MEditEx* edit = Skinned<MEditEx>(CRect(20, 20, 220, 50), L"", L"MEditEx");
    ASSERT_NE(edit, nullptr);
    const CRect text = edit->GetTextRect();
    EXPECT_EQ(text.top, 27);
    EXPECT_EQ(text.bottom, 43);
    host().SetFocusControl(edit);
    Type(L"WWWW");
    EXPECT_EQ(Narrow(edit->GetTitle()), "WWWW");
    Key(VK_RETURN);
    EXPECT_EQ(edit->GetLineCount(), 1) << "one line only";
    Paint();
    EXPECT_GT(Count(CRect(25, 27, 215, 43), Bright), 10);
    // These two strips cover the space above and below the text area, one pixel in from the
    // field's edges. Bright pixels in them would mean text drawn off centre or not clipped.
    EXPECT_EQ(Count(CRect(21, 21, 219, 27), Bright), 0);
    EXPECT_EQ(Count(CRect(21, 43, 219, 49), Bright), 0);
}

TEST_F(EditPaintTest, LogonHintMovesUpOnceThereIsText)
{
    // The dialog's CreateControl doesn't know this class by name, so the field is built directly,
    // then added to the host's control list and given its manager by hand.
    CLogonEdit* edit = new CLogonEdit(&dlg, 20, CRect(20, 20, 260, 70), L"Account name", 1, 1);
    host().GetControls()->push_back(edit);
    edit->SetManager(&host());
    edit->SetTextColor(Gdiplus::Color(0xFFFFFFFF));
    auto hint = [](DWORD p) { return NearRgb(p, 0x898989, 16); };
    // The 9-pixel caption is thin: any grey ink counts.
    auto ink = [](DWORD p) { return Red(p) > 0x30 && std::abs(Red(p) - Green(p)) < 10 && std::abs(Green(p) - Blue(p)) < 10; };
    const CRect caption(20, 20, 200, 34);     // above the text area
    const CRect placeholder(70, 38, 200, 58); // where the text goes
    Paint();
    EXPECT_EQ(CountFramePixels(host(), caption, [&](DWORD p, int, int) { return ink(p); }), 0);
    EXPECT_GT(CountFramePixels(host(), placeholder, [&](DWORD p, int, int) { return hint(p); }), 10);
    // The area is the field's last row, 69, which is 240 pixels wide. More than 200 of them must
    // have the hint colour.
    EXPECT_GT(CountFramePixels(host(), CRect(20, 69, 260, 70), [&](DWORD p, int, int) { return hint(p); }), 200)
        << "the underline";

    // Hovering changes nothing.
    Paint();
    std::vector<DWORD> before;
    for (int y = 20; y < 70; ++y)
        for (int x = 20; x < 260; ++x)
            before.push_back(host().GetFramePixel(x, y));
    Move(hwnd, 100, 45);
    Paint();
    EXPECT_EQ(edit->GetState(), 0);
    size_t i = 0;
    int changed = 0;
    // The loops run in the same row by row order as those that filled before, which keeps i on the
    // matching pixel.
    for (int y = 20; y < 70; ++y)
        for (int x = 20; x < 260; ++x)
            changed += host().GetFramePixel(x, y) != before[i++] ? 1 : 0;
    EXPECT_EQ(changed, 0);

    host().SetFocusControl(edit);
    Type(L"k");
    Paint();
    // One letter is enough to swap the places: the caption gets ink and the placeholder area loses
    // the hint colour.
    EXPECT_GT(CountFramePixels(host(), caption, [&](DWORD p, int, int) { return ink(p); }), 5);
    EXPECT_EQ(CountFramePixels(host(), placeholder, [&](DWORD p, int, int) { return hint(p); }), 0);
}
