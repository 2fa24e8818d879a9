// The host's factory, its two lists and look-ups.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "TestHost.h"

using namespace sarvtest;

namespace {

// Tests how the host turns class names into controls, where it files them and how they are found
// and destroyed again. The create helper passes a kind, a name and an id to the host's factory,
// and tests then look at the two lists, at GetControl or at the flag that a Probe sets when it is
// destroyed. Class registrations are made through free functions and are not tied to a fixture's
// host, so each test that adds one also removes it. The final test opens one dialog repeatedly to
// show that nothing of the previous window stays behind.
class FactoryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(dlg.Open(), nullptr); }
    PaintManager& host() { return dlg.Host(); }
    // Kind 0 files the control as an area and kind 1 as an ordinary control; both then belong to
    // the host. Kind 2 files it nowhere, so the caller has to delete it.
    MControl* create(UINT kind, const wchar_t* name, UINT id)
    {
        return host().CreateControl(kind, &dlg, name, id, CRect(0, 0, 10, 10), nullptr, 1, 1);
    }
    TestDialog dlg;
};

TEST_F(FactoryTest, NamesAreExactAndCaseSensitive)
{
    EXPECT_NE(create(1, L"TestProbe", 1), nullptr);
    EXPECT_EQ(create(1, L"testprobe", 2), nullptr);
    EXPECT_EQ(create(1, L"TestProbe ", 3), nullptr);
    EXPECT_EQ(create(1, L"", 4), nullptr);
    EXPECT_EQ(create(1, nullptr, 5), nullptr);
    // Only the first call succeeded; the failed ones must not leave an empty entry in the list.
    EXPECT_EQ(host().GetControls()->size(), 1u);
}

TEST_F(FactoryTest, DuplicateIdentifiersFindTheFirstCreated)
{
    MControl* first = create(1, L"TestProbe", 5);
    MControl* second = create(1, L"TestProbe", 5);
    ASSERT_NE(first, second);
    // Ids need not be unique. The second control exists and is listed, but a look-up by id never
    // gets to it while the first is there.
    EXPECT_EQ(host().GetControl(5), first);
    EXPECT_EQ(first->GetManager(), &host());
    EXPECT_EQ(first->GetParantObject(), &dlg);
}

TEST_F(FactoryTest, KindsChooseTheList)
{
    MControl* area = create(0, L"TestProbe", 7);
    MControl* loose = create(2, L"TestProbe", 8);
    ASSERT_NE(loose, nullptr);
    // A loose control still knows its host, although the host cannot find it by id.
    EXPECT_EQ(loose->GetManager(), &host());
    EXPECT_EQ(host().GetControl(8), nullptr);
    EXPECT_EQ(host().GetControl(7), area);

    // An area is not removed by RemoveControl; ClearAreaControls destroys it.
    bool areaGone = false;
    static_cast<Probe*>(area)->destroyed = &areaGone;
    host().RemoveControl(area);
    EXPECT_FALSE(areaGone);
    host().ClearAreaControls();
    EXPECT_TRUE(areaGone);
    EXPECT_EQ(host().GetControl(7), nullptr);
    delete loose;
}

TEST_F(FactoryTest, GetControlSearchesControlsBeforeAreasDepthFirst)
{
    // The area shares id 9 with the child below and is created before it, so a look-up by age
    // would return the area.
    MControl* area = create(0, L"TestProbe", 9);
    Probe* top = static_cast<Probe*>(create(1, L"TestProbe", 1));
    auto* child = new Probe(top, 9, CRect(0, 0, 5, 5));
    top->GetControls()->push_back(child);
    auto* grandchild = new Probe(child, 12, CRect(0, 0, 2, 2));
    child->GetControls()->push_back(grandchild);

    EXPECT_EQ(host().GetControl(9), child); // the control list's subtree comes first
    EXPECT_EQ(host().GetControl(12), grandchild);
    // A container searches its own subtree in the same way, here two levels down.
    EXPECT_EQ(top->GetControl(12), grandchild);
    EXPECT_EQ(host().GetControl(404), nullptr);
    (void)area;
}

