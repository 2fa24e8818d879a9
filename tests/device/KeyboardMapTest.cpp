// The keyboard map through real messages: hit testing with the layout
// offset, click, right click and band selection, light frames and speeds,
// per-key colours, painting read back from the window's frame.
#include <gtest/gtest.h>
#include "DeviceFixture.h"

using namespace devicetest;

namespace {

const CRect kMapRect(20, 30, 620, 230);
// Three keys in a row and one below; layout coordinates.
const std::initializer_list<CRect> kKeys = {CRect(0, 0, 40, 40), CRect(50, 0, 90, 40), CRect(100, 0, 140, 40),
                                            CRect(0, 50, 140, 90)};

HWND Hwnd() { return Window().GetSafeHwnd(); }

// A point inside key rect k (layout coordinates) of a map with offset o.
CPoint KeyPoint(const CRect& k, CPoint offset, int dx = 10, int dy = 10)
{
    return CPoint(kMapRect.left + offset.x + k.left + dx, kMapRect.top + offset.y + k.top + dy);
}

void Press(UINT down, UINT up, WPARAM keys, CPoint p)
{
    sarvtest::Move(Hwnd(), p.x, p.y);
    sarvtest::Send(Hwnd(), down, keys, p.x, p.y);
    sarvtest::Send(Hwnd(), up, 0, p.x, p.y);
}

void Paint()
{
    ::InvalidateRect(Hwnd(), nullptr, FALSE);
    ::UpdateWindow(Hwnd());
}

class KeyboardMapTest : public testing::Test {
protected:
    void SetUp() override
    {
        map = MakeMap(kMapRect, kKeys);
        ASSERT_NE(nullptr, map);
        sarvtest::Move(Hwnd(), 5, 5);
    }
    void TearDown() override { Remove(map); }
    KeyboardCtrl* map = nullptr;
};

} // namespace

TEST_F(KeyboardMapTest, HitTestFollowsTheLayoutOffset)
{
    struct Case {
        CPoint offset;
        CRect key;
        int expected;
    };
    // Default offset 6, 6; a 500-wide picture centres the layout: offset 50, 0.
    for (int centred = 0; centred <= 1; ++centred) {
        if (centred)
            map->SetWidthAndHeight(500, 150);
        const CPoint o = centred ? CPoint(50, 0) : CPoint(6, 6);
        EXPECT_EQ(o.x, map->GetLayoutOffset().x);
        EXPECT_EQ(o.y, map->GetLayoutOffset().y);
        const Case cases[] = {
            {o, CRect(0, 0, 40, 40), 0},   {o, CRect(50, 0, 90, 40), 1}, {o, CRect(100, 0, 140, 40), 2},
            {o, CRect(0, 50, 140, 90), 3}, {o, CRect(40, 0, 50, 40), -1},
        };
        for (const Case& c : cases)
            EXPECT_EQ(c.expected, map->HitTest(KeyPoint(c.key, c.offset, 2, 2))) << "centred " << centred;
        // Right and bottom edges are outside.
        EXPECT_EQ(-1, map->HitTest(CPoint(kMapRect.left + o.x + 40, kMapRect.top + o.y + 5)));
        EXPECT_EQ(0, map->HitTest(CPoint(kMapRect.left + o.x + 39, kMapRect.top + o.y + 39)));
    }
}

TEST_F(KeyboardMapTest, ClicksSelectAndReport)
{
    const CPoint o = map->GetLayoutOffset();
    Press(WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, KeyPoint(CRect(50, 0, 90, 40), o));
    EXPECT_EQ(1, map->GetSelectItem());
    EXPECT_EQ(101, map->GetCurrentKeyValue());
    auto n = TakeNotifications();
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(2u, n.back().second);
    // Between keys: code 2 with no index and no value.
    Press(WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, KeyPoint(CRect(40, 0, 50, 40), o, 5, 5));
    EXPECT_EQ(-1, map->GetSelectItem());
    EXPECT_EQ(0, map->GetCurrentKeyValue());
    // The right button picks and reports code 5.
    Press(WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, KeyPoint(CRect(0, 50, 140, 90), o));
    EXPECT_EQ(3, map->GetSelectItem());
    EXPECT_EQ(103, map->GetCurrentKeyValue());
    n = TakeNotifications();
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(5u, n.back().second);
}

