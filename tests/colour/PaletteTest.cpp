// The HSL colour field: its defaults, presses and drags in the field and the
// saturation bar, colours set from outside, painting, and a field or bar
// without size.
#include "NoticeLog.h"

namespace sarvtest {
namespace {

// Field (20, 20)..(215, 170), bar (221, 20)..(253, 170), palette height 150.
const CRect kPalette(20, 20, 253, 180);
const UINT kId = 620;

class PaletteTest : public NoticeTest {
public:
    void SetUp() override
    {
        NoticeTest::SetUp();
        palette = Make<MPalette>(L"MPalette", kId, kPalette);
        ASSERT_NE(palette, nullptr);
    }
    std::vector<Notice> Colours() const { return dlg.From(kId); }
    MPalette* palette = nullptr;
};

TEST_F(PaletteTest, DefaultsGiveTheDocumentedColour)
{
    EXPECT_STREQ(palette->GetClassNameW(), L"OnduControl");
    EXPECT_EQ(palette->GetSelectColor(), 0x00FEFF33u);
    EXPECT_EQ(palette->GetLastReportedColor(), 0x00FEFF33u);
    EXPECT_EQ(palette->GetHue(), 180);
    EXPECT_EQ(palette->GetSaturation(), 200);
    EXPECT_EQ(palette->GetLightness(), 120);
    EXPECT_EQ(palette->GetPalletHeight(), 150);
    EXPECT_EQ(palette->GetFieldRect(), CRect(20, 20, 215, 170));
    EXPECT_EQ(palette->GetBarRect(), CRect(221, 20, 253, 170));
    EXPECT_EQ(palette->GetMarker(), CPoint(20 + 195 * 180 / 360, 20 + 100 * 150 / 180));
    EXPECT_EQ(palette->IsSetUp(), 1);
}

TEST_F(PaletteTest, PressesInTheFieldPickHueAndLightness)
{
    struct Case {
        CPoint at;
        int hue, lightness;
    };
    const Case cases[] = {
        {{20, 20}, 0, 20},           // top-left pixel: the darkest the field offers
        {{20, 169}, 0, 198},         // bottom row of a 150-pixel field
        {{214, 95}, 358, 110},
        {{117, 57}, 179, 64},
    };
    for (const Case& c : cases) {
        dlg.Clear();
        Press(c.at.x, c.at.y);
        Release(c.at.x, c.at.y);
        EXPECT_EQ(palette->GetHue(), c.hue) << c.at.x << "," << c.at.y;
        EXPECT_EQ(palette->GetLightness(), c.lightness) << c.at.x << "," << c.at.y;
        EXPECT_EQ(palette->GetMarker(), c.at);
        const unsigned long colour = palette->GetSelectColor();
        EXPECT_EQ(colour, MPalette::HslToRgb(c.hue / 360.0f, 1.0f, c.lightness / 200.0f));
        EXPECT_EQ(Colours(), std::vector<Notice>({{kId, 27, static_cast<UINT>(colour), 0}})) << Describe(dlg.notices);
    }
    // The same colour again is not reported.
    dlg.Clear();
    Press(117, 57);
    Release(117, 57);
    EXPECT_TRUE(Colours().empty()) << Describe(dlg.notices);
}

TEST_F(PaletteTest, TheBarPicksSaturationAndReportsEveryDragMove)
{
    Press(237, 95); // (95 - 20) * 200 / 150 = 100
    EXPECT_EQ(palette->GetSaturation(), 100);
    const unsigned long colour = palette->GetSelectColor();
    EXPECT_EQ(colour, MPalette::HslToRgb(0.5f, 0.5f, 0.6f));
    EXPECT_EQ(Colours(), std::vector<Notice>({{kId, 27, static_cast<UINT>(colour), 0}}));

    dlg.Clear();
    MoveTo(237, 5, true); // above the bar
    EXPECT_EQ(palette->GetSaturation(), 0);
    MoveTo(237, 260, true); // below it
    EXPECT_EQ(palette->GetSaturation(), 200);
    MoveTo(237, 270, true); // nothing changes, still reported
    EXPECT_EQ(Colours(), std::vector<Notice>(3, {kId, 27, 0, 0})) << Describe(dlg.notices);
    Release(237, 270);
    dlg.Clear();
    MoveTo(237, 95);
    EXPECT_TRUE(Colours().empty());
}

// A drag through the field moves the marker with the pointer and reports the
// colour it reached when the button is released.
TEST_F(PaletteTest, FieldDragReportsTheColourItReachesOnRelease)
{
    Press(40, 40);
    dlg.Clear();
    MoveTo(100, 100, true);
    EXPECT_EQ(palette->GetMarker(), CPoint(100, 100));
    EXPECT_EQ(palette->GetHue(), 80 * 360 / 195);
    MoveTo(300, 100, true); // outside the field: ignored
    EXPECT_EQ(palette->GetMarker(), CPoint(100, 100));
    MoveTo(120, 60); // without the button: not a drag move
    EXPECT_EQ(palette->GetMarker(), CPoint(100, 100));
    EXPECT_TRUE(Colours().empty());
    Release(120, 60);
    const unsigned long colour = palette->GetSelectColor();
    EXPECT_EQ(Colours(), std::vector<Notice>({{kId, 27, static_cast<UINT>(colour), 0}}));
}

TEST_F(PaletteTest, SetSelectColorRoundTripsAndPlacesTheMarker)
{
    const unsigned long colours[] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x00808080, 0x00FEFF33,
                                     0x00123456, 0x00FFFFFF, 0x00A0C0E0};
    for (unsigned long c : colours) {
        dlg.Clear();
        palette->SetSelectColor(c);
        EXPECT_EQ(palette->GetLastReportedColor(), c);
        EXPECT_LE(RgbDistance(palette->GetSelectColor(), c), 4) << std::hex << c;
        EXPECT_TRUE(Colours().empty());
        const CRect field = palette->GetFieldRect();
        EXPECT_EQ(palette->GetMarker().x, field.left + field.Width() * palette->GetHue() / 360);
    }
    palette->SetSelectColor(0);
    EXPECT_EQ(palette->GetHue(), 0);
    EXPECT_EQ(palette->GetSaturation(), 0);
    EXPECT_EQ(palette->GetLightness(), 0);
    EXPECT_EQ(palette->GetMarker(), CPoint(20, 20)); // not above the field's top edge
}

TEST_F(PaletteTest, PaintsTheGradientsTheMarkerAndTheArrow)
{
    Skin(L"test_palette_thumb.png", {0xFFFF00FF, 0xFF00FF00, 0xFF00FF00, 0xFF00FF00}, 6, 10);
    EXPECT_EQ(palette->SetThumbImage(L"test_palette_thumb.png"), 0);
    palette->SetSelectColor(RGB(255, 0, 0)); // hue 0, saturation 200, lightness 100
    Paint();
    // The field: hue across, lightness down.
    for (CPoint p : {CPoint(60, 40), CPoint(150, 100), CPoint(200, 160)}) {
        const int hue = (p.x - 20) * 360 / 195;
        const int lightness = (p.y - 20) * 180 / 150 + 20;
        const unsigned long expected = MPalette::HslToRgb(hue / 360.0f, 1.0f, lightness / 200.0f);
        EXPECT_LE(RgbDistance(PixelAt(p.x, p.y), Rgb(expected)), 12) << p.x << "," << p.y;
    }
    // The bar: grey at the top, full red at the bottom.
    EXPECT_LE(RgbDistance(PixelAt(229, 22), 0x808080), 6);
    EXPECT_LE(RgbDistance(PixelAt(229, 167), 0xFF0000), 6);
    // The arrow right of the bar at the saturation.
    EXPECT_TRUE(Shows(221 + 16 + 2, 20 + 150 - 1, 0xFF00FF));
    // The marker ring around (20, 86), cut by the control's left edge.
    EXPECT_EQ(palette->GetMarker(), CPoint(20, 86));
    EXPECT_GT(CountFramePixels(host(), CRect(20, 80, 28, 94), [](DWORD p, int, int) {
                  return Red(p) > 240 && Green(p) > 240 && Blue(p) > 240;
              }),
              2);

    // Lightness 0: the bar is black, stored as red 1 so that no pixel is zero.
    palette->SetSelectColor(0);
    Paint();
    EXPECT_EQ(PixelAt(229, 100), 0x010000u);
}

TEST_F(PaletteTest, DisabledItIgnoresThePointerUnderAVeil)
{
    Paint();
    const DWORD before = PixelAt(100, 100);
    palette->SetEnabled(0);
    Paint();
    EXPECT_NE(PixelAt(100, 100), before);
    EXPECT_LE(RgbDistance(PixelAt(100, 100), before), 12);
    Press(60, 60);
    Release(60, 60);
    EXPECT_EQ(palette->GetHue(), 180);
    EXPECT_TRUE(Colours().empty());
}

TEST_F(PaletteTest, AFieldOrBarWithoutSizeIgnoresThePointerAndDrawsNothing)
{
    // 38 pixels wide: no room for the field beside the bar.
    MPalette* narrow = Make<MPalette>(L"MPalette", 621, CRect(300, 20, 338, 180));
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(narrow->GetFieldRect().Width(), 0);
    Press(302, 50);
    Release(302, 50);
    EXPECT_EQ(narrow->GetHue(), 180);
    EXPECT_TRUE(dlg.From(621).empty());
    Paint();
    EXPECT_TRUE(Shows(302, 50, Rgb(kWindowBack)));
    EXPECT_FALSE(Shows(310, 100, Rgb(kWindowBack))); // the bar is drawn

    // Set up by hand, never given a host: the setters change nothing.
    MPalette loose(nullptr, 1, CRect(0, 0, 233, 160), 1);
    EXPECT_EQ(loose.IsSetUp(), 0);
    loose.SetSelectColor(0x00123456);
    loose.SetPalletHeight(90);
    EXPECT_EQ(loose.GetSelectColor(), 0x00FEFF33u);
    EXPECT_EQ(loose.GetPalletHeight(), 150);
    EXPECT_EQ(loose.OnControlLButtonDown(MK_LBUTTON, CPoint(10, 10)), 1);
    EXPECT_EQ(loose.GetHue(), 180);

    palette->SetPalletHeight(0);
    palette->SetPalletHeight(-5);
    EXPECT_EQ(palette->GetPalletHeight(), 150);
    palette->SetPalletHeight(100);
    EXPECT_EQ(palette->GetFieldRect(), CRect(20, 20, 215, 120));
    Press(20, 119);
    EXPECT_EQ(palette->GetLightness(), 99 * 180 / 100 + 20);
    EXPECT_EQ(palette->OnControlScroll(0, 1, CPoint(60, 60)), 1);
}

} // namespace
} // namespace sarvtest
