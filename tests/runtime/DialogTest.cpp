// The frame dialog: close codes through the modal loop, its message
// handling and the settings it forwards to its host.
#include <gtest/gtest.h>
#include <TestHost.h>

using namespace SarvUI;
using namespace sarvtest;

namespace {
// Posted before ShowModal starts, so it is the modal loop itself that dispatches it and the owner
// is sampled while that loop runs.
const UINT kAskOwner = WM_APP + 31;

// Records whether its owner was disabled while the modal loop ran.
class ModalDialog : public TestDialog {
public:
    // The owner is looked up from the native window at the moment the message arrives. The message
    // still goes on to the base class, so the dialog behaves as it would without the recording.
    LRESULT OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == kAskOwner)
            ownerEnabledInLoop = ::IsWindowEnabled(::GetWindow(m_hWnd, GW_OWNER)) ? 1 : 0;
        return TestDialog::OnWindowMessage(msg, wParam, lParam);
    }
    // Stays -1 if the message never arrived, so the comparison with 0 fails then just as it does
    // for an enabled owner (1).
    int ownerEnabledInLoop = -1;
};

// A dialog that leaves OnMessage to the library.
class PlainDialog : public MDialog {};
} // namespace

// Each close method is called before ShowModal, so this also checks that a close request made
// ahead of the loop is kept and its code returned.
TEST(DialogTest, ShowModalReturnsTheCloseCode)
{
    struct Case {
        const char* name;
        // Pointers to members let one loop body drive all the close methods. DoCancel and DoClose
        // share IDCANCEL.
        void (MDialog::*close)();
        UINT code;
    } cases[] = {
        {"DoOK", &MDialog::DoOK, IDOK},    {"DoCancel", &MDialog::DoCancel, IDCANCEL},
        {"DoClose", &MDialog::DoClose, IDCANCEL}, {"DoYes", &MDialog::DoYes, IDYES},
        {"DoNo", &MDialog::DoNo, IDNO},
    };
    TestDialog owner;
    ASSERT_NE(owner.Open(300, 200, 10, 10), nullptr);
    for (const Case& c : cases) {
        // Every case needs a fresh dialog because ShowModal ends with the window destroyed.
        ModalDialog dialog;
        ASSERT_NE(dialog.Create(owner.GetSafeHwnd(), L"modal", WS_POPUP, WS_EX_TOOLWINDOW, CRect(40, 40, 240, 140)),
                  nullptr);
        dialog.Host().SetPaintPause(0);
        // The raw handle is kept because the test asks about the window after it is gone. The
        // question is posted before the close call, so the loop answers it before it ends.
        HWND hwnd = dialog.GetSafeHwnd();
        ::PostMessageW(hwnd, kAskOwner, 0, 0);
        (dialog.*c.close)();
        EXPECT_EQ(dialog.ShowModal(SW_SHOWNOACTIVATE), c.code) << c.name;
        EXPECT_FALSE(::IsWindow(hwnd)) << c.name;
        EXPECT_EQ(dialog.ownerEnabledInLoop, 0) << c.name;
        // An owner left disabled would take no more input once its dialog has closed.
        EXPECT_TRUE(::IsWindowEnabled(owner.GetSafeHwnd())) << c.name;
    }
    owner.DestroyWindow();
}

TEST(DialogTest, CloseRequestWithoutWindowDoesNothing)
{
    // No window is created. A message posted to a null handle would land in the thread's own
    // queue, which is why the peek below uses a null window filter; PM_NOREMOVE leaves the queue
    // as it was.
    ModalDialog dialog;
    dialog.DoOK();
    MSG msg;
    EXPECT_FALSE(::PeekMessageW(&msg, nullptr, WM_SARV_CLOSE, WM_SARV_CLOSE, PM_NOREMOVE));
}

