// The host's font families: private fonts from files and resources, the
// process-wide family, and the fonts made available to GDI.
#include <gtest/gtest.h>
#include "SkinFiles.h"
#include "TestHost.h"

using namespace sarvtest;

namespace {

std::wstring FamilyName(Gdiplus::FontFamily* family)
{
    wchar_t name[LF_FACESIZE] = {};
    if (!family || family->GetFamilyName(name) != Gdiplus::Ok)
        return L"";
    return name;
}

// Draws text with the family in white on black into a bitmap and counts
// the pixels it lit: proves that the family is usable.
int LitPixels(Gdiplus::FontFamily* family)
{
    Gdiplus::Bitmap bitmap(120, 40, PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&bitmap);
    graphics.Clear(Gdiplus::Color(255, 0, 0, 0));
    Gdiplus::Font font(family, 24.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    if (font.GetLastStatus() != Gdiplus::Ok)
        return 0;
    Gdiplus::SolidBrush white(Gdiplus::Color(255, 255, 255, 255));
    graphics.DrawString(L"HHHH", -1, &font, Gdiplus::PointF(2, 2), &white);
    graphics.Flush(Gdiplus::FlushIntentionSync);
    int lit = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            Gdiplus::Color c;
            bitmap.GetPixel(x, y, &c);
            if (c.GetRed() > 128)
                ++lit;
        }
    return lit;
}

class FontCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(dlg.Open(), nullptr); }
    void TearDown() override { Manager::SetFontName(L"Arial"); }
    PaintManager& host() { return dlg.Host(); }
    TestDialog dlg;
};

TEST_F(FontCacheTest, FindAlwaysAnswersTheProcessWideFamily)
{
    // Init registered font\Arial.ttf beside the program as "Arial".
    Gdiplus::FontFamily* arial = host().FindTempFont(L"Arial");
    ASSERT_NE(arial, nullptr);
    EXPECT_EQ(FamilyName(arial), L"Liberation Sans");
    EXPECT_EQ(host().FindTempFont(L"Tahoma"), arial);
    EXPECT_EQ(host().FindTempFont(L"No Such Face"), arial);
    EXPECT_EQ(host().FindTempFont(nullptr), arial);
    EXPECT_GT(LitPixels(arial), 0);
}

TEST_F(FontCacheTest, InstalledFamilyIsCachedUnderTheFontName)
{
    Manager::SetFontName(L"Tahoma");
    Gdiplus::FontFamily* tahoma = host().FindTempFont(L"Arial");
    ASSERT_NE(tahoma, nullptr);
    EXPECT_EQ(FamilyName(tahoma), L"Tahoma");
    EXPECT_EQ(host().FindTempFont(L"Arial"), tahoma);

    Manager::SetFontName(L"No Such Family Anywhere");
    EXPECT_EQ(host().FindTempFont(L"Tahoma"), nullptr);
    EXPECT_EQ(host().FindTempFont(L"Tahoma"), nullptr);
}

TEST_F(FontCacheTest, MemoryFontFamilyStaysUsable)
{
    // The collection behind a memory font must outlive the call that added it.
    Gdiplus::FontFamily* embedded = host().AddTempFont(L"Embedded", 106u);
    ASSERT_NE(embedded, nullptr);
    EXPECT_EQ(FamilyName(embedded), L"Liberation Sans");
    EXPECT_GT(LitPixels(embedded), 0);

    // Adding under the same name replaces the entry; the new family works,
    // and the family handed out before stays usable until ClearTempFont.
    Gdiplus::FontFamily* replaced = host().AddTempFont(L"Embedded", 106u);
    ASSERT_NE(replaced, nullptr);
    EXPECT_GT(LitPixels(replaced), 0);
    for (int round = 0; round < 8; ++round)
        ASSERT_NE(host().AddTempFont(L"Embedded", 106u), nullptr);
    EXPECT_EQ(embedded->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(FamilyName(embedded), L"Liberation Sans");
    EXPECT_GT(LitPixels(embedded), 0);
    EXPECT_GT(LitPixels(replaced), 0);
    Manager::SetFontName(L"Embedded");
    Gdiplus::FontFamily* latest = host().FindTempFont(nullptr);
    ASSERT_NE(latest, nullptr);
    EXPECT_NE(latest, replaced);
    EXPECT_GT(LitPixels(latest), 0);
}

TEST_F(FontCacheTest, FileFontIsTakenFromItsFirstFamily)
{
    std::wstring file = std::wstring(Manager::GetExeFolder().GetString()) + L"font\\Arial.ttf";
    Gdiplus::FontFamily* family = host().AddTempFont(L"FromFile", file.c_str());
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(FamilyName(family), L"Liberation Sans");
    EXPECT_GT(LitPixels(family), 0);
}

TEST_F(FontCacheTest, MissingFontsGiveNull)
{
    EXPECT_EQ(host().AddTempFont(L"Missing", L"C:\\no\\such\\font.ttf"), nullptr);
    EXPECT_EQ(host().AddTempFont(L"Missing", 4711u), nullptr);
    EXPECT_EQ(host().AddTempFont(nullptr, 106u), nullptr);
    Manager::SetFontName(L"Missing");
    EXPECT_EQ(host().FindTempFont(nullptr), nullptr);
    host().AddGDITempFont(4711u); // no such resource: nothing happens
}

TEST_F(FontCacheTest, ClearReleasesEveryFamily)
{
    ASSERT_NE(host().FindTempFont(nullptr), nullptr);
    host().ClearTempFont();
    // "Arial" is not installed here; only the private family answered it.
    EXPECT_EQ(host().FindTempFont(nullptr), nullptr);
    host().ClearTempFont();
}

} // namespace
