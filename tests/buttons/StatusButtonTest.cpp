// Download and upgrade buttons: the progress view and the badge, read back
// from the painted frame; and the factory rows of every button class.
#include <climits>
#include "ButtonFixture.h"

namespace buttontest {
namespace {

const CRect kButton(40, 40, 240, 70); // 200 x 30
const DWORD kText = 0xFF0000FF;
const DWORD kBadge = 0xFFFF0000;

class StatusTest : public ButtonTest {
public:
    void SetUp() override
    {
        // The base fixture is set up first, because Skin belongs to it. One strip then serves both
        // helpers below.
        ButtonTest::SetUp();
        Skin(L"test_status_push.png", kPushCells, 40, 40);
    }
    DownloadButton* Download(CRect rect = kButton, const wchar_t* caption = L"")
    {
        auto* b = Make<DownloadButton>(L"Test.DownloadButton", 1, rect, caption);
        // A skin that does not load also yields null, so the single null check in a test covers
        // creation and skin alike.
        if (b && !b->SetImage(L"test_status_push.png", 4))
            return nullptr;
        return b;
    }
    UpgradeButton* Upgrade(CRect rect = kButton)
    {
        auto* b = Make<UpgradeButton>(L"Test.UpgradeButton", 2, rect);
        if (b && !b->SetImage(L"test_status_push.png", 4))
            return nullptr;
        return b;
    }
    int Updates(UINT id)
    {
        int n = 0;
        for (const Entry& e : dlg.For(id))
            n += e.kind == Entry::Update;
        return n;
    }
};

TEST_F(StatusTest, ProgressFillsTheTrackAndShowsThePercentageWhateverTheState)
{
    DownloadButton* b = Download(kButton, L"Download");
    ASSERT_NE(b, nullptr);
    b->SetTextColor(Gdiplus::Color(kText));
    b->SetDownloadProcess(45);
    Paint();
    // Fill: the hover cell over 200 x 45 / 100 = 90 pixels, the normal cell beyond.
    EXPECT_TRUE(Shows(40 + 2, 43, kHover));
    // Offset 89 is the last filled pixel and offset 90 the first one beyond, so an error of a
    // single pixel in either direction is caught.
    EXPECT_TRUE(Shows(40 + 89, 43, kHover));
    EXPECT_TRUE(Shows(40 + 90, 43, kNormal));
    EXPECT_TRUE(Shows(40 + 198, 43, kNormal));
    int blue = CountFramePixels(host(), kButton, [](DWORD p, int, int) { return Blue(p) > 150 && Red(p) < 80; });
    EXPECT_GT(blue, 10); // the text "45%"

    MoveTo(140, 55);
    Press(140, 55);
    // Pointer and press would normally change the cell of the whole button; with progress set,
    // both parts of the track keep their cells.
    Paint();
    EXPECT_TRUE(Shows(40 + 89, 43, kHover));
    EXPECT_TRUE(Shows(40 + 90, 43, kNormal));
    Release(140, 55);
    // Progress does not block the click: press and release are still reported, in that order.
    EXPECT_EQ(dlg.CodesOf(1), std::vector<UINT>({1, 2}));
}

TEST_F(StatusTest, FillWidthTruncatesAndLargeValuesCoverTheButton)
{
    DownloadButton* b = Download(CRect(40, 40, 190, 70)); // 150 wide
    ASSERT_NE(b, nullptr);
    b->SetFrameSize(0); // a plain stretch shows the exact fill width
    // 150 x 1 / 100 is 1.5, cut to 1, so x = 40 is filled and x = 41 is not.
    b->SetDownloadProcess(1);
    Paint();
    EXPECT_TRUE(Shows(40, 55, kHover));
    EXPECT_TRUE(Shows(41, 55, kNormal));

    // 150 percent would be 225 pixels; the fill has to reach the button's last pixel at offset
    // 149.
    b->SetDownloadProcess(150);
    Paint();
    EXPECT_TRUE(Shows(40 + 149, 55, kHover));
    // 150 x INT_MAX does not fit in 32 bits. Wrapped, it would be -150, which divided by 100 gives
    // -1 and no fill at all, so both ends of the button are checked.
    b->SetDownloadProcess(INT_MAX);
    Paint();
    EXPECT_TRUE(Shows(40, 55, kHover));
    EXPECT_TRUE(Shows(40 + 149, 55, kHover));
}

TEST_F(StatusTest, ProgressOfZeroOrBelowShowsTheFourLooksAgain)
{
    DownloadButton* b = Download();
    ASSERT_NE(b, nullptr);
    for (int back : {0, -5}) {
        // 60 percent fills 200 x 60 / 100 = 120 pixels, so the probe at offset 100 lies inside the
        // fill.
        b->SetDownloadProcess(60);
        Paint();
        ASSERT_TRUE(Shows(40 + 100, 43, kHover));
        b->SetDownloadProcess(back);
        // The pointer must be off the button here: a hovered button shows the same cell as the
        // fill, which would hide progress that had not been cleared.
        MoveTo(300, 200);
        Paint();
        EXPECT_TRUE(Shows(40 + 100, 43, kNormal)) << back;
        MoveTo(140, 55);
        Paint();
        EXPECT_TRUE(Shows(40 + 100, 43, kHover)) << back;
        // Leaving the button gives the second round the same start as the first.
        MoveTo(300, 200);
    }
}

TEST_F(StatusTest, SameProgressOrStatusTwiceRepaintsOnce)
{
    DownloadButton* d = Download();
    UpgradeButton* u = Upgrade(CRect(40, 100, 240, 130));
    ASSERT_TRUE(d && u);
    // Creating the buttons and loading their skins may have logged entries, so the log is emptied
    // before counting.
    dlg.log.clear();
    d->SetDownloadProcess(30);
    d->SetDownloadProcess(30);
    u->SetUpgradeStatus(1);
    u->SetUpgradeStatus(1);
    // The whole list for the id is compared, so a second repaint or any notification would fail as
    // well.
    EXPECT_EQ(dlg.For(1), std::vector<Entry>({Update(1, 1)}));
    EXPECT_EQ(dlg.For(2), std::vector<Entry>({Update(2, 1)}));
    EXPECT_EQ(d->SetIconImage(L"test_status_missing.png", 4), 0);
    EXPECT_EQ(d->SetIconImage(L"test_status_push.png", 0), 0);
    EXPECT_EQ(d->SetIconImage(L"test_status_push.png", 4), 1);
}

TEST_F(StatusTest, BadgeShowsWhileStatusIsSetInEveryLook)
{
    UpgradeButton* b = Upgrade();
    ASSERT_NE(b, nullptr);
    b->SetTextColor(Gdiplus::Color(kText));
    // The badge is taken as the 16 x 16 square in the top right corner, x 224 to 239 and y 40 to
    // 55, with its middle at (232, 48). The probes sit 4 pixels up and left of that, at (228, 44),
    // beside the figure.
    const int badgeX = 240 - 8, badgeY = 40 + 8;
    const CRect badge(240 - 16, 40, 240, 56);
    // Counting is limited to the badge square, so blue text elsewhere on the button would not
    // count as the figure.
    auto blueIn = [&]() {
        return CountFramePixels(host(), badge, [](DWORD p, int, int) { return Blue(p) > 120 && Red(p) < 120; });
    };
    Paint();
    // Before a status is set the same pixel shows the plain skin, which gives the later badge
    // checks their meaning.
    EXPECT_TRUE(Shows(badgeX - 4, badgeY - 4, kNormal));
    b->SetUpgradeStatus(5);
    Paint();
    EXPECT_TRUE(Shows(badgeX - 4, badgeY - 4, kBadge));
    EXPECT_GT(blueIn(), 0); // the figure, in the text colour
    MoveTo(100, 55);
    Paint();
    EXPECT_TRUE(Shows(badgeX - 4, badgeY - 4, kBadge));
    // A point far from the badge shows that the cell below still follows the state.
    EXPECT_TRUE(Shows(50, 65, kHover));

    // Disabled: the disabled cell, still the badge with its figure.
    b->SetEnabled(0);
    Paint();
    EXPECT_TRUE(Shows(50, 65, kDisabled));
    EXPECT_TRUE(Shows(badgeX - 4, badgeY - 4, kBadge));
    EXPECT_GT(blueIn(), 0);

    b->SetUpgradeStatus(0);
    Paint();
    // Clearing the status while disabled uncovers the disabled cell, not the normal one.
    EXPECT_TRUE(Shows(badgeX - 4, badgeY - 4, kDisabled));
}

// A skin cell as large as the button is drawn as it is; any other size is
// stretched over the button. The cells' last column is marked.
TEST_F(StatusTest, UpgradeSkinCellIsStretchedUnlessItFitsExactly)
{
    // Cells of 59, 60 and 61 pixels are tried, one on either side of the exact fit.
    const int width = 60, height = 30;
    struct Case {
        int cellWidth;
        const wchar_t* file;
    } cases[] = {{width - 1, L"test_status_narrow.png"}, {width, L"test_status_exact.png"},
                 {width + 1, L"test_status_wide.png"}};
    int id = 10;
    for (const Case& c : cases) {
        int cw = c.cellWidth;
        // The strip holds four cells side by side, and x % cw restarts at each cell: for 59 the
        // white columns are 58, 117, 176 and 235.
        SkinFrom(c.file, cw * 4, height, [cw](int x, int) { return x % cw == cw - 1 ? 0xFFFFFFFF : kNormal; });
        // The row comes from id before Make increments it: 10 gives y 20 to 50, 11 gives 60 to 90,
        // 12 gives 100 to 130.
        CRect rect(40, 20 + 40 * (id - 10), 40 + width, 20 + 40 * (id - 10) + height);
        auto* b = Make<UpgradeButton>(L"Test.UpgradeButton", id++, rect);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(b->SetImage(c.file, 4), 1);
        Paint();
        // The mark must stay one pixel wide at the right edge: stretching from 59 may not smear it
        // over two columns, and shrinking from 61 may not lose it.
        EXPECT_TRUE(Shows(rect.right - 1, rect.top + 15, 0xFFFFFFFF)) << cw;
        EXPECT_TRUE(Shows(rect.right - 2, rect.top + 15, kNormal)) << cw;
    }
}

TEST_F(StatusTest, HostAndContainerFactoriesBuildTheirButtonClasses)
{
    RegisterControlClass(L"Test.Panel", [](MObject* p, UINT id, CRect r, const wchar_t*, int a, int) -> MControl* {
        return new MPanel(p, id, r, a);
    });
    auto* panel = dynamic_cast<MPanel*>(dlg.CreateControl(L"Test.Panel", 9, CRect(0, 0, 400, 300), L"", 1, 1));
    // The registration is needed only for the one creation above and is dropped at once, so it
    // does not reach other tests.
    UnregisterControlClass(L"Test.Panel");
    ASSERT_NE(panel, nullptr);
    // inHost says whether the dialog's own factory knows the name; the panel has to build all the
    // rows. The MButton row also rules out CImageButton, so a mixed-up row would not pass.
    struct Row {
        const wchar_t* name;
        bool inHost;
        bool (*is)(MControl*);
    } rows[] = {
        {L"MButton", true, [](MControl* c) { return dynamic_cast<MButton*>(c) && !dynamic_cast<CImageButton*>(c); }},
        {L"CImageButton", true, [](MControl* c) { return dynamic_cast<CImageButton*>(c) != nullptr; }},
        {L"CTextButton", true, [](MControl* c) { return dynamic_cast<CTextButton*>(c) != nullptr; }},
        {L"CCheckButton", true, [](MControl* c) { return dynamic_cast<CCheckButton*>(c) != nullptr; }},
        {L"CRadioButton", true, [](MControl* c) { return c->IsClass(L"RadioButton") && dynamic_cast<CRadioButton*>(c); }},
        {L"CSwitchButton", true, [](MControl* c) { return dynamic_cast<CSwitchButton*>(c) != nullptr; }},
        {L"UpgradeButton", false, [](MControl* c) { return dynamic_cast<UpgradeButton*>(c) != nullptr; }},
        {L"DownloadButton", false, [](MControl* c) { return dynamic_cast<DownloadButton*>(c) != nullptr; }},
    };
    // Each row uses two ids, 20 and 21 for the first, so none meets the panel's 9.
    UINT id = 20;
    for (const Row& r : rows) {
        MControl* fromHost = dlg.CreateControl(r.name, id++, CRect(0, 0, 10, 10), L"x", 1, 1);
        // A null result is expected for the last two rows, so this check must not end the test.
        EXPECT_EQ(fromHost != nullptr, r.inHost);
        if (fromHost)
            EXPECT_TRUE(r.is(fromHost));
        MControl* fromPanel = panel->CreateControl(r.name, id++, CRect(0, 0, 10, 10), L"x", 1, 1);
        ASSERT_NE(fromPanel, nullptr);
        EXPECT_TRUE(r.is(fromPanel));
        EXPECT_TRUE(fromPanel->GetRresponse());
        EXPECT_EQ(fromPanel->IsEnabled(), 1);
    }
}

} // namespace
} // namespace buttontest
