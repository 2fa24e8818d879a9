// Scroll bars: page and thumb geometry, positions, inactive bars, painting
// of the skin cells and the mouse (track clicks, drags past the end).
#include <climits>
#include "ScrollFixture.h"

using namespace scrolltest;
using sarvtest::RgbDistance;

namespace {

// A bar of the given length along its axis, starting 10 pixels in.
template <class Bar> struct LoneBar {
    explicit LoneBar(int length, bool vertical)
        : bar(nullptr, 5, vertical ? CRect(0, 10, 7, 10 + length) : CRect(10, 0, 10 + length, 7), 1),
          vertical(vertical)
    {
    }
    int ThumbLength() const { return vertical ? bar.GetThumbRect().Height() : bar.GetThumbRect().Width(); }
    int ThumbStart() const { return vertical ? bar.GetThumbRect().top : bar.GetThumbRect().left; }
    Bar bar;
    bool vertical;
};

struct ThumbCase {
    int length, maximum, page; // page 0: derived from the length
    int expectPage, expectThumb, expectActive;
};

const ThumbCase kThumbCases[] = {
    {300, 1000, 0, 300, 100, 1},      // proportional 90, raised to the minimum of 100
    {50, 1000, 0, 100, 0, 1},         // page from max / 10; a bar of 50 has no room for a thumb
    {120, 1000, 667, 667, 70, 1},     // proportional 80 on a short bar: length - 50
    {600, 1000, 0, 600, 360, 1},      // proportional
    {1000, 100000, 0, 10000, 100, 1}, // long content: page from max / 10
    {40, 1000, 0, 100, 0, 1},         // shorter than the reserve: an empty thumb, never a negative one
    {300, 300, 0, 300, 300, 0},       // the page shows everything: inactive
    {300, 100, 0, 300, 300, 0},       // a page larger than the range: the thumb fills the bar, position 0
    {300, 0, 0, 300, 0, 0},           // no range at all: inactive, no thumb
    {300, -5, 0, 300, 0, 0},
};

template <class Bar> void CheckThumbCases(bool vertical)
{
    for (const ThumbCase& c : kThumbCases) {
        SCOPED_TRACE(testing::Message() << (vertical ? "vertical" : "horizontal") << " length " << c.length
                                        << " max " << c.maximum << " page " << c.page);
        LoneBar<Bar> lone(c.length, vertical);
        if (c.page)
            lone.bar.SetScrollInfo(c.maximum, 0, c.page, 0);
        else
            lone.bar.SetScrollMaxRange(c.maximum);
        EXPECT_EQ(lone.bar.GetScrollPage(), c.expectPage);
        EXPECT_EQ(lone.ThumbLength(), c.expectThumb);
        EXPECT_EQ(lone.ThumbStart(), 10);
        EXPECT_EQ(lone.bar.IsActive(), c.expectActive);
        EXPECT_EQ(lone.bar.GetScrollCurrentPos(), 0);
    }
}

TEST(ScrollGeometry, PageAndThumbFollowLengthAndRange)
{
    CheckThumbCases<CScrollVertical>(true);
    CheckThumbCases<CScrollHorizontal>(false);
}

TEST(ScrollGeometry, PositionPlacesTheThumbAlongTheTrack)
{
    LoneBar<CScrollVertical> lone(300, true); // page 300, thumb 100, travel 200
    lone.bar.SetScrollCurrentPos(500);
    EXPECT_EQ(lone.ThumbStart(), 10 + 100);
    lone.bar.SetScrollCurrentPos(1000);
    EXPECT_EQ(lone.bar.GetThumbRect().bottom, 310);
    // Beyond the range the vertical thumb stops at the end and the position
    // is read back from it.
    lone.bar.SetScrollCurrentPos(5000);
    EXPECT_EQ(lone.bar.GetThumbRect().bottom, 310);
    EXPECT_EQ(lone.bar.GetScrollCurrentPos(), 1000);

    LoneBar<CScrollHorizontal> across(300, false);
    across.bar.SetScrollCurrentPos(250);
    EXPECT_EQ(across.ThumbStart(), 10 + 50);
}

TEST(ScrollGeometry, PixelOffsetsMapContentOntoTheTrack)
{
    LoneBar<CScrollVertical> lone(100, true);
    lone.bar.SetScrollMaxRange(1000); // page 100, thumb 50, 900 hidden pixels
    lone.bar.SetScrollCurrentPosEx(450);
    EXPECT_EQ(lone.ThumbStart(), 10 + 25);

    // Content exactly as high as the bar (or lower) hides nothing: the thumb
    // stays at the start instead of dividing by zero.
    for (int content : {100, 60}) {
        lone.bar.SetScrollMaxRange(content);
        lone.bar.SetScrollCurrentPosEx(30);
        EXPECT_EQ(lone.ThumbStart(), 10) << content;
        EXPECT_FALSE(lone.bar.IsActive()) << content;
    }
}

TEST(ScrollGeometry, NoRangeKeepsTheBarAtZero)
{
    LoneBar<CScrollVertical> lone(200, true);
    lone.bar.SetScrollInfo(0, 50, 0, 0);
    EXPECT_EQ(lone.bar.GetScrollCurrentPos(), 0);
    EXPECT_EQ(lone.bar.ScrollRow(1), 0);
    EXPECT_EQ(lone.bar.ScrollRow(-1), 0);
    EXPECT_EQ(lone.bar.GetScrollCurrentPos(), 0);
    EXPECT_TRUE(lone.bar.GetThumbRect().IsRectEmpty());
}

TEST(ScrollGeometry, ScrollRowStaysInsideTheRange)
{
    struct Case {
        int from, rows, expectPos, expectResult;
    };
    const Case cases[] = {
        {10, -3, 0, 1}, {1000, 1, 1000, 0}, {0, -1, 0, 0}, {500, 2, 520, 1}, {995, 1, 1000, 1}, {0, INT_MAX, 1000, 1},
    };
    for (const Case& c : cases) {
        LoneBar<CScrollVertical> lone(300, true);
        lone.bar.SetScrollCurrentPos(c.from);
        EXPECT_EQ(lone.bar.ScrollRow(c.rows), c.expectResult) << c.from << " " << c.rows;
        EXPECT_EQ(lone.bar.GetScrollCurrentPos(), c.expectPos) << c.from << " " << c.rows;
    }
}

// --- in a window ----------------------------------------------------------------

const DWORD kTrack = 0xFF0000C0;      // column 0
const DWORD kHoverThumb = 0xFF00C000; // column 1
const DWORD kThumb = 0xFFC00000;      // column 2

class ScrollWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(sarvtest::WriteSkin(Skins::kScrollVertical, {kTrack, kHoverThumb, kThumb, 0xFFFFFF00}, 7, 30));
        host().SetScrollResID(0, 0); // bars load the skin files
        // Bar strip x 213..220, y 20..320: length 300, range 1000, thumb 100.
        panel = AddPanel(3, CRect(20, 20, 220, 320), 1000);
        ASSERT_NE(panel, nullptr);
        bar = panel->GetScrollVertical();
    }
    void TearDown() override { sarvtest::RemoveSkin(Skins::kScrollVertical); }
    std::vector<Note> ScrollNotes() const
    {
        std::vector<Note> out;
        for (const Note& n : dlg.notes)
            if (n.code == 8)
                out.push_back(n);
        return out;
    }

    DrawingPanel* panel = nullptr;
    CScrollVertical* bar = nullptr;
};

