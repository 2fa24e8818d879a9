// Roles and values of the picture, range and device controls: what a screen
// reader reads for a progress bar, a slider, a level bar and a battery.
#include "AccessFixture.h"

using namespace accesstest;

namespace {

// The setter casts the control to its real class without a check, so className and set in a row
// must belong together.
struct ValueRow {
    const wchar_t* className;
    void (*set)(MControl* control); // brings the control to the value, by its setters
    long role;
    const wchar_t* value;           // empty: the control has no value
};

void Nothing(MControl*) {}
void ProgressHalf(MControl* c) { static_cast<MProgress*>(c)->SetProgress(45); }
// The maximum is set first, so that 101 is within the range when it arrives.
void ProgressOfTwoHundred(MControl* c)
{
    auto* bar = static_cast<MProgress*>(c);
    bar->SetMaxProgress(200);
    bar->SetProgress(101); // 50.5 % rounds to 51 %
}
// Far above the maximum, the control must answer 100% and not 250%.
void ProgressBeyondMaximum(MControl* c) { static_cast<MProgress*>(c)->SetProgress(250); }
// A slider answers the plain number and not a share of its range: 1600 between 400 and 3200 reads
// as "1600".
void SliderDpi(MControl* c)
{
    auto* slider = static_cast<MSlider*>(c);
    slider->SetMinProgress(400);
    slider->SetMaxProgress(3200);
    slider->SetProgress(1600);
}
// Like the slider, the level bar answers the level itself, "6", though its role is that of a
// progress bar.
void LevelSix(MControl* c)
{
    auto* level = static_cast<MLevelCtrl*>(c);
    level->SetRangeValue(0, 9);
    level->SetLevelValue(6);
}
// With a range of 0 to 9, a level of 14 reads as the upper end, "9".
void LevelBeyondRange(MControl* c)
{
    auto* level = static_cast<MLevelCtrl*>(c);
    level->SetRangeValue(0, 9);
    level->SetLevelValue(14);
}
void BatteryCharging(MControl* c) { static_cast<BatteryCtrl*>(c)->SetBatteryInfo(40, 1); }
void BatteryBeyondFull(MControl* c) { static_cast<BatteryCtrl*>(c)->SetBatteryInfo(130, 0); }
// Together with the row above full, this pins both ends: 130 reads as "100%" and -5 as "0%".
void BatteryBelowEmpty(MControl* c) { static_cast<BatteryCtrl*>(c)->SetBatteryInfo(-5, 0); }

// A class may appear in several rows, since each row gets a new control. The first MProgress row,
// with no setter, shows the starting value of 0%.
const ValueRow kRows[] = {
    {L"MProgress", Nothing, ROLE_SYSTEM_PROGRESSBAR, L"0%"},
    {L"MProgress", ProgressHalf, ROLE_SYSTEM_PROGRESSBAR, L"45%"},
    {L"MProgress", ProgressOfTwoHundred, ROLE_SYSTEM_PROGRESSBAR, L"51%"},
    {L"MProgress", ProgressBeyondMaximum, ROLE_SYSTEM_PROGRESSBAR, L"100%"},
    {L"MSlider", SliderDpi, ROLE_SYSTEM_SLIDER, L"1600"},
    {L"MLevelCtrl", LevelSix, ROLE_SYSTEM_PROGRESSBAR, L"6"},
    {L"MLevelCtrl", LevelBeyondRange, ROLE_SYSTEM_PROGRESSBAR, L"9"},
    {L"BatteryCtrl", BatteryCharging, ROLE_SYSTEM_PROGRESSBAR, L"40%"},
    {L"BatteryCtrl", BatteryBeyondFull, ROLE_SYSTEM_PROGRESSBAR, L"100%"},
    {L"BatteryCtrl", BatteryBelowEmpty, ROLE_SYSTEM_PROGRESSBAR, L"0%"},
    {L"MPicture", Nothing, ROLE_SYSTEM_GRAPHIC, L""},
    {L"CPhotoFrame", Nothing, ROLE_SYSTEM_GRAPHIC, L""},
    {L"CSliderPicture", Nothing, ROLE_SYSTEM_GRAPHIC, L""},
    {L"CGifPicture", Nothing, ROLE_SYSTEM_ANIMATION, L""},
    {L"CDeviceCtrl", Nothing, ROLE_SYSTEM_LIST, L""},
};

class ValueTest : public AccessTest {};

TEST_F(ValueTest, RangeControlsAnswerTheirValueAndPicturesNone)
{
    for (const ValueRow& row : kRows) {
        // The wide strings are copied character by character into narrow ones, which keeps them
        // readable because the table holds only ASCII.
        SCOPED_TRACE(testing::Message() << std::string(row.className, row.className + wcslen(row.className))
                                        << " expecting \""
                                        << std::string(row.value, row.value + wcslen(row.value)) << "\"");
        // The previous row's control has to go first: the test expects exactly one child, takes it
        // by position 1 and uses control id 10 again.
        host().ClearControls();
        MControl* control = Make(row.className, 10, CRect(20, 20, 320, 78));
        ASSERT_NE(control, nullptr);
        // The value is set before the client's objects are fetched, so they are first read with
        // the control already at its final value.
        row.set(control);
        Acc root = Root();
        ASSERT_TRUE(root);
        ASSERT_EQ(ChildCountOf(root.get()), 1);
        Acc child = ChildObject(root.get(), 1);
        ASSERT_TRUE(child);
        EXPECT_EQ(RoleOf(child.get()), row.role);
        EXPECT_EQ(ValueOf(child.get()), row.value);
    }
}

// A click on a block of the level bar, sent to the window, is read back as
// the new value.
TEST_F(ValueTest, LevelPickedByAClickIsTheValueRead)
{
    auto* level = static_cast<MLevelCtrl*>(Make(L"MLevelCtrl", 10, CRect(20, 20, 320, 54)));
    ASSERT_NE(level, nullptr);
    // Starting from level 6 makes the click count: reading 2 afterwards can only come from a
    // change.
    LevelSix(level);
    CPoint block = level->GetBlockRect(2).CenterPoint();
    block.x += 20;
    block.y += 20; // the block is relative to the control's corner
    ::SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(block.x, block.y));
    ::SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(block.x, block.y));
    ::SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(block.x, block.y));
    Acc root = Root();
    ASSERT_TRUE(root);
    // The value is read through the root with the control's own id, without fetching the child
    // object.
    EXPECT_EQ(ValueOf(root.get(), level->GetAccessibleChildId()), L"2");
}