TEST(DialogTest, SetMessageDefaultBoxSitsAboveTheBottomEdge)
{
    TestDialog dialog;
    ASSERT_NE(dialog.Open(800, 600, 0, 0), nullptr);
    // An empty rectangle selects the default box, 200 by 58, centred and ending 2 pixels above the
    // bottom. For 800 x 600 that gives left (800 - 200) / 2 = 300, top 540 and bottom 598.
    dialog.SetMessage(CString(L"Saved"), CRect(), MSG_INFO);
    EXPECT_EQ(dialog.Host().GetMessageRect(), CRect(300, 540, 500, 598));
    EXPECT_EQ(dialog.Host().GetMessageText(), CString(L"Saved"));
    // The offset moves both horizontal edges of the default box: 540 - 30 = 510 and 598 - 30 =
    // 568.
    dialog.SetMessageOffset(-30);
    dialog.SetMessage(CString(L"Moved"), CRect(0, 0, 0, 0), MSG_ERROR);
    EXPECT_EQ(dialog.Host().GetMessageRect(), CRect(300, 510, 500, 568));
    // A rectangle that is not empty is used as given; the offset of -30 still in force does not
    // shift it.
    dialog.SetMessage(CString(L"Placed"), CRect(5, 6, 105, 66), MSG_INFO);
    EXPECT_EQ(dialog.Host().GetMessageRect(), CRect(5, 6, 105, 66));
    dialog.DestroyWindow();
}

TEST(DialogTest, EraseBackgroundIsAnsweredAtOnce)
{
    TestDialog dialog;
    HWND hwnd = dialog.Open(100, 100);
    ASSERT_NE(hwnd, nullptr);
    HDC dc = ::GetDC(hwnd);
    // A nonzero answer tells the system that the background is dealt with, so it does not mark it
    // as still to be erased.
    EXPECT_EQ(::SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    ::ReleaseDC(hwnd, dc);
    dialog.DestroyWindow();
}

TEST(DialogTest, NotificationsWithoutHandlerAnswerZero)
{
    // PlainDialog has no OnMessage of its own, so the 0 returned to the probe is the library's
    // default answer.
    PlainDialog dialog;
    ASSERT_NE(dialog.Create(nullptr, L"plain", WS_POPUP, WS_EX_TOOLWINDOW, CRect(0, 0, 100, 100)), nullptr);
    MControl* probe = dialog.CreateControl(L"TestProbe", 3, CRect(0, 0, 10, 10), nullptr, 1, 1);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->SendMessageW(2, 0, 0), 0);
    dialog.DestroyWindow();
}

TEST(DialogTest, NotificationsReachOnMessage)
{
    TestDialog dialog;
    ASSERT_NE(dialog.Open(200, 100), nullptr);
    Probe* probe = dialog.AddProbe(12, CRect(0, 0, 50, 50));
    probe->SendMessageW(2, 0, 0);
    // Asserted rather than expected, because the next line indexes the vector. The recorded pair
    // is control id first, then notification code.
    ASSERT_EQ(dialog.notifications.size(), 1u);
    EXPECT_EQ(dialog.notifications[0], std::make_pair(12u, 2u));
    dialog.DestroyWindow();
}

TEST(DialogTest, BalloonPointUnderAControl)
{
    TestDialog dialog;
    ASSERT_NE(dialog.Open(300, 200, 100, 50), nullptr);
    Probe* probe = dialog.AddProbe(1, CRect(10, 20, 70, 40));
    // The balloon point is in screen coordinates, so the client origin is added to each expected
    // value.
    POINT origin = {0, 0};
    ::ClientToScreen(dialog.GetSafeHwnd(), &origin);
    struct Case {
        UINT type;
        // The type picks the spot on the control's bottom edge: 0 the left end (10), 1 the middle
        // ((10 + 70) / 2 = 40), 2 the right end (70). An unknown type such as 9 falls back to the
        // left end.
        int x;
    } cases[] = {{0, 10}, {1, 40}, {2, 70}, {9, 10}};
    for (const Case& c : cases) {
        POINT pt = dialog.GetAirBladderPoint(probe, c.type);
        EXPECT_EQ(pt.x, origin.x + c.x) << c.type;
        EXPECT_EQ(pt.y, origin.y + 40) << c.type;
    }
    // Without a control the result is plain (0, 0), with no client origin added.
    POINT none = dialog.GetAirBladderPoint(nullptr, 0);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    dialog.DestroyWindow();
}