TEST_F(ScrollWindowTest, ActiveBarDrawsTrackAndThumbCells)
{
    ASSERT_TRUE(bar->IsActive());
    ASSERT_EQ(bar->GetThumbRect(), CRect(213, 20, 220, 120));
    Repaint();
    EXPECT_LE(RgbDistance(Pixel(216, 70), kThumb), 3);
    EXPECT_LE(RgbDistance(Pixel(216, 200), kTrack), 3);
    EXPECT_LE(RgbDistance(Pixel(150, 200), kBackground), 3);

    sarvtest::Move(hwnd, 216, 70);
    EXPECT_EQ(bar->GetThumbState(), 1);
    EXPECT_TRUE(bar->IsPointerInside());
    ::UpdateWindow(hwnd);
    EXPECT_LE(RgbDistance(Pixel(216, 70), kHoverThumb), 3);

    sarvtest::Move(hwnd, 150, 200);
    EXPECT_EQ(bar->GetThumbState(), 0);
    EXPECT_FALSE(bar->IsPointerInside());
    ::UpdateWindow(hwnd);
    EXPECT_LE(RgbDistance(Pixel(216, 70), kThumb), 3);
}

TEST_F(ScrollWindowTest, InactiveOrDisabledBarIgnoresTheMouse)
{
    bar->SetScrollInfo(1000, 0, 1000, 0);
    ASSERT_FALSE(bar->IsActive());
    Repaint();
    EXPECT_LE(RgbDistance(Pixel(216, 70), kBackground), 3);
    EXPECT_LE(RgbDistance(Pixel(216, 200), kBackground), 3);
    sarvtest::Click(hwnd, 216, 200);
    sarvtest::Click(hwnd, 216, 70);
    EXPECT_EQ(bar->GetThumbState(), 0);

    bar->SetScrollInfo(1000, 0, 300, 0);
    ASSERT_TRUE(bar->IsActive());
    bar->SetEnabled(0);
    sarvtest::Click(hwnd, 216, 200);
    sarvtest::Click(hwnd, 216, 70);
    EXPECT_EQ(bar->GetThumbState(), 0);
    EXPECT_EQ(bar->GetScrollCurrentPos(), 0);
    EXPECT_TRUE(ScrollNotes().empty());
}

