// The macro editor page of the demo: its lists, field and combo are there,
// and a right click on a recorded event opens the context menu.
#include <gtest/gtest.h>
#include "DemoIds.h"
#include "DemoMacros.h"
#include "DemoPages.h"
#include "DemoWindow.h"
#include "TestHost.h"

using namespace SarvUI;
using namespace demo;

namespace {

// Opens the demo window on its macro editor page, finds the page's controls by id and type, then
// right-clicks a row of the record list and follows the menu window from its appearance to its
// end. The page is looked up by id, so its position among the pages may change.
int PageIndex()
{
    int count = 0;
    const PageSpec* pages = Pages(count);
    for (int i = 0; i < count; ++i)
        if (pages[i].id == kIdPageMacroEditor)
            return i;
    return -1;
}

// Depth-first search below root, which is not tested itself. A child with the right id but another
// type doesn't end the search: its own children and then its siblings are still tried. A null root
// gives null, so missing tabs fail the caller's assertion.
template <class T> T* Find(MControl* root, UINT id)
{
    if (!root)
        return nullptr;
    for (MControl* child : root->CopyControls()) {
        if (child->GetControlID() == id)
            if (T* found = dynamic_cast<T*>(child))
                return found;
        if (T* found = Find<T>(child, id))
            return found;
    }
    return nullptr;
}

TEST(DemoMacrosTest, PageHoldsItsControlsAndOpensTheContextMenu)
{
    DemoOptions options;
    options.page = PageIndex();
    ASSERT_GE(options.page, 0);
    DemoWindow window(options);
    window.SetQuitOnDestroy(false);
    HWND hwnd = window.Open();
    ASSERT_NE(hwnd, nullptr);
    window.GetPaintManager()->SetPaintPause(0);
    sarvtest::Pump();
    MControl* tabs = window.GetControl(kIdTabs);
    auto* record = Find<CRecordList>(tabs, kIdRecordList);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetItemCount(), 8);
    EXPECT_NE(Find<MEdit>(tabs, kIdProfileName), nullptr);
    EXPECT_NE(Find<DListBox>(tabs, kIdMacroDeviceList), nullptr);
    auto* combo = Find<MComboBox>(tabs, kIdProfileCombo);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(std::wstring(combo->GetTitle().GetString()), L"Profile 2: Strategy");
    EXPECT_NE(Find<CColorCombo>(tabs, kIdKeyColour), nullptr);

    ::InvalidateRect(hwnd, nullptr, FALSE);
    ::UpdateWindow(hwnd);
    const CRect row = record->GetRowHostRect(record->GetLastVisible());
    // An empty rectangle would give a centre that is not on the row.
    ASSERT_FALSE(row.IsRectEmpty());
    const CPoint at = row.CenterPoint();
    sarvtest::Move(hwnd, at.x, at.y);
    sarvtest::Send(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, at.x, at.y);
    // The flags name the buttons still down, hence MK_RBUTTON for the press and 0 for the release.
    sarvtest::Send(hwnd, WM_RBUTTONUP, 0, at.x, at.y);
    HWND menu = ::FindWindowW(L"SarvClient", L"Menu Window");
    ASSERT_NE(menu, nullptr);
    // FindWindowW looks through the top-level windows of the whole desktop; the owner ties the
    // menu found to this demo window.
    EXPECT_EQ(::GetWindow(menu, GW_OWNER), hwnd);
    ::SendMessageW(menu, WM_USER + 66, 0, 0);
    sarvtest::Pump();
    EXPECT_FALSE(::IsWindow(menu));
    window.DestroyWindow();
    sarvtest::Pump();
}

} // namespace