TEST(KeyboardMapParams, NotificationsCarryIndexAndValue)
{
    struct Recorder : sarvtest::TestDialog {
        std::vector<std::pair<UINT, long>> params;
        long OnMessage(UINT, UINT code, UINT wParam, long lParam) override
        {
            params.emplace_back(wParam, code == 2 || code == 5 ? lParam : -7);
            return 0;
        }
    } dialog;
    HWND hwnd = dialog.Open(300, 120, 950, 50);
    auto* map = static_cast<KeyboardCtrl*>(dialog.CreateControl(L"KeyboardCtrl", 1, CRect(0, 0, 300, 120), nullptr, 1, 1));
    ASSERT_NE(nullptr, map);
    map->AddKeyItem(L"A", L"A", 4, CRect(0, 0, 40, 40), CString());
    sarvtest::Move(hwnd, 1, 100);
    sarvtest::Click(hwnd, 10, 10);
    sarvtest::Click(hwnd, 200, 100);
    ASSERT_EQ(2u, dialog.params.size());
    EXPECT_EQ(0u, dialog.params[0].first);
    EXPECT_EQ(4, dialog.params[0].second);
    EXPECT_EQ(0xFFFFFFFFu, dialog.params[1].first);
    EXPECT_EQ(0, dialog.params[1].second);
    dialog.DestroyWindow();
}

TEST_F(KeyboardMapTest, RubberBandChecksKeysItCrosses)
{
    map->EnableFrameSelect(1);
    map->SetKeyboardCtrlMode(KeyboardCtrl::MODE_CUSTOM);
    const CPoint o = map->GetLayoutOffset();
    const CPoint start = KeyPoint(CRect(0, 0, 40, 40), o, 5, 5);
    // Right-button band over the first two keys of the top row.
    sarvtest::Move(Hwnd(), start.x, start.y);
    sarvtest::Send(Hwnd(), WM_RBUTTONDOWN, MK_RBUTTON, start.x, start.y);
    sarvtest::Move(Hwnd(), start.x + 10, start.y + 10, MK_RBUTTON); // too small a step: nothing
    EXPECT_EQ(0, map->IsBandActive());
    sarvtest::Move(Hwnd(), start.x + 60, start.y + 25, MK_RBUTTON);
    EXPECT_EQ(1, map->IsBandActive());
    EXPECT_EQ(2, map->GetCheckItemCount());
    EXPECT_EQ(1, map->IsKeyChecked(100));
    EXPECT_EQ(1, map->IsKeyChecked(101));
    sarvtest::Send(Hwnd(), WM_RBUTTONUP, 0, start.x + 60, start.y + 25);
    auto n = TakeNotifications();
    ASSERT_EQ(1u, n.size());
    EXPECT_EQ(24u, n[0].second) << "a band ends with 24 and no 5";
    EXPECT_EQ(0, map->IsBandActive());
    EXPECT_EQ(2, map->GetCheckItemCount());

    // A left-button band reaching the bottom key, then a band thinner than
    // 6 pixels, which unchecks everything.
    sarvtest::Send(Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, start.x, start.y);
    sarvtest::Move(Hwnd(), start.x + 25, start.y + 60, MK_LBUTTON);
    EXPECT_EQ(2, map->GetCheckItemCount()); // keys 0 and 3
    EXPECT_EQ(1, map->IsKeyChecked(103));
    sarvtest::Move(Hwnd(), start.x + 50, start.y + 3, MK_LBUTTON);
    EXPECT_EQ(0, map->GetCheckItemCount());
    sarvtest::Send(Hwnd(), WM_LBUTTONUP, 0, start.x + 50, start.y + 3);
    n = TakeNotifications();
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(2u, n.back().second);
    EXPECT_EQ(100, map->GetCurrentKeyValue()) << "the key where the drag began";
}

TEST_F(KeyboardMapTest, LightFramesAdvanceAtTheirSpeed)
{
    map->SetKeyboardCtrlMode(KeyboardCtrl::MODE_LIGHT);
    const unsigned char data[] = {0, 255, 255, 0, 128, 77, 66, 55, 44}; // 4 keys: 2 frames, 1 byte left over
    map->SetLightModeData(data, 9);
    EXPECT_EQ(2, map->GetFrameCount());
    struct Case {
        int speed; // -1: never set
        int ticksPerFrame;
    };
    const Case cases[] = {{-1, 1}, {0, 5}, {1, 4}, {3, 2}, {7, 1}};
    for (const Case& c : cases) {
        if (c.speed >= 0)
            map->SetLightSpeed(c.speed);
        map->SetLightModeData(data, 9); // back to frame 0, no ticks counted
        for (int frame = 1; frame <= 3; ++frame) {
            for (int t = 0; t < c.ticksPerFrame; ++t) {
                EXPECT_EQ((frame - 1) % 2, map->GetCurrentFrame()) << "speed " << c.speed;
                map->OnTimer();
            }
            EXPECT_EQ(frame % 2, map->GetCurrentFrame()) << "speed " << c.speed;
        }
    }
    // Frames advance only in light mode.
    map->SetKeyboardCtrlMode(KeyboardCtrl::MODE_CUSTOM);
    const int before = map->GetCurrentFrame();
    map->OnTimer();
    EXPECT_EQ(before, map->GetCurrentFrame());
}