namespace {
// Records the rectangles given to InitUI and UISize.
class LayoutDialog : public TestDialog {
public:
    void InitUI(CRect client) override
    {
        TestDialog::InitUI(client);
        initRect = client;
    }
    // Does not call the base class; each call adds one entry, so an empty vector proves that no
    // layout took place.
    void UISize(CRect client) override { sizes.push_back(client); }
    CRect initRect;
    std::vector<CRect> sizes;
};
} // namespace

TEST(DialogTest, InitUIAndUISizeGetTheClientArea)
{
    LayoutDialog dialog;
    HWND hwnd = dialog.Open(240, 160);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(dialog.initRect, CRect(0, 0, 240, 160));
    // Drops whatever creation recorded, so that the checks below see only the resize.
    dialog.sizes.clear();
    ::SetWindowPos(hwnd, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_FALSE(dialog.sizes.empty());
    // Only the last entry counts, since one resize may report more than one size.
    EXPECT_EQ(dialog.sizes.back(), CRect(0, 0, 300, 200));
    RECT dirty = {};
    // The whole client area must be waiting for paint, not just the strip that the growth from 240
    // x 160 exposed.
    EXPECT_TRUE(::GetUpdateRect(hwnd, &dirty, FALSE));
    EXPECT_EQ(CRect(dirty), CRect(0, 0, 300, 200));
    // A client area of one pixel or less is not laid out.
    dialog.sizes.clear();
    ::SetWindowPos(hwnd, nullptr, 0, 0, 1, 1, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(dialog.sizes.empty());
    dialog.DestroyWindow();
}

TEST(DialogTest, TranslucencyByConstantAlphaOrColourKey)
{
    // In this table alpha 255 means opaque and key 0x00FFFFFF means no key. Any other alpha
    // selects LWA_ALPHA and the key is then ignored. Alpha 300 still counts as translucent,
    // because it is not 255, but is limited to 255. A nonzero perPixel leaves the layered style
    // alone.
    struct Case {
        const char* name;
        int alpha;
        COLORREF key;
        int perPixel;
        bool layered;
        DWORD flags;
        BYTE expectAlpha;
        COLORREF expectKey;
    } cases[] = {
        {"opaque, no key", 255, 0x00FFFFFF, 0, false, 0, 0, 0},
        {"constant alpha", 128, 0x00FFFFFF, 0, true, LWA_ALPHA, 128, 0},
        {"alpha wins over key", 64, 0x00FF00FF, 0, true, LWA_ALPHA, 64, 0},
        {"colour key", 255, 0x00FF00FF, 0, true, LWA_COLORKEY, 255, 0x00FF00FF},
        {"alpha out of range", 300, 0x00FFFFFF, 0, true, LWA_ALPHA, 255, 0},
        {"per-pixel layering untouched", 128, 0x00FFFFFF, 1, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TestDialog dialog;
        HWND hwnd = dialog.Open(120, 90);
        ASSERT_NE(hwnd, nullptr) << c.name;
        // All three settings must be in place before the resize that applies them. The width
        // really changes, 120 to 130, because setting the same size again would bring no size
        // message.
        dialog.SetWindowAlpha(c.alpha);
        dialog.SetTransparentKey(c.key);
        dialog.SetLayeredWindow(c.perPixel);
        // Applied at every size change.
        ::SetWindowPos(hwnd, nullptr, 0, 0, 130, 90, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        const bool layered = (dialog.GetExStyle() & WS_EX_LAYERED) != 0;
        EXPECT_EQ(layered, c.layered) << c.name;
        if (c.layered) {
            BYTE alpha = 0;
            COLORREF key = 0;
            DWORD flags = 0;
            // Asked only for layered cases, as a window without the style has no such attributes
            // to return.
            ASSERT_TRUE(::GetLayeredWindowAttributes(hwnd, &key, &alpha, &flags)) << c.name;
            EXPECT_EQ(flags, c.flags) << c.name;
            // Only the attributes the flags name are kept.
            if (flags & LWA_ALPHA)
                EXPECT_EQ(alpha, c.expectAlpha) << c.name;
            if (flags & LWA_COLORKEY)
                EXPECT_EQ(key, c.expectKey) << c.name;
        }
        dialog.DestroyWindow();
    }
}
