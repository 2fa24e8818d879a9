// Push buttons: captions, natural-size skins and icons, balloon tips,
// cursors and the per-state colours of the text button, read back from the
// painted frame.
#include <algorithm>
#include "ButtonFixture.h"

namespace buttontest {
namespace {

// Bounding box of the pixels inside rect that satisfy pred; empty when none.
template <class Pred> CRect BoxOf(PaintManager& host, const CRect& rect, Pred pred)
{
    // The box starts inverted, with left and top at 2^30 and right and bottom at -1, so the first
    // match sets all four edges through min and max.
    CRect box(1 << 30, 1 << 30, -1, -1);
    CountFramePixels(host, rect, [&](DWORD p, int x, int y) {
        // The mask drops the alpha byte, so predicates judge colour alone.
        if (!pred(p & 0xFFFFFF))
            return false;
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        // Right and bottom are exclusive, as usual for a CRect: a single match at (5, 7) gives (5,
        // 7, 6, 8), which is 1 x 1 and not empty.
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
        return true;
    });
    // A match at x makes right at least x + 1, so a negative right can only mean that nothing
    // matched. Returning the empty rectangle lets callers test with IsRectEmpty instead of seeing
    // the inverted start values.
    return box.right < 0 ? CRect() : box;
}

// The limit of 150 per channel still accepts the lighter part of a smoothed glyph edge, while the
// kDark cells, with no channel above 0x40, cannot pass.
bool IsWhite(DWORD p) { return Red(p) > 150 && Green(p) > 150 && Blue(p) > 150; }
// Excluding IsWhite keeps the two classes disjoint, so a pixel cannot count as both the enabled
// and the disabled caption.
bool IsGrey(DWORD p) { return RgbDistance(p, 0x808080) < 40 && !IsWhite(p); }
// BoxOf has already stripped alpha from p; stripping it from argb too lets a colour such as
// 0xFEFF0000 be compared by its RGB part.
bool Near(DWORD p, DWORD argb) { return RgbDistance(p, argb & 0xFFFFFF) < 30; }

const DWORD kDark[] = {0xFF202020, 0xFF202040, 0xFF204020, 0xFF402020};

class PushButtonTest : public ButtonTest {
protected:
    // An MButton with dark solid cells and a big white caption.
    MButton* CaptionButton(const wchar_t* caption)
    {
        // The strip must be there before SetImage names it below.
        Skin(L"test_push_dark.png", {kDark[0], kDark[1], kDark[2], kDark[3]}, 40, 40);
        MButton* b = Make<MButton>(L"MButton", 3, CRect(50, 50, 150, 80), caption);
        // A failed Make is passed on as null, and the caller's ASSERT_NE then ends the test.
        if (b) {
            b->SetFont(L"Arial", 20, Gdiplus::FontStyleBold);
            b->SetImage(L"test_push_dark.png", 4);
        }
        return b;
    }
};

TEST_F(PushButtonTest, CaptionIsCentredAndMovesOnePixelWhenPressed)
{
    MButton* b = CaptionButton(L"II");
    ASSERT_NE(b, nullptr);
    Paint();
    CRect normal = BoxOf(host(), b->GetRect(), IsWhite);
    ASSERT_FALSE(normal.IsRectEmpty());
    // The button spans x 50 to 150 and y 50 to 80, so its centre is (100, 65). The tolerances are
    // needed because the box surrounds the painted pixels of the glyphs, not the layout box that
    // is being centred.
    EXPECT_NEAR((normal.left + normal.right) / 2.0, 100.0, 2.0);
    EXPECT_NEAR((normal.top + normal.bottom) / 2.0, 65.0, 3.0);

    // The pointer goes onto the button first, so the press arrives at a button that is already
    // hovered.
    MoveTo(100, 65);
    Press(100, 65);
    Paint();
    CRect pressed = BoxOf(host(), b->GetRect(), IsWhite);
    // Comparing all four edges shows a pure shift: a caption that grew or shrank would move some
    // edges by another amount.
    EXPECT_EQ(pressed.left, normal.left + 1);
    EXPECT_EQ(pressed.top, normal.top + 1);
    EXPECT_EQ(pressed.right, normal.right + 1);
    EXPECT_EQ(pressed.bottom, normal.bottom + 1);
    Release(100, 65);

    // The disabled look draws the caption grey.
    b->SetEnabled(0);
    Paint();
    // No white together with some grey means the caption changed colour; the first check alone
    // would also pass if the caption had vanished.
    EXPECT_TRUE(BoxOf(host(), b->GetRect(), IsWhite).IsRectEmpty());
    EXPECT_FALSE(BoxOf(host(), b->GetRect(), IsGrey).IsRectEmpty());
}

TEST_F(PushButtonTest, TextRectangleIsTheCaptionsLayoutBox)
{
    MButton* b = CaptionButton(L"II");
    ASSERT_NE(b, nullptr);
    // The rectangle is relative to the button. Its middle is x = 20, so the caption centres at 50
    // + 20 = 70 rather than at the button's own centre of 100.
    b->SetTextRect(CRect(0, 0, 40, 30));
    b->SetTitle(L"II");
    Paint();
    CRect box = BoxOf(host(), b->GetRect(), IsWhite);
    ASSERT_FALSE(box.IsRectEmpty());
    EXPECT_NEAR((box.left + box.right) / 2.0, 50 + 20, 2.0);
}

TEST_F(PushButtonTest, ImageButtonDrawsCellsAtNaturalSizeWithItsIconCentred)
{
    // The cells are much smaller than the 100 x 40 button, so a stretched skin would be seen
    // outside the first 30 x 20 pixels.
    Skin(L"test_image_cells.png", kPushCells, 30, 20);
    // Only cell 0 is white. If the icon followed the button's state, the hover check below would
    // find black.
    Skin(L"test_image_icon.png", {0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFF000000}, 10, 10);
    CImageButton* b = Make<CImageButton>(L"CImageButton", 4, CRect(50, 50, 150, 90));
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->SetImage(L"test_image_cells.png", 4), 1);
    EXPECT_EQ(b->SetIconImage(L"test_image_icon.png", 4), 1);
    b->UpdateControl(1);
    Paint();
    EXPECT_TRUE(Shows(50 + 25, 50 + 3, kNormal)); // inside the 30 x 20 cell
    EXPECT_TRUE(Shows(50 + 60, 50 + 30, kBackgroundPixel)); // not stretched
    // Icon cell 0 at ((100 - 10) / 2 + 2, (40 - 10) / 2 - 4) in every look.
    EXPECT_TRUE(Shows(50 + 47, 50 + 11, 0xFFFFFFFF));
    // The icon starts at (47, 11) and is 10 x 10, so (56, 20) is its last pixel and (57, 21) the
    // first one diagonally outside it.
    EXPECT_TRUE(Shows(50 + 56, 50 + 20, 0xFFFFFFFF));
    EXPECT_FALSE(Shows(50 + 57, 50 + 21, 0xFFFFFFFF));
    MoveTo(60, 60);
    Paint();
    EXPECT_TRUE(Shows(50 + 25, 50 + 3, kHover));
    EXPECT_TRUE(Shows(50 + 47, 50 + 11, 0xFFFFFFFF));

