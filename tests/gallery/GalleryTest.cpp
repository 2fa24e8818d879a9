// The control gallery: its rows must cover every class the factories know
// and every fixed skin name, its state checks must catch states that look
// alike or paint nothing, and a run must write every picture and pages whose
// picture links resolve.
#include <gtest/gtest.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include "Gallery.h"
#include "GalleryPicture.h"
#include "GalleryRun.h"
#include "GallerySite.h"
#include "TestHost.h"

using namespace SarvUI;
using namespace gallery;

namespace {

std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

std::string Joined(const std::vector<std::wstring>& lines)
{
    std::string text;
    for (const std::wstring& line : lines)
        text += Narrow(line) + "\n";
    return text;
}

bool FileExists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A path of the build machine as this program can open it: Wine shows the
// Unix root as drive Z.
std::string HostPath(std::string path)
{
    if (!path.empty() && path[0] == '/')
        path = "Z:" + path;
    return path;
}

// The first line that differs, as "now | committed".
std::string FirstDifference(const std::string& now, const std::string& committed)
{
    std::istringstream a(now), b(committed);
    std::string x, y;
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(a, x)), moreB = static_cast<bool>(std::getline(b, y));
        if (!moreA && !moreB)
            return "none";
        if (!moreA || !moreB || x != y)
            return x + " | " + y;
    }
}

MControl* MakeNothing(MObject*, UINT, CRect, const wchar_t*, int, int) { return nullptr; }

class GalleryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The test kit's probe class is not a control of the library.
        UnregisterControlClass(L"TestProbe");
        RegisterGalleryClasses();
    }
    static void TearDownTestSuite() { sarvtest::RegisterProbe(); }
};

TEST_F(GalleryTest, EveryFactoryClassHasARowWithProse)
{
    EXPECT_TRUE(ClassesWithoutEntry().empty()) << Joined(ClassesWithoutEntry());
    ASSERT_NE(FindGalleryEntry(L"MButton"), nullptr);
    ASSERT_NE(FindGalleryEntry(L"DemoScrollList"), nullptr); // registered by the host program

    // A class a host program registers counts as well.
    ASSERT_EQ(RegisterControlClass(L"UnshownGauge", MakeNothing), 1);
    const std::vector<std::wstring> missing = ClassesWithoutEntry();
    UnregisterControlClass(L"UnshownGauge");
    EXPECT_EQ(missing, std::vector<std::wstring>{L"UnshownGauge"});

    for (const GalleryEntry& entry : GalleryEntries()) {
        const std::string name = Narrow(entry.className);
        EXPECT_NE(FindGalleryFamily(entry.family), nullptr) << name;
        EXPECT_FALSE(entry.states.empty()) << name;
        std::set<std::wstring> labels;
        for (const GalleryState& state : entry.states) {
            EXPECT_NE(state.drive, nullptr) << name;
            EXPECT_TRUE(labels.insert(state.label).second) << name << ": two states named " << Narrow(state.label);
        }
    }
}

// Every file name constant of SkinNames.h needs a layout row, and every row
// must name a file of the default theme that divides into its cells.
TEST_F(GalleryTest, EveryFixedSkinNameHasALayoutThatLoads)
{
    const std::string header = ReadText(HostPath(SARVUI_SKIN_NAMES_HEADER));
    ASSERT_FALSE(header.empty());
    std::vector<std::string> names;
    std::istringstream lines(header);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("inline constexpr const wchar_t* k") == std::string::npos)
            continue;
        const size_t open = line.find("L\"");
        const size_t close = open == std::string::npos ? open : line.find('"', open + 2);
        if (close == std::string::npos)
            continue;
        std::string value = line.substr(open + 2, close - open - 2);
        for (size_t at = value.find("\\\\"); at != std::string::npos; at = value.find("\\\\", at + 1))
            value.erase(at, 1); // the source spells a backslash as two
        if (value.size() > 4 && (value.compare(value.size() - 4, 4, ".png") == 0 ||
                                 value.compare(value.size() - 4, 4, ".gif") == 0))
            names.push_back(value);
    }
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        bool found = false;
        for (const Skins::SkinLayout& layout : Skins::kSkinLayouts)
            found = found || Narrow(layout.file) == name;
        EXPECT_TRUE(found) << name << " has no row in Skins::kSkinLayouts";
    }
    auto check = [](const Skins::SkinLayout& layout) {
        int width = 0, height = 0;
        EXPECT_TRUE(SkinCellSize(layout, width, height))
            << Narrow(layout.file) << " does not load or divide into " << layout.cells << " cells";
        EXPECT_NE(layout.states, nullptr) << Narrow(layout.file);
    };
    for (const Skins::SkinLayout& layout : Skins::kSkinLayouts)
        check(layout);
    for (const Skins::SkinLayout& layout : Skins::kStripOrders)
        check(layout);
}

