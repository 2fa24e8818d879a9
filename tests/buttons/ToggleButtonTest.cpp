// Check, radio and switch buttons: toggling by mouse, by the space key and
// by hot keys, radio groups by group name and class, and the switch's strips.
#include <algorithm>
#include "ButtonFixture.h"

namespace buttontest {
namespace {

// The four rectangles are 24 high with 16 pixels between them, so a click at the centre of one
// cannot land on another.
const CRect kFirst(20, 20, 140, 44);
const CRect kSecond(20, 60, 140, 84);
const CRect kThird(20, 100, 140, 124);
const CRect kFourth(20, 140, 140, 164);

// For kFirst the two helpers give (80, 32), the point that ClickOn uses.
int CenterX(const CRect& r) { return (r.left + r.right) / 2; }
int CenterY(const CRect& r) { return (r.top + r.bottom) / 2; }

// A radio button of another class name.
class OtherRadio : public CRadioButton {
public:
    using CRadioButton::CRadioButton;
    // The group check goes by this name, so overriding it is enough to put the button in another
    // group although it is still a CRadioButton.
    const wchar_t* GetClassNameW() const override { return L"OtherRadio"; }
};

// A radio button that reports its check when it is destroyed.
class WatchedRadio : public CRadioButton {
public:
    // The int is written in the destructor, so it must outlive the control, which belongs to its
    // parent and may go only when the window does.
    WatchedRadio(MObject* parent, UINT id, CRect rect, int* checkAtDeath)
        : CRadioButton(parent, id, rect, L"", 1, 1), m_checkAtDeath(checkAtDeath)
    {
    }
    // GetCheck is still valid here, because the CRadioButton base is destroyed after this body has
    // run.
    ~WatchedRadio() override { *m_checkAtDeath = GetCheck(); }

private:
    int* m_checkAtDeath;
};

class ToggleTest : public ButtonTest {
public:
    CCheckButton* Check(UINT id, CRect rect, const wchar_t* caption = L"")
    {
        return Make<CCheckButton>(L"CCheckButton", id, rect, caption);
    }
    CRadioButton* Radio(UINT id, CRect rect, const wchar_t* group)
    {
        CRadioButton* r = Make<CRadioButton>(L"CRadioButton", id, rect);
        // The group name can only be set on a finished control, so a failed Make is returned as
        // null untouched.
        if (r)
            r->SetGroupName(group);
        return r;
    }
    CSwitchButton* Switch(UINT id, CRect rect) { return Make<CSwitchButton>(L"CSwitchButton", id, rect); }
    void ClickOn(const CRect& r) { ClickAt(CenterX(r), CenterY(r)); }
};

TEST_F(ToggleTest, ClicksToggleACheckBoxBothWays)
{
    CCheckButton* c = Check(1, kFirst);
    ASSERT_NE(c, nullptr);
    Skin(L"test_toggle_glyph.png", kCheckCells, 16, 16);
    ASSERT_EQ(c->SetImage(L"test_toggle_glyph.png", 8), 1);
    ClickOn(kFirst);
    EXPECT_EQ(c->GetCheck(), 1);
    ClickOn(kFirst);
    EXPECT_EQ(c->GetCheck(), 0);
    // Each click gives one code 2, whether it checks or unchecks.
    EXPECT_EQ(dlg.CodesOf(1), std::vector<UINT>({2, 2}));
    // Unchecked again, the pointer still over it: the hover look.
    Paint();
    // The glyph is 16 wide at the left edge, so an offset of 8 is its middle.
    EXPECT_TRUE(Shows(kFirst.left + 8, CenterY(kFirst), kHover));
}

// The space key toggles a two-state button only while it shows the focus,
// and only without modifiers; the switch takes no keys at all.
TEST_F(ToggleTest, SpaceTogglesWhileFocusIsShownButNotWithCtrl)
{
    CCheckButton* c = Check(1, kFirst);
    CRadioButton* r = Radio(2, kSecond, L"");
    CSwitchButton* s = Switch(3, kThird);
    ASSERT_TRUE(c && r && s);

    // No button shows the focus yet, so the key must reach none of them.
    Key(VK_SPACE);
    EXPECT_TRUE(dlg.log.empty()) << Describe(dlg.log);
    EXPECT_EQ(c->GetCheck(), 0);

    host().SetFocusControl(c);
    // Taking the focus may itself log entries; they are dropped so that only the keys count.
    dlg.log.clear();
    {
        // Ctrl is held only for this block, so the space after it is a plain one again.
        KeyState ctrl({VK_CONTROL});
        Key(VK_SPACE);
    }
    EXPECT_TRUE(dlg.CodesOf(1).empty());
    EXPECT_EQ(c->GetCheck(), 0);
    Key(VK_SPACE);
    EXPECT_EQ(c->GetCheck(), 1);
    Key(VK_SPACE);
    EXPECT_EQ(c->GetCheck(), 0);
    // Repaint requests are mixed in with the codes for this id, so only the codes are picked out
    // for comparison.
    std::vector<Entry> codes;
    for (const Entry& e : dlg.For(1))
        if (e.kind == Entry::Code)
            codes.push_back(e);
    // The third value is the check after the toggle, 1 and then 0, so the parent is told the new
    // state and not the old one.
    EXPECT_EQ(codes, std::vector<Entry>({Code(1, 7, 1), Code(1, 7, 0)}));

    host().SetFocusControl(r);
    dlg.log.clear();
    Key(VK_SPACE); // focus moved on: the check box no longer takes the key
    EXPECT_EQ(c->GetCheck(), 0);
    EXPECT_EQ(r->GetCheck(), 1);
    Key(VK_SPACE); // a radio button stays checked
    EXPECT_EQ(r->GetCheck(), 1);
    {
        KeyState ctrl({VK_CONTROL});
        // The check is cleared first, because a space wrongly accepted with Ctrl could not be seen
        // on a button that is already checked.
        r->SetCheck(0);
        Key(VK_SPACE);
        EXPECT_EQ(r->GetCheck(), 0);
    }
    // Both plain spaces are reported, even the second, which left the check at 1. The one with
    // Ctrl and the SetCheck call add no code.
    EXPECT_EQ(dlg.CodesOf(2), std::vector<UINT>({7, 7}));
    EXPECT_TRUE(dlg.CodesOf(1).empty());

    host().SetFocusControl(s);
    Key(VK_SPACE);
    EXPECT_EQ(s->GetCheck(), 0);
    EXPECT_TRUE(dlg.CodesOf(3).empty());
}

TEST_F(ToggleTest, PressOnACheckedBoxShowsTheFocus)
{
    CCheckButton* c = Check(1, kFirst);
    ASSERT_NE(c, nullptr);
    ClickOn(kFirst); // unchecked press: no focus shown yet
    // The click left the box checked. If it had also shown the focus, this space would have
    // unchecked it.
    Key(VK_SPACE);
    EXPECT_EQ(c->GetCheck(), 1);
    ClickOn(kFirst); // checked press shows the focus
    EXPECT_EQ(c->GetCheck(), 0);
    // Two clicks have brought the check back to 0, so a 1 after this space shows that the key was
    // taken.
    Key(VK_SPACE);
    EXPECT_EQ(c->GetCheck(), 1);
}

TEST_F(ToggleTest, HotKeysToggleWithTheirModifiersOnly)
{
    CCheckButton* c = Check(1, kFirst);
    CRadioButton* r = Radio(2, kSecond, L"");
    ASSERT_TRUE(c && r);
    // K has no modifier and R has 0x11, the virtual-key code of VK_CONTROL. So K works only
    // without Ctrl and R only with it.
    c->SetHotKey('K', 0);
    r->SetHotKey('R', 0x11);
    Key('K');
    EXPECT_EQ(c->GetCheck(), 1);
    Key('R'); // without Ctrl
    EXPECT_EQ(r->GetCheck(), 0);
    {
        KeyState ctrl({VK_CONTROL});
        Key('K');
        Key('R');
    }
    // K with Ctrl held is ignored: a second toggle would have brought the check back to 0 and
    // logged another code.
    EXPECT_EQ(c->GetCheck(), 1);
    EXPECT_EQ(r->GetCheck(), 1);
    EXPECT_EQ(dlg.CodesOf(1), std::vector<UINT>({7}));
    EXPECT_EQ(dlg.CodesOf(2), std::vector<UINT>({7}));

    // A disabled radio button reports the key with its unchanged check.
    r->SetControlCheck(0);
    r->SetEnabled(0);
    dlg.log.clear();
    {
        KeyState ctrl({VK_CONTROL});
        Key('R');
    }
    EXPECT_EQ(r->GetCheck(), 0);
    // The whole list is compared, so the key brings the code alone and no repaint request.
    EXPECT_EQ(dlg.For(2), std::vector<Entry>({Code(2, 7, 0)}));
}

TEST_F(ToggleTest, DisabledButtonsAndSetCheck)
{
    CCheckButton* c = Check(1, kFirst);
    CRadioButton* r = Radio(2, kSecond, L"");
    CSwitchButton* s = Switch(3, kThird);
    ASSERT_TRUE(c && r && s);
    Skin(L"test_toggle_off.png", kPushCells, 20, 20);
    Skin(L"test_toggle_on.png", kCheckedCells, 20, 20);
    // The strip for the checked state comes first, then the one for the unchecked state.
    ASSERT_EQ(s->SetImage(L"test_toggle_on.png", L"test_toggle_off.png", 4), 1);
    c->SetEnabled(0);
    r->SetEnabled(0);
    s->SetEnabled(0);
    dlg.log.clear();
    // SetCheck returns the check that results, so 0 here means the request was refused.
    EXPECT_EQ(c->SetCheck(1), 0);
    EXPECT_EQ(r->SetCheck(1), 0);
    EXPECT_TRUE(dlg.log.empty()) << Describe(dlg.log);
    EXPECT_EQ(c->GetCheck(), 0);
    EXPECT_EQ(r->GetCheck(), 0);

    // The switch takes the check while disabled and keeps its disabled look.
    EXPECT_EQ(s->SetCheck(1), 1);
    // The single entry is a repaint request: a check set from code is not notified as a click
    // would be.
    EXPECT_EQ(dlg.For(3), std::vector<Entry>({Update(3, 1)}));
    Paint();
    // The pixel comes from the on strip's disabled cell, so both the new check and the disabled
    // state are in the look.
    EXPECT_TRUE(Shows(kThird.left + 10, CenterY(kThird), kCheckedDisabled));
    EXPECT_EQ(s->SetCheck(1), 1);
    EXPECT_EQ(dlg.For(3).size(), 1u); // unchanged: no repaint
}

TEST_F(ToggleTest, RadioGroupsAreClearedByGroupNameAndClass)
{
    CRadioButton* a1 = Radio(1, kFirst, L"a");
    CRadioButton* a2 = Radio(2, kSecond, L"a");
    CRadioButton* plain = Radio(3, kThird, L"");
    ASSERT_TRUE(a1 && a2 && plain);
    RegisterControlClass(L"Test.OtherRadio", [](MObject* p, UINT id, CRect r, const wchar_t* t, int a, int b)
                                                  -> MControl* { return new OtherRadio(p, id, r, t, a, b); });
    // The name used for registration is only the factory's key; the group check sees the name that
    // GetClassNameW returns.
    auto* other = dynamic_cast<OtherRadio*>(dlg.CreateControl(L"Test.OtherRadio", 4, kFourth, L"", 1, 1));
    UnregisterControlClass(L"Test.OtherRadio");
    ASSERT_NE(other, nullptr);
    other->SetGroupName(L"a");
    CCheckButton* box = Check(5, CRect(200, 20, 300, 44));
    ASSERT_NE(box, nullptr);

    // SetControlCheck leaves the group alone, so these buttons can all be checked at once. The
    // click then shows which of them it clears.
    a2->SetControlCheck(1);
    plain->SetControlCheck(1);
    other->SetControlCheck(1);
    box->SetCheck(1);
    ClickOn(kFirst);
    // Only a2 shares parent, group name and class name with a1, so only a2 loses its check.
    EXPECT_EQ(a1->GetCheck(), 1);
    EXPECT_EQ(a2->GetCheck(), 0);
    EXPECT_EQ(plain->GetCheck(), 1); // empty group name: another group
    EXPECT_EQ(other->GetCheck(), 1); // another class name
    EXPECT_EQ(box->GetCheck(), 1);
    // Cleared siblings are repainted but not notified.
    EXPECT_TRUE(dlg.CodesOf(2).empty());
    EXPECT_FALSE(dlg.For(2).empty());

    // A click on the checked button reports again and clears nothing new.
    dlg.log.clear();
    ClickOn(kFirst);
    EXPECT_EQ(dlg.CodesOf(1), std::vector<UINT>({2}));
    EXPECT_EQ(a2->GetCheck(), 0);

    // SetCheck clears the group; SetControlCheck leaves it alone.
    a2->SetControlCheck(1);
    // Two buttons of one group are checked at this point, a state that SetControlCheck permits.
    EXPECT_EQ(a1->GetCheck(), 1);
    EXPECT_EQ(a1->SetCheck(0), 0);
    EXPECT_EQ(a2->SetCheck(1), 1);
    // The reverse order is tried as well: a1 is checked directly while a2 is already set, and a2
    // stays.
    a1->SetControlCheck(1);
    EXPECT_EQ(a2->GetCheck(), 1);
    EXPECT_EQ(plain->SetCheck(0), 0);
    // a2 goes through 0 so that the next SetCheck(1) is a real change; that change is what clears
    // a1.
    EXPECT_EQ(a2->SetCheck(0), 0);
    EXPECT_EQ(a2->SetCheck(1), 1);
    EXPECT_EQ(a1->GetCheck(), 0);
}

TEST_F(ToggleTest, ClearedDisabledRadioKeepsItsDisabledLook)
{
    Skin(L"test_toggle_radio.png", kCheckCells, 16, 16);
    CRadioButton* a1 = Radio(1, kFirst, L"a");
    CRadioButton* a2 = Radio(2, kSecond, L"a");
    ASSERT_TRUE(a1 && a2);
    ASSERT_EQ(a2->SetImage(L"test_toggle_radio.png", 8), 1);
    // The button is checked before it is disabled, because SetCheck is refused on a disabled radio
    // button.
    a2->SetControlCheck(1);
    a2->SetEnabled(0);
    Paint();
    EXPECT_TRUE(Shows(kSecond.left + 8, CenterY(kSecond), kCheckedDisabled));
    ClickOn(kFirst);
    EXPECT_EQ(a2->GetCheck(), 0);
    Paint();
    // The cell moves from checked-disabled to disabled: losing the check must not make the button
    // look enabled.
    EXPECT_TRUE(Shows(kSecond.left + 8, CenterY(kSecond), kDisabled));
}

TEST_F(ToggleTest, GroupsDoNotSpanParents)
{
    RegisterControlClass(L"Test.Panel", [](MObject* p, UINT id, CRect r, const wchar_t*, int a, int) -> MControl* {
        return new MPanel(p, id, r, a);
    });
    CRadioButton* outer = Radio(1, kFirst, L"a");
    auto* panel = dynamic_cast<MPanel*>(dlg.CreateControl(L"Test.Panel", 9, CRect(200, 0, 400, 300), L"", 1, 1));
    UnregisterControlClass(L"Test.Panel");
    ASSERT_TRUE(outer && panel);
    auto* inner1 = dynamic_cast<CRadioButton*>(panel->CreateControl(L"CRadioButton", 11, CRect(220, 20, 340, 44), L"", 1, 1));
    auto* inner2 = dynamic_cast<CRadioButton*>(panel->CreateControl(L"CRadioButton", 12, CRect(220, 60, 340, 84), L"", 1, 1));
    ASSERT_TRUE(inner1 && inner2);
    // Both get the outer button's group name, and the class is the same too, so the parent is the
    // only difference left.
    for (CRadioButton* r : {inner1, inner2})
        r->SetGroupName(L"a");
    inner2->SetControlCheck(1);
    outer->SetCheck(1);
    EXPECT_EQ(inner2->GetCheck(), 1);
    // Within the panel the same name does clear a sibling, so the check above did not pass merely
    // because groups failed to work there.
    inner1->SetCheck(1);
    EXPECT_EQ(inner2->GetCheck(), 0);
    EXPECT_EQ(outer->GetCheck(), 1);
}

// A sibling removed while the group is being cleared (here by the parent,
// in the repaint request of the first cleared sibling) is not touched.
TEST_F(ToggleTest, SiblingRemovedWhileTheGroupIsClearedIsLeftAlone)
{
    // Both are static because the lambdas below are written without captures, and because the
    // destructor may write the int after this function has returned.
    static int checkAtDeath;
    static WatchedRadio* watched;
    // -1 stands for not destroyed yet, apart from the checks 0 and 1. It is set here and not in
    // the declaration, so a repeated run starts afresh.
    checkAtDeath = -1;
    CRadioButton* a1 = Radio(1, kFirst, L"");
    CRadioButton* a2 = Radio(2, kSecond, L"");
    ASSERT_TRUE(a1 && a2);
    RegisterControlClass(L"Test.WatchedRadio", [](MObject* p, UINT id, CRect r, const wchar_t*, int, int) -> MControl* {
        // The factory stores the pointer, since CreateControl returns only the base type.
        return watched = new WatchedRadio(p, id, r, &checkAtDeath);
    });
    ASSERT_NE(dlg.CreateControl(L"Test.WatchedRadio", 3, kThird, L"", 1, 1), nullptr);
    UnregisterControlClass(L"Test.WatchedRadio");
    // Both siblings are checked, so both are due to be cleared when a1 is clicked.
    a2->SetControlCheck(1);
    watched->SetControlCheck(1);

    // The repaint request for button 2 arrives in the middle of clearing the group, and button 3
    // is removed at that moment.
    dlg.onUpdate = [](LogDialog& self, MControl* control) {
        if (control && control->GetControlID() == 2 && watched) {
            WatchedRadio* w = watched;
            // The pointer is emptied before the removal, so a repaint request raised by
            // RemoveControl cannot remove the control a second time.
            watched = nullptr;
            self.Host().RemoveControl(w);
        }
    };
    ClickOn(kFirst); // routed: the removed sibling is destroyed after the click
    // The hook goes before the checks, so later repaints do not run it.
    dlg.onUpdate = nullptr;
    EXPECT_EQ(a2->GetCheck(), 0);
    // 1 means the removed button died with its check intact; 0 would mean the loop had still
    // cleared it, and -1 that it was never destroyed.
    EXPECT_EQ(checkAtDeath, 1);
    EXPECT_EQ(host().GetControl(3), nullptr);
}

TEST_F(ToggleTest, SwitchStripThatDoesNotLoadIsReportedAndNotDrawn)
{
    CSwitchButton* s = Switch(1, kFirst);
    ASSERT_NE(s, nullptr);
    Skin(L"test_switch_off.png", kPushCells, 20, 20);
    // The result is 0 as soon as one strip is missing, yet the off strip is loaded, as the paint
    // below shows.
    EXPECT_EQ(s->SetImage(L"test_switch_missing.png", L"test_switch_off.png", 4), 0);
    // A count of 0 is refused and leaves the off strip from the call before in place.
    EXPECT_EQ(s->SetImage(L"test_switch_off.png", L"test_switch_off.png", 0), 0);
    Paint();
    EXPECT_TRUE(Shows(kFirst.left + 10, CenterY(kFirst), kNormal));
    ClickOn(kFirst); // on, and the on strip is missing: only the background
    EXPECT_EQ(s->GetCheck(), 1);
    EXPECT_EQ(dlg.For(1).back(), Update(1, 1));
    Paint();
    EXPECT_TRUE(Shows(kFirst.left + 10, CenterY(kFirst), kBackgroundPixel));
    ClickOn(kFirst);
    Paint();
    // Off again, with the pointer still over the switch, so the off strip's hover cell is drawn.
    EXPECT_TRUE(Shows(kFirst.left + 10, CenterY(kFirst), kHover));
}

TEST_F(ToggleTest, CheckBoxCaptionSitsBesideTheGlyphAndGreysWhenDisabled)
{
    Skin(L"test_toggle_caption.png", kCheckCells, 16, 16);
    CCheckButton* c = Check(1, CRect(20, 20, 220, 50), L"WWW");
    ASSERT_NE(c, nullptr);
    c->SetFont(L"Arial", 20, Gdiplus::FontStyleBold);
    ASSERT_EQ(c->SetImage(L"test_toggle_caption.png", 8), 1);
    c->UpdateControl(1);
    Paint();
    // The lambda takes the coordinates although it ignores them, so it can be passed straight to
    // CountFramePixels at the end.
    auto isWhite = [](DWORD p, int, int) { return Red(p) > 150 && Green(p) > 150 && Blue(p) > 150; };
    int firstColumn = 1 << 30;
    int white = CountFramePixels(host(), c->GetRect(), [&](DWORD p, int x, int y) {
        if (!isWhite(p, x, y))
            return false;
        firstColumn = std::min(firstColumn, x);
        return true;
    });
    EXPECT_GT(white, 0);
    // The button starts at x = 20, the glyph takes 16 and the gap 8, so no caption pixel may lie
    // left of 44. It also shows that the glyph itself has no white that could be taken for text.
    EXPECT_GE(firstColumn, 20 + 16 + 8);
    c->SetEnabled(0);
    Paint();
    EXPECT_EQ(CountFramePixels(host(), c->GetRect(), isWhite), 0);
}

// The radio caption is aligned by its measured width and starts past the
// glyph and the gap after it.
TEST_F(ToggleTest, RadioCaptionIsAlignedBesideTheGlyph)
{
    Skin(L"test_toggle_radio_caption.png", kCheckCells, 16, 16);
    const int width = 200;
    int lefts[2] = {};
    for (unsigned align = 0; align < 2; ++align) {
        // The two buttons lie at y 20 to 50 and 60 to 90, so they do not overlap.
        CRect rect(20, 20 + 40 * align, 20 + width, 50 + 40 * align);
        CRadioButton* r = Make<CRadioButton>(L"CRadioButton", 1 + align, rect, L"II");
        ASSERT_NE(r, nullptr);
        r->SetFont(L"Arial", 20, Gdiplus::FontStyleBold);
        ASSERT_EQ(r->SetImage(L"test_toggle_radio_caption.png", 8), 1);
        r->SetAlignment(align);
        r->UpdateControl(1);
        Paint();
        int first = 1 << 30;
        CountFramePixels(host(), rect, [&](DWORD p, int x, int) {
            bool white = Red(p) > 150 && Green(p) > 150 && Blue(p) > 150;
            if (white)
                first = std::min(first, x);
            return white;
        });
        // first keeps its start value when no white pixel is found, which would make the offsets
        // meaningless.
        ASSERT_LT(first, 1 << 30) << align;
        lefts[align] = first - rect.left;
    }
    EXPECT_GE(lefts[0], 16 + 8);
    EXPECT_LE(lefts[0], 16 + 8 + 5); // the layout padding and the bearing of "I"
    Gdiplus::FontFamily* family = host().FindTempFont(nullptr);
    ASSERT_NE(family, nullptr);
    // The font repeats the size and style set on the buttons, so the measured width can stand for
    // the caption's.
    Gdiplus::Font font(family, 20.0f, Gdiplus::FontStyleBold, Gdiplus::UnitPixel);
    Gdiplus::StringFormat format(0, LANG_NEUTRAL);
    format.SetFormatFlags(0x1800);
    int tw = MRender::GetTextBounds(font, format, CString(L"II")).Width;
    // The shift is half of the full width less the text, with nothing taken off for the glyph: a
    // text 20 wide would move by (200 - 20) / 2 = 90. Subtracting the left-aligned offset cancels
    // the glyph, the gap and the bearing.
    EXPECT_EQ(lefts[1] - lefts[0], (width - tw) / 2);
}

} // namespace
} // namespace buttontest