    // A missing icon file leaves no icon; a count below 1 changes nothing.
    EXPECT_EQ(b->SetIconImage(L"test_image_icon.png", 0), 0);
    EXPECT_NE(b->GetIconImage(), nullptr);
    EXPECT_EQ(b->SetIconImage(L"test_missing_icon.png", 4), 0);
    EXPECT_EQ(b->GetIconImage(), nullptr);
    b->UpdateControl(1);
    Paint();
    // The skin cell ends at x = 30, so with the icon gone the background shows here.
    EXPECT_TRUE(Shows(50 + 47, 50 + 11, kBackgroundPixel));

    // A plain MButton keeps an icon but never draws it.
    Skin(L"test_image_stretch.png", kPushCells, 40, 40);
    MButton* plain = Make<MButton>(L"MButton", 5, CRect(200, 50, 300, 90));
    ASSERT_NE(plain, nullptr);
    plain->SetImage(L"test_image_stretch.png", 4);
    EXPECT_EQ(plain->SetIconImage(L"test_image_icon.png", 4), 1);
    plain->UpdateControl(1);
    Paint();
    // This point lies past the 40 pixels of the unstretched cell and inside the area where a
    // CImageButton would put its icon. The normal colour therefore shows both that the skin is
    // stretched and that no icon is drawn.
    EXPECT_TRUE(Shows(200 + 50, 50 + 16, kNormal));
}

TEST_F(PushButtonTest, ImageButtonShowsItsCaptionAsBalloonWhileHovered)
{
    // Mode 1 anchors at the button's right edge and mode 2 at its left edge, both at half height,
    // (50 + 90) / 2 = 70.
    struct Case {
        int mode;
        LONG anchorX; // client x of the anchor
    } cases[] = {{1, 150}, {2, 50}};
    for (const Case& c : cases) {
        CImageButton* b = Make<CImageButton>(L"CImageButton", 10 + c.mode, CRect(50, 50, 150, 90), L"Help text");
        ASSERT_NE(b, nullptr);
        b->SetAlrBladderMode(static_cast<AIRBLADDER_MODE>(c.mode));
        MoveTo(60, 60);
        MAirBladder* balloon = host().GetAirBladder();
        ASSERT_NE(balloon, nullptr) << c.mode;
        // The point is built in client coordinates and converted, because the balloon's anchor is
        // compared in screen coordinates.
        POINT expected = {c.anchorX, 70};
        ::ClientToScreen(hwnd, &expected);
        EXPECT_EQ(balloon->GetText(), L"Help text");
        EXPECT_EQ(balloon->GetAnchor().x, expected.x) << c.mode;
        EXPECT_EQ(balloon->GetAnchor().y, expected.y) << c.mode;
        EXPECT_EQ(balloon->GetMode(), c.mode);
        // Both rounds use the same rectangle, so the pointer leaves and the button is removed
        // before the next one is made there.
        MoveTo(300, 250);
        host().RemoveControl(b);
    }
    // No balloon mode, no balloon.
    LogDialog other;
    // A second window has its own host, so a balloon from the loop above cannot affect the null
    // check.
    HWND otherHwnd = other.Open(200, 100, 500, 50);
    ASSERT_NE(otherHwnd, nullptr);
    MControl* quiet = other.CreateControl(L"CImageButton", 1, CRect(0, 0, 100, 50), L"Help text", 1, 1);
    ASSERT_NE(quiet, nullptr);
    Move(otherHwnd, 10, 10);
    EXPECT_EQ(other.Host().GetAirBladder(), nullptr);
    ::DestroyWindow(otherHwnd);
}

TEST_F(PushButtonTest, SkinnedButtonsShowTheHandCursorTextButtonsKeepTheirs)
{
    // No image is set here: the hand comes with the class, not with a loaded skin.
    MButton* skinned = Make<MButton>(L"MButton", 1, CRect(20, 20, 120, 50));
    ASSERT_NE(skinned, nullptr);
    HCURSOR hand = ::LoadCursorW(nullptr, IDC_HAND);
    HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    // The cross is neither the hand nor the arrow, so finding it unchanged later means no button
    // set a cursor.
    HCURSOR cross = ::LoadCursorW(nullptr, IDC_CROSS);
    MoveTo(50, 30);
    EXPECT_EQ(::GetCursor(), hand);
    MoveTo(300, 250);
    EXPECT_EQ(::GetCursor(), arrow);

    // Every move reaching an idle skinned button sets a cursor; alone, a text
    // button leaves the cursor as it was.
    host().RemoveControl(skinned);
    ASSERT_NE(Make<CTextButton>(L"CTextButton", 2, CRect(20, 100, 120, 130), L"Text"), nullptr);
    ::SetCursor(cross);
    MoveTo(50, 110);
    EXPECT_EQ(::GetCursor(), cross);
}

TEST_F(PushButtonTest, LaterButtonsDoNotTakeTheHandAway)
{
    MButton* first = Make<MButton>(L"MButton", 1, CRect(20, 20, 120, 50));
    MButton* later = Make<MButton>(L"MButton", 2, CRect(20, 100, 120, 130));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(later, nullptr);
    HCURSOR hand = ::LoadCursorW(nullptr, IDC_HAND);
    HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    HCURSOR cross = ::LoadCursorW(nullptr, IDC_CROSS);
    // The pointer starts outside both buttons, so the next move is a real entry.
    MoveTo(300, 250);
    MoveTo(50, 30); // the first move onto the earlier button shows the hand at once
    EXPECT_EQ(::GetCursor(), hand);
    MoveTo(300, 250); // the button the pointer leaves brings the arrow back
    EXPECT_EQ(::GetCursor(), arrow);
    ::SetCursor(cross);
    MoveTo(310, 250); // idle buttons leave the cursor alone
    EXPECT_EQ(::GetCursor(), cross);
}

TEST_F(PushButtonTest, TextButtonDrawsItsCaptionInTheColourOfItsState)
{
    CTextButton* b = Make<CTextButton>(L"CTextButton", 6, CRect(50, 50, 250, 90), L"WWW");
    ASSERT_NE(b, nullptr);
    b->SetFont(L"Arial", 28, Gdiplus::FontStyleBold);
    const DWORD red = 0xFEFF0000, green = 0xFE00FF00, blue = 0xFF0000FF, yellow = 0xFFFFFF00;
    b->SetTextButtonColor(red, green, blue, yellow);
    b->UpdateControl(1);
    // The steps build on each other and must run in this order: pressed relies on the pointer left
    // by hover, and disabled first releases the press. The lambdas capture nothing so that they
    // convert to plain function pointers, and get the test passed in.
    struct Step {
        const char* name;
        void (*act)(PushButtonTest&, CTextButton*);
        DWORD color;
    } steps[] = {
        {"normal", [](PushButtonTest&, CTextButton*) {}, red},
        {"hover", [](PushButtonTest& t, CTextButton*) { t.MoveTo(100, 70); }, green},
        {"pressed", [](PushButtonTest& t, CTextButton*) { t.Press(100, 70); }, blue},
        {"disabled", [](PushButtonTest& t, CTextButton* c) { t.Release(100, 70); c->SetEnabled(0); }, yellow},
    };
    for (const Step& s : steps) {
        s.act(*this, b);
        Paint();
        // All four colours are searched for in each state, so a caption drawn in the wrong colour
        // fails twice: once as missing, once as unexpected.
        for (DWORD other : {red, green, blue, yellow}) {
            bool shown = !BoxOf(host(), b->GetRect(), [&](DWORD p) { return Near(p, other); }).IsRectEmpty();
            EXPECT_EQ(shown, other == s.color) << s.name << " colour " << std::hex << other;
        }
    }
}

TEST_F(PushButtonTest, TextButtonAlignsItsMeasuredCaption)
{
    const int width = 200;
    int lefts[3] = {};
    for (unsigned align = 0; align < 3; ++align) {
        // The three buttons are 30 high and 40 apart, so their captions cannot overlap.
        CTextButton* b = Make<CTextButton>(L"CTextButton", 20 + align, CRect(50, 20 + 40 * align, 50 + width, 50 + 40 * align), L"II");
        ASSERT_NE(b, nullptr);
        b->SetFont(L"Arial", 20, Gdiplus::FontStyleBold);
        // White for all four states lets IsWhite find the caption whatever state the button is in.
        b->SetTextButtonColor(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF);
        b->SetAlignment(align);
        b->UpdateControl(1);
        Paint();
        CRect box = BoxOf(host(), b->GetRect(), IsWhite);
        ASSERT_FALSE(box.IsRectEmpty()) << align;
        lefts[align] = box.left - 50;
    }
    // The offsets follow the outline width the library measures.
    Gdiplus::FontFamily* family = host().FindTempFont(nullptr);
    ASSERT_NE(family, nullptr);
    // Size and style repeat those given to the buttons, as the measured width depends on both.
    Gdiplus::Font font(family, 20.0f, Gdiplus::FontStyleBold, Gdiplus::UnitPixel);
    Gdiplus::StringFormat format(0, LANG_NEUTRAL);
    format.SetFormatFlags(0x1800);
    int d = width - MRender::GetTextBounds(font, format, CString(L"II")).Width - 6;
    // Comparing differences cancels whatever inset and side bearing the captions share. If the
    // text measured 14, d would be 200 - 14 - 6 = 180, giving shifts of 90 and 180; an odd d is
    // truncated when halved.
    EXPECT_EQ(lefts[1] - lefts[0], d / 2);
    EXPECT_EQ(lefts[2] - lefts[0], d);
}

} // namespace
} // namespace buttontest
