// The font-bearing control base: defaults, repaint requests, GDI font,
// font family and skin image from the host.
#include <gtest/gtest.h>
#include "SkinFiles.h"
#include "TestHost.h"

using namespace sarvtest;

namespace {

// The smallest concrete control on the base.
class FontControl : public MControlFont {
public:
    // The fixed rectangle is the one a repaint request must carry; passing visible as 0 gives the
    // hidden control.
    FontControl(MObject* parent, const wchar_t* text, int visible = 1)
        : MControlFont(parent, 3, CRect(10, 10, 60, 30), text, visible, 1, 1)
    {
    }
    void DrawControl(HDC&, CRect) override {}
    // Lets a test check that a colour reached the brush itself, not just the value GetTextColor
    // answers.
    Gdiplus::SolidBrush* Brush() const { return m_pTextBrush; }
};

// A parent that records the update requests reaching it.
class RecordingParent : public MObject {
public:
    long OnControlUpdate(CRect rect, int update, MControl*) override
    {
        // Keeps every update code in order but only the latest rectangle, and passes nothing on.
        updates.push_back(update);
        last = rect;
        return 0;
    }
    std::vector<int> updates;
    CRect last;
};

DWORD BrushColor(Gdiplus::SolidBrush* brush)
{
    Gdiplus::Color c;
    // A null brush or a failed query gives 0, a colour no test expects, so it shows up as a
    // mismatch.
    return brush && brush->GetColor(&c) == Gdiplus::Ok ? c.GetValue() : 0;
}

LOGFONTW FontOf(HFONT font)
{
    // Zeroed first, so a failed query leaves an empty face and zero weight rather than random
    // stack contents.
    LOGFONTW lf = {};
    ::GetObjectW(font, sizeof(lf), &lf);
    return lf;
}

TEST(ControlFontDefaults, NewControlTakesTheProcessDefaults)
{
    // Declared before the control, so it is destroyed after it and outlives every use the control
    // makes of its parent.
    RecordingParent parent;
    FontControl c(&parent, L"Caption");
    EXPECT_EQ(c.GetTitle(), L"Caption");
    EXPECT_EQ(c.GetTextFont(), L"Arial");
    EXPECT_EQ(c.GetFontWidth(), 14);
    EXPECT_EQ(c.GetTextColor().GetValue(), 0xFFFFFFFFu);
    EXPECT_EQ(BrushColor(c.Brush()), 0xFFFFFFFFu);
    EXPECT_EQ(c.GetFontStyle(), Gdiplus::FontStyleRegular);
    // Starting at 99 proves that both outputs are really written.
    unsigned h = 99, v = 99;
    c.GetAlignment(h, v);
    EXPECT_EQ(h, 0u);
    EXPECT_EQ(v, 4u);
    EXPECT_EQ(c.GetTextRenderingHint(), Gdiplus::TextRenderingHintClearTypeGridFit);
    EXPECT_EQ(c.GetImageCount(), 4);
    EXPECT_EQ(c.GetImage(), nullptr);
    EXPECT_TRUE(c.GetImageSize() == CSize(0, 0));
    EXPECT_STREQ(c.GetImagePath(), L"");
    EXPECT_TRUE(parent.updates.empty());

    FontControl untitled(&parent, nullptr);
    EXPECT_TRUE(untitled.GetTitle().IsEmpty());
}

TEST(ControlFontRepaint, ChangesRepaintOnceAndSettersOfLooksDoNot)
{
    RecordingParent parent;
    FontControl c(&parent, L"x");

    c.SetAlignment(1u);
    // Repeating the value sends nothing. The one-argument form sets the horizontal part and leaves
    // the vertical one at its default 4, which is why the next two calls change nothing either.
    c.SetAlignment(1u);
    EXPECT_EQ(parent.updates, std::vector<int>({1}));
    c.SetAlignment(1u, 4u); // already (1, 4)
    c.SetVAlignment(4u);
    EXPECT_EQ(parent.updates.size(), 1u);
    c.SetAlignment(1u, 8u);
    c.SetVAlignment(0u);
    EXPECT_EQ(parent.updates, std::vector<int>({1, 1, 1}));
    EXPECT_TRUE(parent.last == CRect(10, 10, 60, 30));

    // Colour, font and hint setters leave repainting to the caller.
    parent.updates.clear();
    c.SetTextColor(Gdiplus::Color(0xFF112233));
    c.SetFont(L"Face", 20, Gdiplus::FontStyleBold);
    // Each narrower setter overrides one part of what SetFont stored, so face, width and style end
    // as Other, 9 and italic.
    c.SetTextFont(L"Other");
    c.SetFontStyle(Gdiplus::FontStyleItalic);
    c.SetFontWidth(9);
    c.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    c.SetImageCount(2);
    EXPECT_TRUE(parent.updates.empty());
    EXPECT_EQ(BrushColor(c.Brush()), 0xFF112233u);
    EXPECT_EQ(c.GetTextFont(), L"Other");
    EXPECT_EQ(c.GetFontWidth(), 9);
    EXPECT_EQ(c.GetFontStyle(), Gdiplus::FontStyleItalic);

    c.SetTitle(nullptr);
    EXPECT_TRUE(c.GetTitle().IsEmpty());
    EXPECT_EQ(parent.updates, std::vector<int>({1}));
}

TEST(ControlFontRepaint, HiddenControlStoresWithoutRepainting)
{
    RecordingParent parent;
    FontControl c(&parent, L"x", 0);
    c.SetTitle(L"new");
    c.SetAlignment(2u);
    // Changes to a hidden control still replace each other: the 2 set before gives way to 1.
    c.SetAlignment(1u, 8u);
    EXPECT_EQ(c.GetTitle(), L"new");
    unsigned h = 0, v = 0;
    c.GetAlignment(h, v);
    EXPECT_EQ(h, 1u);
    EXPECT_EQ(v, 8u);
    EXPECT_TRUE(parent.updates.empty());
}

TEST(ControlFontGdi, BoldItalicAddsToTheStockWeightAndUsesTheProcessFace)
{
    LOGFONTW stock = {};
    // The weight is read from the machine's stock font because the expected value builds on it: a
    // stock weight of 400 gives 1100.
    ASSERT_NE(::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(stock), &stock), 0);
    RecordingParent parent;
    FontControl c(&parent, L"x");
    c.SetTextFont(L"Some Other Face");
    c.SetFontWidth(18);
    c.SetFontStyle(static_cast<Gdiplus::FontStyle>(Gdiplus::FontStyleBold | Gdiplus::FontStyleItalic));