// The device list's rows are its children, in the order drawn: connected
// devices first; a list with no connected device draws and answers none.
TEST_F(ValueTest, DeviceRowsAreListItemsInTheOrderDrawn)
{
    auto* list = static_cast<CDeviceCtrl*>(Make(L"CDeviceCtrl", 10, CRect(20, 20, 280, 180)));
    ASSERT_NE(list, nullptr);
    list->AddDevice(L"Keyboard", 0, 0, 1, true);
    list->AddDevice(L"Mouse", 0, 0, 2, true);
    list->AddDevice(L"Headset", 0, 0, 3, false); // hidden until connected
    // The 2 is the number Mouse was added with, not its place in the list.
    list->SetDeviceState(2, CDeviceCtrl::STATE_CONNECTED);

    Acc root = Root();
    ASSERT_TRUE(root);
    Acc object = ChildObject(root.get(), 1);
    ASSERT_TRUE(object);
    // Three devices were added, but Headset is still hidden, so two rows remain.
    ASSERT_EQ(ChildCountOf(object.get()), 2);
    struct Row {
        const wchar_t* name;
        const wchar_t* value;
        bool selected;
    };
    // Mouse was added second and comes first because it is connected; it also reads as selected,
    // though the test never selects a row.
    const Row rows[] = {{L"Mouse", L"connected", true}, {L"Keyboard", L"offline", false}};
    for (long i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(RoleOf(object.get(), i + 1), ROLE_SYSTEM_LISTITEM);
        EXPECT_EQ(NameOf(object.get(), i + 1), rows[i].name);
        EXPECT_EQ(ValueOf(object.get(), i + 1), rows[i].value);
        EXPECT_EQ((StateOf(object.get(), i + 1) & STATE_SYSTEM_SELECTED) != 0, rows[i].selected);
        const RECT where = LocationOf(object.get(), i + 1);
        // Rows are 38 high and start one pitch apart from the control's top at 20, so the second
        // begins at 20 plus the pitch. The pitch is asked of the list and not written down here.
        const RECT expected = ScreenRect(CRect(20, 20 + int(i) * list->GetRowPitch(), 280,
                                               20 + int(i) * list->GetRowPitch() + 38));
        EXPECT_TRUE(::EqualRect(&where, &expected)) << where.top;
    }

    // With its only connected device gone, the list drops from two rows to none: Keyboard was
    // shown as offline only beside a connected one. The object fetched earlier must give the new
    // count.
    list->SetDeviceState(2, CDeviceCtrl::STATE_OFFLINE);
    EXPECT_EQ(ChildCountOf(object.get()), 0);
}

} // namespace