// --- the state checks, on entries made to fail ---------------------------

MControl* SetupButton(GallerySite& site)
{
    auto* button = static_cast<MButton*>(site.Create(L"MButton", CRect(20, 20, 140, 52), L"Apply"));
    if (button) {
        button->SetFont(Manager::GetFontName(), 14, Gdiplus::FontStyleRegular);
        button->SetImage(L"btn_default.png", 4);
    }
    return button;
}

MControl* SetupEmptyText(GallerySite& site) { return site.Create(L"MText", CRect(20, 20, 140, 52), L""); }
MControl* SetupNothing(GallerySite&) { return nullptr; }
MControl* SetupTooLarge(GallerySite& site)
{
    return site.Create(L"CArea", CRect(20, 20, GalleryWindow::kWidth + 40, 60));
}
void StayAway(GallerySite& site) { site.MoveAway(); }

class GallerySiteTest : public GalleryTest {
protected:
    void SetUp() override { ASSERT_NE(window.Open(), nullptr); }
    void TearDown() override
    {
        window.DestroyWindow();
        sarvtest::Pump();
    }
    GalleryWindow window;
};

TEST_F(GallerySiteTest, StateChecksReportStatesThatCannotBeTold)
{
    struct Case {
        GalleryEntry entry;
        const wchar_t* error; // expected error, or null for none
    };
    const Case cases[] = {
        {{L"MButton", "push", SetupButton, {kNormal, kHover, kPressed, kDisabled}, L""}, nullptr},
        {{L"MButton", "push", SetupButton, {kNormal, {L"away", StayAway}}, L""}, L"MButton \"away\" looks like \"normal\""},
        {{L"MText", "display", SetupEmptyText, {kNormal}, L""}, L"MText \"normal\" painted nothing"},
        {{L"CArea", "display", SetupNothing, {kNormal}, L""}, L"CArea: its setup created nothing"},
        {{L"CArea", "display", SetupTooLarge, {kNormal}, L""}, L"CArea: its controls do not fit the gallery window"},
    };
    for (const Case& c : cases) {
        GallerySite site(window);
        std::vector<std::wstring> errors;
        const std::vector<Capture> states = CaptureStates(site, c.entry, errors);
        if (!c.error) {
            EXPECT_TRUE(errors.empty()) << Joined(errors);
            EXPECT_EQ(states.size(), c.entry.states.size());
        } else {
            EXPECT_EQ(errors, std::vector<std::wstring>{c.error}) << Joined(errors);
        }
    }
}

// The driven states are the control's own: the hover state is the one the
// host reached by the move, and the pressed one leaves the button captured.
TEST_F(GallerySiteTest, StatesAreReachedThroughTheWindowsMessages)
{
    GallerySite site(window);
    const GalleryEntry entry{L"MButton", "push", SetupButton, {kNormal}, L""};
    std::wstring error;
    ASSERT_TRUE(site.Build(entry, error)) << Narrow(error);
    kHover.drive(site);
    EXPECT_EQ(site.Host().GetHoverControl(), site.Subject());
    kPressed.drive(site);
    EXPECT_EQ(site.Host().GetFocusControl(), site.Subject());
    EXPECT_NE(site.Host().IsCaptured(), 0);
    site.Reset();
    EXPECT_EQ(site.Host().IsCaptured(), 0);
    EXPECT_TRUE(site.Host().GetControls()->empty());
}