TEST_F(ScrollWindowTest, TrackClickMovesTheThumbByOnePage)
{
    // One page is 300 * 300 / 1000 = 90 pixels; travel is 200 pixels.
    sarvtest::Click(hwnd, 216, 250);
    EXPECT_EQ(bar->GetThumbRect().top, 110);
    ASSERT_EQ(ScrollNotes().size(), 1u);
    EXPECT_EQ(ScrollNotes()[0].id, 1u);
    EXPECT_EQ(ScrollNotes()[0].wParam, 450u);

    // Before the thumb near the start it moves only as far as the start.
    bar->SetScrollCurrentPos(100); // thumb at 40
    sarvtest::Click(hwnd, 216, 25);
    EXPECT_EQ(bar->GetThumbRect().top, 20);
    ASSERT_EQ(ScrollNotes().size(), 2u);
    EXPECT_EQ(ScrollNotes()[1].wParam, 0u);
    EXPECT_FALSE(bar->IsChangeing());
}

TEST_F(ScrollWindowTest, DefaultSkinsComeFromTheLibraryResources)
{
    host().SetScrollResID(102, 101);
    MPanel* other = AddPanel(4, CRect(250, 20, 350, 120), 0);
    ASSERT_NE(other, nullptr);
    Gdiplus::Image* vertical = other->GetScrollVertical()->GetImage();
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(other->GetScrollVertical()->GetImageSize(),
              CSize(static_cast<int>(vertical->GetWidth()) / 4, static_cast<int>(vertical->GetHeight())));
    Gdiplus::Image* horizontal = other->GetScrollHorizontal()->GetImage();
    ASSERT_NE(horizontal, nullptr);
    EXPECT_EQ(other->GetScrollHorizontal()->GetImageSize(),
              CSize(static_cast<int>(horizontal->GetWidth()) / 3, static_cast<int>(horizontal->GetHeight()) / 4));
    EXPECT_NE(vertical, bar->GetImage()); // the file skin of the first panel is another image
}

// The horizontal skin: four rows of which only the left third is used; the
// rest of every row is a colour no part of the bar may show.
bool WriteHorizontalSkin(const DWORD (&rows)[4], DWORD unused, int usedWidth, int rowHeight)
{
    std::wstring folder = SarvUI::Manager::GetExeFolder().GetString();
    ::CreateDirectoryW((folder + L"skins").c_str(), nullptr);
    ::CreateDirectoryW((folder + L"skins\\theme1").c_str(), nullptr);
    Gdiplus::Bitmap bitmap(3 * usedWidth, 4 * rowHeight, PixelFormat32bppARGB);
    {
        Gdiplus::Graphics graphics(&bitmap);
        Gdiplus::SolidBrush rest{Gdiplus::Color(unused)};
        graphics.FillRectangle(&rest, 0, 0, 3 * usedWidth, 4 * rowHeight);
        for (int r = 0; r < 4; ++r) {
            Gdiplus::SolidBrush brush{Gdiplus::Color(rows[r])};
            graphics.FillRectangle(&brush, 0, r * rowHeight, usedWidth, rowHeight);
        }
    }
    CLSID png;
    return sarvtest::PngEncoder(png) &&
           bitmap.Save(sarvtest::SkinPath(Skins::kScrollHorizontal).c_str(), &png, nullptr) == Gdiplus::Ok;
}

