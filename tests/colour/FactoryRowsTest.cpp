// The new classes are made by class name in both factory tables, with the
// class names they answer.
#include "NoticeLog.h"

namespace sarvtest {
namespace {

// Makes each class of the table twice, once through the dialog and once through a DPIControl
// panel, and checks the type, the answered name and the manager of both results. The answered name
// can't prove which class was made, because CTimerButton, CHelpButton, MPalette and CirclePalette
// all answer OnduControl, so each row also carries a cast check.
class FactoryRowsTest : public NoticeTest {};

struct Row {
    const wchar_t* className;
    const wchar_t* answers;
    bool (*isRightType)(MControl*);
};

// A null pointer gives false, and an object of a class derived from T passes too.
template <class T> bool Is(MControl* c) { return dynamic_cast<T*>(c) != nullptr; }

const Row kRows[] = {
    {L"CIconButton", L"IconButton", Is<CIconButton>},     {L"CColorButton", L"ColorButton", Is<CColorButton>},
    {L"CTimerButton", L"OnduControl", Is<CTimerButton>},  {L"CHelpButton", L"OnduControl", Is<CHelpButton>},
    {L"MPalette", L"OnduControl", Is<MPalette>},          {L"CColorSelect", L"MPanel", Is<CColorSelect>},
    {L"CirclePalette", L"OnduControl", Is<CirclePalette>}, {L"DPIControl", L"DPIControl", Is<DPIControl>},
    {L"CColorPalette", L"MPanel", Is<CColorPalette>},
};

TEST_F(FactoryRowsTest, BothTablesMakeEveryNewClass)
{
    auto* panel = Make<DPIControl>(L"DPIControl", 500, CRect(10, 10, 390, 290));
    ASSERT_NE(panel, nullptr);
    // Raised before each creation, so the first row gets 1001 and 1002 and the ninth 1017 and
    // 1018, clear of the panel's 500.
    UINT id = 1000;
    for (const Row& row : kRows) {
        MControl* fromHost = dlg.CreateControl(row.className, ++id, CRect(10, 10, 100, 60), L"x", 1, 1);
        MControl* fromPanel = panel->CreateControl(row.className, ++id, CRect(10, 10, 100, 60), L"x", 1, 1);
        for (MControl* c : {fromHost, fromPanel}) {
            // Leaves the test at the first missing control, since the checks below dereference it.
            ASSERT_NE(c, nullptr) << static_cast<const void*>(row.className);
            EXPECT_TRUE(row.isRightType(c));
            EXPECT_STREQ(c->GetClassNameW(), row.answers);
            EXPECT_EQ(c->IsClass(row.answers), 1);
            EXPECT_EQ(c->GetManager(), &host());
        }
    }
    // Names are compared exactly.
    EXPECT_EQ(dlg.CreateControl(L"dpicontrol", 1, CRect(), L"", 1, 1), nullptr);
    EXPECT_EQ(panel->CreateControl(L"CColorPalette ", 1, CRect(), L"", 1, 1), nullptr);
    // Everything made paints without trouble.
    Paint();
}

} // namespace
} // namespace sarvtest