MControl* MakeCustom(MObject* parent, UINT id, CRect rect, const wchar_t*, int a, int b)
{
    auto* p = new Probe(parent, id, rect, a, b);
    // The fill marks a probe as built by this function, which sets it apart from one built under
    // the name TestProbe.
    p->fill = RGB(1, 2, 3);
    return p;
}

TEST_F(FactoryTest, HostProgramsRegisterTheirOwnClasses)
{
    // An empty name and a null function are refused at registration, so they cannot cause trouble
    // later in create.
    EXPECT_EQ(RegisterControlClass(L"", MakeCustom), 0);
    EXPECT_EQ(RegisterControlClass(L"Custom", nullptr), 0);
    ASSERT_EQ(RegisterControlClass(L"Custom", MakeCustom), 1);
    auto* custom = static_cast<Probe*>(create(1, L"Custom", 3));
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->fill, RGB(1, 2, 3));
    EXPECT_EQ(UnregisterControlClass(L"Custom"), 1);
    EXPECT_EQ(UnregisterControlClass(L"Custom"), 0);
    EXPECT_EQ(create(1, L"Custom", 4), nullptr);
}

struct Listed {
    std::wstring name;
    unsigned sources;
};

int Collect(const wchar_t* name, unsigned sources, void* context)
{
    static_cast<std::vector<Listed>*>(context)->push_back({name, sources});
    // A nonzero result asks for the next name, so this visitor always sees the whole list.
    return 1;
}

const Listed* FindListed(const std::vector<Listed>& list, const wchar_t* name)
{
    // The result points into the vector and is valid only until the list is changed or cleared.
    for (const Listed& l : list)
        if (l.name == name)
            return &l;
    return nullptr;
}

// The enumeration must say exactly which factory builds a name: each name is
// tried on the host and on a container, and must be built where it is
// listed and refused where it is not.
TEST_F(FactoryTest, EnumeratedClassNamesAreTheOnesEachFactoryBuilds)
{
    ASSERT_EQ(RegisterControlClass(L"Custom", MakeCustom), 1);
    std::vector<Listed> list;
    const int count = EnumControlClassNames(Collect, &list);
    ASSERT_EQ(count, static_cast<int>(list.size()));
    // A null visitor is allowed and just counts, which has to agree with the full walk.
    EXPECT_EQ(EnumControlClassNames(nullptr, nullptr), count);

    auto* page = static_cast<MPanel*>(create(1, L"MTabLayout", 90));
    ASSERT_NE(page, nullptr);
    for (const Listed& l : list) {
        EXPECT_EQ(std::count_if(list.begin(), list.end(), [&](const Listed& o) { return o.name == l.name; }), 1);
        // A registered class counts for both sides, because the host and the containers both
        // accept registered names.
        const bool host = (l.sources & (CONTROL_CLASS_HOST | CONTROL_CLASS_REGISTERED)) != 0;
        const bool container = (l.sources & (CONTROL_CLASS_CONTAINER | CONTROL_CLASS_REGISTERED)) != 0;
        // Kind 2 keeps both controls off every list, so they can be deleted right here without
        // leaving a dangling entry behind.
        MControl* onHost = create(2, l.name.c_str(), 91);
        MControl* inPanel = page->CreateControl(2, page, l.name.c_str(), 92, CRect(0, 0, 10, 10), nullptr, 1, 1);
        EXPECT_EQ(onHost != nullptr, host) << std::string(l.name.begin(), l.name.end());
        EXPECT_EQ(inPanel != nullptr, container) << std::string(l.name.begin(), l.name.end());
        delete onHost;
        delete inPanel;
    }
    const Listed* custom = FindListed(list, L"Custom");
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->sources, static_cast<unsigned>(CONTROL_CLASS_REGISTERED));
    const Listed* upgrade = FindListed(list, L"UpgradeButton");
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->sources, static_cast<unsigned>(CONTROL_CLASS_CONTAINER));

    UnregisterControlClass(L"Custom");
    list.clear();
    // Only the registered name disappears; the built-in ones stay, hence one fewer than before.
    EXPECT_EQ(EnumControlClassNames(Collect, &list), count - 1);
    EXPECT_EQ(FindListed(list, L"Custom"), nullptr);
}