TEST_F(KeyboardMapTest, LightDataWithoutKeysOrWithMoreKeysIsSafe)
{
    map->ClearItem();
    const unsigned char data[] = {1, 2, 3};
    map->SetLightModeData(data, 3);
    EXPECT_EQ(0, map->GetFrameCount());
    map->SetKeyboardCtrlMode(KeyboardCtrl::MODE_LIGHT);
    map->OnTimer();
    EXPECT_EQ(0, map->GetCurrentFrame());
    map->SetLightModeData(nullptr, 5);
    EXPECT_EQ(0, map->GetFrameCount());
    // One key's data, then more keys: they are drawn without reading past it.
    map->AddKeyItem(L"A", L"A", 4, CRect(0, 0, 40, 40), CString());
    map->SetLightModeData(data, 3);
    EXPECT_EQ(3, map->GetFrameCount());
    for (int i = 0; i < 3; ++i)
        map->AddKeyItem(L"B", L"B", 5, CRect(50 * (i + 1), 0, 50 * (i + 1) + 40, 40), CString());
    map->SetWidthAndHeight(500, 150);
    Paint();
    map->OnTimer();
    Paint();
    EXPECT_EQ(1, map->GetCurrentFrame());
}

TEST_F(KeyboardMapTest, OutlinesShowBrightnessAndKeyColoursInRgbOrder)
{
    map->SetWidthAndHeight(500, 150);
    const CPoint o = map->GetLayoutOffset();
    // A point on the top edge of key k's outline (2-pixel pen at the edge).
    auto edge = [&](int k) {
        CRect r = map->GetKeyScreenRect(k);
        return CPoint(r.left + r.Width() / 2, r.top);
    };
    map->SetKeyboardCtrlMode(KeyboardCtrl::MODE_LIGHT);
    const unsigned char data[] = {255, 0, 128, 255};
    map->SetLightModeData(data, 4);
    Paint();
    PaintManager& host = Window().Host();
    EXPECT_EQ(0x00FFFFu, host.GetFramePixel(edge(0).x, edge(0).y) & 0xFFFFFF) << "full brightness: cyan";
    EXPECT_LE(sarvtest::RgbDistance(host.GetFramePixel(edge(1).x, edge(1).y), kPictureColor & 0xFFFFFF), 2)
        << "brightness 0 leaves the picture";
    EXPECT_LE(sarvtest::RgbDistance(host.GetFramePixel(edge(1).x, edge(1).y + 15), kPictureColor & 0xFFFFFF), 2);

    map->SetKeyboardCtrlMode(KeyboardCtrl::MODE_USER_LIGHT);
    map->SetKeyColor(100, RGB(255, 0, 0));
    map->SetKeyColor(101, RGB(0, 0, 255));
    Paint();
    EXPECT_LE(sarvtest::RgbDistance(host.GetFramePixel(edge(0).x, edge(0).y), 0xFF0000), 2) << "RGB(255,0,0) is red";
    EXPECT_LE(sarvtest::RgbDistance(host.GetFramePixel(edge(1).x, edge(1).y), 0x0000FF), 2) << "RGB(0,0,255) is blue";
    (void)o;
}

TEST_F(KeyboardMapTest, UserLightClicksToggleTheColour)
{
    map->SetKeyboardCtrlMode(KeyboardCtrl::MODE_USER_LIGHT);
    map->SetCustomColor(RGB(10, 20, 30));
    const CPoint p = KeyPoint(CRect(50, 0, 90, 40), map->GetLayoutOffset());
    EXPECT_EQ(0x0000E1FFul, map->GetKeyColor(101));
    sarvtest::Click(Hwnd(), p.x, p.y);
    EXPECT_EQ(0ul, map->GetKeyColor(101));
    sarvtest::Click(Hwnd(), p.x, p.y);
    EXPECT_EQ(static_cast<unsigned long>(RGB(10, 20, 30)), map->GetKeyColor(101));
    // Outside user-light mode a click changes no colour.
    map->SetKeyboardCtrlMode(KeyboardCtrl::MODE_CUSTOM);
    sarvtest::Click(Hwnd(), p.x, p.y);
    EXPECT_EQ(static_cast<unsigned long>(RGB(10, 20, 30)), map->GetKeyColor(101));
}

