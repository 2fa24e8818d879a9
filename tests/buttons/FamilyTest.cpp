// Every button family through the same pointer paths: a click completes
// only when the button goes up inside after going down on it, codes and
// repaints come in the order each family fixes, and a disabled button shows
// its disabled look and ignores the mouse.
#include "ButtonFixture.h"

namespace buttontest {
namespace {

const UINT kId = 7;
const CRect kRect(40, 40, 140, 70);
const int kInX = 90, kInY = 55;    // inside the button
const int kOutX = 300, kOutY = 200; // outside it
const int kLookX = 45, kLookY = 55; // a pixel of the skin, away from any caption

enum SkinKind { kPushSkin, kNaturalSkin, kGlyphSkin, kSwitchSkin, kNoSkin };

struct Family {
    const char* name;
    const wchar_t* className;
    SkinKind skin;
    std::vector<Entry> press;          // after a hovering move
    std::vector<Entry> releaseInside;  // after press, out and back in
    std::vector<Entry> releaseOutside; // after press and out
    DWORD pressedLook;
    DWORD clickedLook; // after the click, the pointer still over it
    int disabledState; // disabled after the click
    DWORD disabledLook;
};

std::ostream& operator<<(std::ostream& out, const Family& f) { return out << f.name; }

const std::vector<Entry> kPushPress = {Code(kId, 1), Update(kId, 0)};
const std::vector<Entry> kPushClick = {Update(kId, 0), Code(kId, 2)};
const std::vector<Entry> kLeaveRepaint = {Update(kId, 0)};

const Family kFamilies[] = {
    {"MButton", L"MButton", kPushSkin, kPushPress, kPushClick, kLeaveRepaint, kPressed, kHover, 3, kDisabled},
    {"CImageButton", L"CImageButton", kNaturalSkin, kPushPress, kPushClick, kLeaveRepaint, kPressed, kHover, 3,
     kDisabled},
    // The text button reports the click before it repaints.
    {"CTextButton", L"CTextButton", kNoSkin, kPushPress, {Code(kId, 2), Update(kId, 0)}, kLeaveRepaint, 0, 0, 3, 0},
    {"UpgradeButton", L"Test.UpgradeButton", kPushSkin, kPushPress, kPushClick, kLeaveRepaint, kPressed, kHover, 3,
     kDisabled},
    {"DownloadButton", L"Test.DownloadButton", kPushSkin, kPushPress, kPushClick, kLeaveRepaint, kPressed, kHover,
     3, kDisabled},
    // Two-state buttons send no code on the press and report the toggle first.
    {"CCheckButton", L"CCheckButton", kGlyphSkin, {Update(kId, 0)}, {Code(kId, 2), Update(kId, 0)}, kLeaveRepaint,
     kPressed, kCheckedHover, 7, kCheckedDisabled},
    {"CRadioButton", L"CRadioButton", kGlyphSkin, {Update(kId, 0)}, {Code(kId, 2), Update(kId, 0)}, kLeaveRepaint,
     kPressed, kCheckedHover, 7, kCheckedDisabled},
    // The switch already shows hover; the toggle rebuilds its cache.
    {"CSwitchButton", L"CSwitchButton", kSwitchSkin, {}, {Code(kId, 2, 1), Update(kId, 1)}, kLeaveRepaint, kHover,
     kCheckedHover, 3, kCheckedDisabled},
};

// The visual state of any button of the families above; -1 for another control.
int StateOf(MControl* c)
{
    if (auto* b = dynamic_cast<MButton*>(c))
        return b->GetState();
    if (auto* b = dynamic_cast<CTextButton*>(c))
        return b->GetState();
    if (auto* b = dynamic_cast<UpgradeButton*>(c))
        return b->GetState();
    if (auto* b = dynamic_cast<DownloadButton*>(c))
        return b->GetState();
    if (auto* b = dynamic_cast<CCheckButton*>(c))
        return b->GetState();
    if (auto* b = dynamic_cast<CRadioButton*>(c))
        return b->GetState();
    if (auto* b = dynamic_cast<CSwitchButton*>(c))
        return b->GetState();
    return -1;
}

class FamilyTest : public ButtonTest, public ::testing::WithParamInterface<Family> {
protected:
    MControlFont* MakeButton()
    {
        const Family& f = GetParam();
        MControlFont* b = Make<MControlFont>(f.className, kId, kRect);
        if (!b)
            return nullptr;
        switch (f.skin) {
        case kPushSkin:
            Skin(L"test_family_push.png", kPushCells, 40, 40);
            EXPECT_EQ(b->SetImage(L"test_family_push.png", 4), 1);
            break;
        case kNaturalSkin:
            Skin(L"test_family_natural.png", kPushCells, 30, 30);
            EXPECT_EQ(b->SetImage(L"test_family_natural.png", 4), 1);
            break;
        case kGlyphSkin:
            Skin(L"test_family_glyph.png", kCheckCells, 16, 16);
            EXPECT_EQ(b->SetImage(L"test_family_glyph.png", 8), 1);
            break;
        case kSwitchSkin:
            Skin(L"test_family_off.png", kPushCells, 20, 20);
            Skin(L"test_family_on.png", kCheckedCells, 20, 20);
            EXPECT_EQ(static_cast<CSwitchButton*>(b)->SetImage(L"test_family_on.png", L"test_family_off.png", 4), 1);
            break;
        case kNoSkin:
            break;
        }
        return b;
    }
    bool Skinned() const { return GetParam().skin != kNoSkin; }
    void ExpectLook(DWORD argb, const char* when)
    {
        if (!Skinned())
            return;
        Paint();
        EXPECT_TRUE(Shows(kLookX, kLookY, argb))
            << GetParam().name << " " << when << ": pixel " << std::hex << PixelAt(kLookX, kLookY);
    }
    void ExpectLog(const std::vector<Entry>& expected, const char* when)
    {
        EXPECT_EQ(dlg.For(kId), expected) << GetParam().name << " " << when << ": " << Describe(dlg.For(kId));
        dlg.log.clear();
    }
};

TEST_P(FamilyTest, ReleaseOutsideAfterPressIsNoClick)
{
    ASSERT_NE(MakeButton(), nullptr);
    ExpectLook(kNormal, "new");
    MoveTo(kInX, kInY);
    ExpectLook(kHover, "hovered");
    dlg.log.clear();

    Press(kInX, kInY);
    ExpectLog(GetParam().press, "press");
    ExpectLook(GetParam().pressedLook, "pressed");
    MoveTo(kOutX, kOutY, true);
    ExpectLog({}, "dragged out");
    ExpectLook(GetParam().pressedLook, "pressed, pointer outside");
    Release(kOutX, kOutY);
    ExpectLog(GetParam().releaseOutside, "released outside");
    ExpectLook(kNormal, "released outside");

    // A second release without a press reports nothing.
    Release(kInX, kInY);
    EXPECT_TRUE(dlg.CodesOf(kId).empty()) << GetParam().name;
}

TEST_P(FamilyTest, ReleaseBackInsideAfterDraggingOutIsAClick)
{
    ASSERT_NE(MakeButton(), nullptr);
    MoveTo(kInX, kInY);
    dlg.log.clear();

    Press(kInX, kInY);
    ExpectLog(GetParam().press, "press");
    MoveTo(kOutX, kOutY, true);
    MoveTo(kInX, kInY, true);
    // Still pressed: no hover changes while the button is down.
    ExpectLog({}, "out and back in");
    ExpectLook(GetParam().pressedLook, "back inside");
    Release(kInX, kInY);
    ExpectLog(GetParam().releaseInside, "released inside");
    ExpectLook(GetParam().clickedLook, "after the click");

    Release(kInX, kInY);
    ExpectLog({}, "second release");
}

TEST_P(FamilyTest, DisabledButtonShowsItsDisabledLookAndIgnoresTheMouse)
{
    MControlFont* b = MakeButton();
    ASSERT_NE(b, nullptr);
    MoveTo(kInX, kInY);
    ExpectLook(kHover, "hovered");

    dlg.log.clear();
    b->SetEnabled(0);
    ExpectLook(kDisabled, "disabled");
    ASSERT_FALSE(dlg.For(kId).empty());
    dlg.log.clear();

    MoveTo(kOutX, kOutY);
    MoveTo(kInX, kInY);
    Press(kInX, kInY);
    Release(kInX, kInY);
    ExpectLog({}, "mouse over a disabled button");
    ExpectLook(kDisabled, "still disabled");

    b->SetEnabled(1);
    ExpectLook(kNormal, "enabled again");
}

// A parent that disables the button in answer to its click gets the
// disabled look, whether the family reports the click before or after its
// own repaint.
TEST_P(FamilyTest, ButtonDisabledByItsClickKeepsTheDisabledLook)
{
    MControlFont* b = MakeButton();
    ASSERT_NE(b, nullptr);
    dlg.context = b;
    dlg.onCode = [](LogDialog& self, UINT, UINT code) {
        if (code == 2)
            static_cast<MControl*>(self.context)->SetEnabled(0);
    };
    ClickAt(kInX, kInY);
    dlg.onCode = nullptr;
    EXPECT_EQ(dlg.CodesOf(kId).back(), 2u) << GetParam().name;
    EXPECT_EQ(b->IsEnabled(), 0);
    EXPECT_EQ(StateOf(b), GetParam().disabledState) << GetParam().name;
    ExpectLook(GetParam().disabledLook, "disabled by its click");
    MoveTo(kOutX, kOutY);
    EXPECT_EQ(StateOf(b), GetParam().disabledState) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Buttons, FamilyTest, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

} // namespace
} // namespace buttontest