// The walk holds no lock while it calls out: a visitor may register and
// unregister classes, and a zero result ends the walk at once.
TEST_F(FactoryTest, EnumerationVisitorMayChangeRegistrationsAndStopEarly)
{
    ASSERT_EQ(RegisterControlClass(L"Custom", MakeCustom), 1);
    struct Walk {
        int seen = 0;
    } walk;
    const int visited = EnumControlClassNames(
        [](const wchar_t*, unsigned, void* context) {
            auto* w = static_cast<Walk*>(context);
            // Takes the class out and puts it back during the walk, which would deadlock or break
            // the iteration if the walk held a lock or read the live registry.
            UnregisterControlClass(L"Custom");
            RegisterControlClass(L"Custom", MakeCustom);
            return ++w->seen < 3 ? 1 : 0;
        },
        &walk);
    // The visit that returned 0 is counted too: two names were accepted and the third ended the
    // walk.
    EXPECT_EQ(visited, 3);
    EXPECT_EQ(walk.seen, 3);
    // A registered name that a table also has is reported once, with both.
    ASSERT_EQ(RegisterControlClass(L"MButton", MakeCustom), 1);
    std::vector<Listed> list;
    EnumControlClassNames(Collect, &list);
    const Listed* button = FindListed(list, L"MButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->sources,
              static_cast<unsigned>(CONTROL_CLASS_HOST | CONTROL_CLASS_CONTAINER | CONTROL_CLASS_REGISTERED));
    // Left in place, this registration would still be there for later tests and change which names
    // they see.
    UnregisterControlClass(L"MButton");
    UnregisterControlClass(L"Custom");
}

TEST_F(FactoryTest, RemoveControlDestroysOnlyListedControls)
{
    bool gone = false;
    auto* probe = static_cast<Probe*>(create(1, L"TestProbe", 1));
    probe->destroyed = &gone;
    // Lives on the stack, so a host that deleted it without checking its list would corrupt
    // memory.
    Probe stranger(&dlg, 2, CRect());
    host().RemoveControl(&stranger); // not in the list: nothing happens
    host().RemoveControl(nullptr);
    EXPECT_FALSE(gone);
    host().RemoveControl(probe);
    EXPECT_TRUE(gone);
    EXPECT_TRUE(host().GetControls()->empty());
}

TEST_F(FactoryTest, InitSetsScrollSkinIdsAndDestroyDataIsIdempotent)
{
    EXPECT_EQ(host().GetScrollVID(), 102u);
    EXPECT_EQ(host().GetScrollHID(), 101u);
    bool gone = false;
    // The flag is needed because the probe itself cannot be asked after DestroyData has deleted
    // it.
    static_cast<Probe*>(create(1, L"TestProbe", 1))->destroyed = &gone;
    host().DestroyData();
    EXPECT_TRUE(gone);
    EXPECT_FALSE(host().IsInit());
    host().DestroyData(); // a second call does nothing
    EXPECT_FALSE(host().IsInit());
}

TEST(FactoryLifecycle, ADialogCanBeCreatedAgainAfterItsWindowIsDestroyed)
{
    TestDialog dlg;
    for (int round = 0; round < 3; ++round) {
        HWND hwnd = dlg.Open();
        ASSERT_NE(hwnd, nullptr);
        EXPECT_TRUE(dlg.Host().IsInit());
        // The controls of the round before went with their window, so each round needs a new
        // probe, and its counts start at zero.
        Probe* probe = dlg.AddProbe(1, CRect(10, 10, 50, 50));
        ASSERT_NE(probe, nullptr);
        // A click that arrives exactly once shows that the reopened window is wired to the host
        // again, and not twice.
        Click(hwnd, 20, 20);
        EXPECT_EQ(probe->Count("ldown"), 1);
        EXPECT_EQ(probe->Count("lup"), 1);
        ::DestroyWindow(hwnd);
        EXPECT_FALSE(dlg.Host().IsInit());
        EXPECT_TRUE(dlg.Host().GetControls()->empty());
    }
    // The setup step runs once per window, not once per dialog object.
    EXPECT_EQ(dlg.initUICount, 3);
}

} // namespace