TEST_F(KeyboardMapTest, LookupsByValueAndBadInput)
{
    map->AddKeyItem(L"Dup", L"Dup", 101, CRect(200, 0, 240, 40), CString()); // same value as key 1
    map->SetKeyColor(101, 0x123456);
    map->SetKeyCheck(101, 1);
    map->SetKeyDesc(101, CString(L"Renamed"));
    std::vector<KEY_INFO*> keys = map->GetKeyItems();
    ASSERT_EQ(5u, keys.size());
    EXPECT_EQ(0x123456ul, keys[1]->color);
    EXPECT_EQ(static_cast<COLORREF>(0x0000E1FF), keys[4]->color);
    EXPECT_EQ(1, keys[1]->checked);
    EXPECT_EQ(0, keys[4]->checked);
    EXPECT_TRUE(keys[1]->name == L"Renamed" && keys[1]->desc == L"Renamed");
    EXPECT_TRUE(keys[4]->name == L"Dup");
    EXPECT_EQ(0ul, map->GetKeyColor(999));
    map->SetKeyColor(999, 1); // no such key: nothing
    EXPECT_EQ(5, map->AddKeyItem(nullptr, nullptr, 7, CRect(), CString())); // null texts count as empty
    map->SetSelectItem(99);
    EXPECT_EQ(-1, map->GetSelectItem());

    // Music brightness: an equal value changes nothing, a new one colours every key.
    map->SetMusicBrightness(255);
    EXPECT_EQ(0x123456ul, map->GetKeyColor(101));
    map->SetMusicBrightness(200);
    EXPECT_EQ(0x00FFFF00ul, map->GetKeyColor(101));
    EXPECT_EQ(0x00FFFF00ul, map->GetKeyColor(7));

    // ClearItem forgets hover and selection with the keys.
    const CPoint p = KeyPoint(CRect(0, 0, 40, 40), map->GetLayoutOffset());
    sarvtest::Click(Hwnd(), p.x, p.y);
    EXPECT_EQ(0, map->GetSelectItem());
    map->ClearItem();
    EXPECT_EQ(-1, map->GetSelectItem());
    EXPECT_EQ(-1, map->GetHoverItem());
    EXPECT_EQ(0, map->GetKeyCount());
    sarvtest::Click(Hwnd(), p.x, p.y);
    EXPECT_EQ(0, map->GetCurrentKeyValue());
}

TEST_F(KeyboardMapTest, TipCardSitsAboveTheHoveredKey)
{
    map->EnableKBTips(true);
    map->SetTipKey(102, CString(L"Macro 3"), CString(L"Build order"));
    const CPoint p = KeyPoint(CRect(100, 0, 140, 40), map->GetLayoutOffset());
    sarvtest::Move(Hwnd(), p.x, p.y);
    sarvtest::Move(Hwnd(), p.x + 1, p.y); // the second move over the key shows the tip
    CKeyboardTips* tips = map->GetTipWindow();
    ASSERT_NE(nullptr, tips);
    CRect key = map->GetKeyScreenRect(2);
    POINT anchor = {key.left + key.Width() / 2, key.top};
    ::ClientToScreen(Hwnd(), &anchor);
    RECT rc = {};
    ::GetWindowRect(tips->GetSafeHwnd(), &rc);
    EXPECT_TRUE(CRect(rc) == CRect(anchor.x - 95, anchor.y - 100, anchor.x + 95, anchor.y));
    EXPECT_TRUE(::IsWindowVisible(tips->GetSafeHwnd()));
    EXPECT_TRUE(tips->GetHeading() == L"K2");
    EXPECT_TRUE(tips->GetLine2() == L"Macro 3");
    EXPECT_TRUE(tips->GetLine3() == L"Build order");
    // A key without tip lines shows its description, the map's title and
    // the description again.
    const CPoint q = KeyPoint(CRect(0, 0, 40, 40), map->GetLayoutOffset());
    sarvtest::Move(Hwnd(), q.x, q.y);
    sarvtest::Move(Hwnd(), q.x + 1, q.y);
    EXPECT_TRUE(tips->GetHeading() == L"K0");
    EXPECT_TRUE(tips->GetLine3() == L"K0");
    // Leaving the keys hides it.
    sarvtest::Move(Hwnd(), 900, 350);
    EXPECT_FALSE(::IsWindowVisible(tips->GetSafeHwnd()));
}

TEST(KeyboardMapLifetime, LeavesTheTimerListWhenDestroyed)
{
    sarvtest::TestDialog& window = Window();
    auto* map = static_cast<KeyboardCtrl*>(window.CreateControl(L"KeyboardCtrl", 41, CRect(0, 0, 100, 50), nullptr, 1, 1));
    ASSERT_NE(nullptr, map);
    PaintManager& host = window.Host();
    // Registered (once): taking it off succeeds, a second time does not.
    EXPECT_EQ(1, host.DeleteOnduTimer(map));
    EXPECT_EQ(0, host.DeleteOnduTimer(map));
    host.AddMTimer(map);
    Remove(map);
    EXPECT_EQ(0, host.DeleteOnduTimer(map)) << "the destroyed map is still in the timer list";
    // Host factory: the map yes, the catalogue only in containers.
    EXPECT_EQ(nullptr, window.CreateControl(L"KeyFuncControl", 42, CRect(0, 0, 10, 10), nullptr, 1, 1));
}