// --- a whole run ----------------------------------------------------------

class GalleryRunTest : public GalleryTest {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH];
        ASSERT_GT(::GetTempPathW(MAX_PATH, temp), 0u);
        root = std::wstring(temp) + L"sarvui-gallery-" + std::to_wstring(::GetCurrentProcessId());
        pictures = root + L"\\gallery";
    }
    void TearDown() override
    {
        for (const std::wstring& file : result.written)
            ::DeleteFileW(file.c_str());
        ::RemoveDirectoryW(pictures.c_str());
        ::RemoveDirectoryW(root.c_str());
    }
    std::wstring root, pictures;
    GalleryResult result;
};

TEST_F(GalleryRunTest, WritesEveryPictureAndPagesWhoseLinksResolve)
{
    result = RunGallery(pictures, root);
    sarvtest::Pump();
    EXPECT_TRUE(result.errors.empty()) << Joined(result.errors);

    std::vector<std::wstring> expected = {pictures + L"\\" + kContactSheet};
    for (const GalleryEntry& entry : GalleryEntries())
        expected.push_back(pictures + L"\\" + EntryPictureName(entry.className));
    for (const Skins::SkinLayout& layout : Skins::kSkinLayouts)
        expected.push_back(pictures + L"\\" + SkinPictureName(layout.file));
    for (const Skins::SkinLayout& layout : Skins::kStripOrders)
        expected.push_back(pictures + L"\\" + SkinPictureName(layout.file));
    for (const std::wstring& path : expected) {
        Gdiplus::Bitmap picture(path.c_str());
        EXPECT_EQ(picture.GetLastStatus(), Gdiplus::Ok) << Narrow(path);
        EXPECT_GT(picture.GetWidth(), 40u) << Narrow(path);
    }

    // Every picture link of the pages names a written file, and every
    // picture is linked from a page.
    std::set<std::string> linked;
    for (const wchar_t* page : {L"\\controls.md", L"\\skins.md"}) {
        const std::string text = ReadText(Narrow(root + page));
        ASSERT_FALSE(text.empty()) << Narrow(page);
        for (size_t at = text.find("](gallery/"); at != std::string::npos; at = text.find("](gallery/", at + 1)) {
            const std::string file = text.substr(at + 10, text.find(')', at) - at - 10);
            linked.insert(file);
            EXPECT_TRUE(FileExists(pictures + L"\\" + std::wstring(file.begin(), file.end()))) << file;
        }
    }
    for (const std::wstring& path : expected)
        EXPECT_EQ(linked.count(Narrow(path.substr(pictures.size() + 1))), 1u) << Narrow(path) << " is not linked";
}

} // namespace

namespace {

// The committed pages and pictures are the ones the library writes now: a
// row, a family or a skin layout changed without running scripts/gallery.sh
// shows here.
TEST_F(GalleryRunTest, CommittedPagesAndPicturesAreCurrent)
{
    result = RunGallery(pictures, root);
    sarvtest::Pump();
    ASSERT_TRUE(result.errors.empty()) << Joined(result.errors);
    const std::string docs = HostPath(SARVUI_DOCS_DIR);
    for (const char* page : {"controls.md", "skins.md"}) {
        const std::string now = ReadText(Narrow(root) + "\\" + page), committed = ReadText(docs + "/" + page);
        EXPECT_TRUE(now == committed) << "docs/" << page << " is out of date: run scripts/gallery.sh; first "
                                      << "difference: " << FirstDifference(now, committed);
    }
    for (const std::wstring& path : result.written) {
        if (path.compare(0, pictures.size(), pictures) != 0)
            continue;
        const std::string name = Narrow(path.substr(pictures.size() + 1));
        EXPECT_TRUE(FileExists(std::wstring(docs.begin(), docs.end()) + L"\\gallery\\" +
                               std::wstring(name.begin(), name.end())))
            << "docs/gallery/" << name << " is missing: run scripts/gallery.sh";
    }
}

} // namespace