TEST_F(WindowTest, HorizontalBarDrawsALineTrackAndOneThumbRowPerState)
{
    const DWORD rows[4] = {0xFFFFFF00, 0xFFC00000, 0xFF00C000, 0xFF0000C0}; // unused, normal, hover, drag
    ASSERT_TRUE(WriteHorizontalSkin(rows, 0xFFFF00FF, 30, 7));
    host().SetScrollResID(0, 0);
    host().SetBackColor(RGB(255, 255, 255), RGB(255, 0, 0));
    // Bar y 113..120 along x 20..220: range 400, page 200, thumb 100 at the start.
    MPanel* panel = AddPanel(3, CRect(20, 20, 220, 120), 0, 400);
    ASSERT_NE(panel, nullptr);
    CScrollHorizontal* bar = panel->GetScrollHorizontal();
    ASSERT_TRUE(bar->IsActive());
    ASSERT_EQ(bar->GetThumbRect(), CRect(20, 113, 120, 120));
    Repaint();
    // The track is a line of 0xC8141414 across the middle of the bar.
    const DWORD line = Pixel(170, 116);
    EXPECT_LE(RgbDistance(line, 0x474747), 4) << std::hex << line;
    EXPECT_LE(RgbDistance(Pixel(170, 114), 0xFFFFFF), 3);
    EXPECT_LE(RgbDistance(Pixel(170, 119), 0xFFFFFF), 3);
    // Caps and middle all come from the used third of row 1.
    for (int x : {21, 70, 118})
        EXPECT_LE(RgbDistance(Pixel(x, 114), rows[1] & 0xFFFFFF), 3) << x;

    sarvtest::Move(hwnd, 70, 116);
    ASSERT_EQ(bar->GetThumbState(), 1);
    ::UpdateWindow(hwnd);
    EXPECT_LE(RgbDistance(Pixel(70, 114), rows[2] & 0xFFFFFF), 3);

    sarvtest::Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 70, 116);
    ASSERT_EQ(bar->GetThumbState(), 2);
    ::UpdateWindow(hwnd);
    EXPECT_LE(RgbDistance(Pixel(70, 114), rows[3] & 0xFFFFFF), 3);
    sarvtest::Send(hwnd, WM_LBUTTONUP, 0, 70, 116);

    // An inactive bar draws only the background.
    bar->SetScrollInfo(400, 0, 400, 0);
    Repaint();
    EXPECT_LE(RgbDistance(Pixel(70, 114), 0xFFFFFF), 3);
    EXPECT_LE(RgbDistance(Pixel(170, 116), 0xFFFFFF), 3);
    sarvtest::RemoveSkin(Skins::kScrollHorizontal);
}

// --- dragging past the end ---------------------------------------------------------

struct DragCase {
    bool vertical;
    int content;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << (c.vertical ? "vertical " : "horizontal ") << c.content; }

class ScrollDragTest : public WindowTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollDragTest, DragPastTheEndStopsAtTheEndAndReportsTheMaximum)
{
    const DragCase c = GetParam();
    // A 200 x 100 panel: the bar is 100 pixels long with a 50-pixel thumb
    // at the start.
    MPanel* panel = c.vertical ? AddPanel(3, CRect(0, 0, 200, 100), c.content)
                               : AddPanel(3, CRect(0, 0, 100, 60), 0, c.content);
    ASSERT_NE(panel, nullptr);
    MScroll* bar = c.vertical ? static_cast<MScroll*>(panel->GetScrollVertical())
                              : static_cast<MScroll*>(panel->GetScrollHorizontal());
    ASSERT_TRUE(bar->IsVisible());
    ASSERT_TRUE(bar->IsActive());
    std::vector<int> changing;
    dlg.onNote = [&](const Note& n) {
        if (n.code == 8)
            changing.push_back(bar->IsChangeing());
    };
    auto at = [&](int along) { return c.vertical ? CPoint(196, along) : CPoint(along, 56); };

    CPoint press = at(10);
    sarvtest::Move(hwnd, press.x, press.y);
    sarvtest::Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, press.x, press.y);
    EXPECT_EQ(bar->GetThumbState(), 2);
    CPoint end = at(99);
    sarvtest::Move(hwnd, end.x, end.y, MK_LBUTTON);
    sarvtest::Move(hwnd, end.x, end.y, MK_LBUTTON); // the thumb is already at the end
    sarvtest::Send(hwnd, WM_LBUTTONUP, 0, end.x, end.y);

    ASSERT_EQ(dlg.notes.size(), 1u);
    EXPECT_EQ(dlg.notes[0].id, c.vertical ? 1u : 2u);
    EXPECT_EQ(dlg.notes[0].code, 8u);
    EXPECT_EQ(dlg.notes[0].wParam, static_cast<UINT>(c.content));
    EXPECT_EQ(changing, std::vector<int>{1});
    EXPECT_FALSE(bar->IsChangeing());
    EXPECT_EQ(bar->GetScrollCurrentPos(), c.content);
    EXPECT_EQ(c.vertical ? bar->GetThumbRect().bottom : bar->GetThumbRect().right, 100);
    EXPECT_EQ(bar->GetThumbState(), 1); // released over the thumb
    // The content is scrolled to its end; the panel shows 100 pixels of it.
    EXPECT_EQ(c.vertical ? panel->GetVerticalOffset() : panel->GetHorizontalOffset(), c.content - 100);
}

INSTANTIATE_TEST_SUITE_P(Bars, ScrollDragTest,
                         ::testing::Values(DragCase{true, 300}, DragCase{true, 1500000000}, DragCase{false, 400},
                                           DragCase{false, 2000000000}));

} // namespace