    HFONT font = c.GetGDIFont();
    ASSERT_NE(font, nullptr);
    LOGFONTW lf = FontOf(font);
    EXPECT_EQ(lf.lfWeight, stock.lfWeight + 700);
    EXPECT_TRUE(lf.lfItalic);
    EXPECT_FALSE(lf.lfUnderline);
    // A negative lfHeight asks for character height rather than cell height; its size comes from
    // SetFontWidth.
    EXPECT_EQ(lf.lfHeight, -18);
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
    EXPECT_STREQ(lf.lfFaceName, L"Arial");

    // Cached: style changes do not rebuild it, a new title does.
    c.SetFontStyle(Gdiplus::FontStyleUnderline);
    EXPECT_EQ(c.GetGDIFont(), font);
    c.SetTitle(L"y");
    // Fetched again, since the old handle may not outlive the rebuild. The underline style set
    // earlier takes effect only now.
    lf = FontOf(c.GetGDIFont());
    EXPECT_EQ(lf.lfWeight, stock.lfWeight);
    EXPECT_FALSE(lf.lfItalic);
    EXPECT_TRUE(lf.lfUnderline);
}

TEST(ControlFontGdi, LongProcessFaceIsCutToTheFaceBuffer)
{
    const wchar_t* longName = L"A Face Name Much Longer Than Thirty-One Characters";
    Manager::SetFontName(longName);
    RecordingParent parent;
    FontControl c(&parent, L"x");
    HFONT font = c.GetGDIFont();
    // Restored before the assertion, because a failing ASSERT leaves the function and the name is
    // shared by the whole process.
    Manager::SetFontName(L"Arial");
    ASSERT_NE(font, nullptr);
    LOGFONTW lf = FontOf(font);
    // LF_FACESIZE is 32 including the terminator, so 31 characters remain.
    EXPECT_EQ(std::wstring(lf.lfFaceName), std::wstring(longName, LF_FACESIZE - 1));
}

class ControlFontHostTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a host.
    void SetUp() override { ASSERT_NE(dlg.Open(), nullptr); }
    TestDialog dlg;
};

TEST_F(ControlFontHostTest, ImageNeedsAHostAndALoadableFile)
{
    ASSERT_TRUE(WriteSkin(L"font_icon.png", {0xFFFF0000, 0xFF0000FF}, 16, 12));
    RecordingParent parent;
    FontControl c(&parent, L"x");
    // Without a host neither a file nor a resource is loaded, although the file exists.
    EXPECT_EQ(c.SetImage(L"font_icon.png", 2), 0);
    EXPECT_EQ(c.SetImage(102u, CString(L"PNG"), 1), 0);
    EXPECT_EQ(c.GetImage(), nullptr);

    c.SetManager(&dlg.Host());
    ASSERT_EQ(c.SetImage(L"font_icon.png", 2), 1);
    // Asking the host for the same name and count returns the cached record, which supplies the
    // pointer to compare with.
    ImgResInfo* record = dlg.Host().AddImgResInfo(L"font_icon.png", 2);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(c.GetImage(), record->image); // borrowed from the host's cache
    // The size is that of one cell: two 16-pixel cells stand side by side in a 32-pixel strip.
    EXPECT_TRUE(c.GetImageSize() == CSize(16, 12));
    EXPECT_EQ(c.GetImageCount(), 2);
    EXPECT_EQ(parent.updates, std::vector<int>({1}));

    // A failed load keeps the previous image and does not repaint.
    EXPECT_EQ(c.SetImage(L"font_missing.png", 4), 0);
    EXPECT_EQ(c.GetImage(), record->image);
    EXPECT_EQ(c.GetImageCount(), 2);
    EXPECT_EQ(parent.updates.size(), 1u);
}

TEST_F(ControlFontHostTest, FontFamilyIsAPrivateCloneOfTheHostsFamily)
{
    RecordingParent parent;
    FontControl c(&parent, L"x");
    EXPECT_EQ(c.GetFontFamily(L"Arial"), nullptr);

    c.SetManager(&dlg.Host());
    Gdiplus::FontFamily* shared = dlg.Host().FindTempFont(L"Arial");
    ASSERT_NE(shared, nullptr);
    // The requested name has no influence; the family follows the process-wide name, so this still
    // answers the Arial entry.
    Gdiplus::FontFamily* own = c.GetFontFamily(L"Whatever");
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    wchar_t a[LF_FACESIZE] = {}, b[LF_FACESIZE] = {};
    own->GetFamilyName(a);
    shared->GetFamilyName(b);
    EXPECT_STREQ(a, b);

    Manager::SetFontName(L"No Such Family Anywhere");
    EXPECT_EQ(c.GetFontFamily(L"Arial"), nullptr);
    // Put back for later tests, as the name outlives this control and its host.
    Manager::SetFontName(L"Arial");
}

} // namespace
