/*
 * Shares one dialog among the device tests: the first call of Window() writes the skin pictures
 * and opens it, and the global test environment destroys it after the last test. The other helpers
 * create controls in that dialog, remove them, collect its notifications and count the library's
 * windows on the thread. Controls and notifications that a test leaves behind are still there for
 * the next one.
 */
#include "DeviceFixture.h"
#include <cwchar>
#include <initializer_list>
#include <memory>
#include <gtest/gtest.h>

namespace devicetest {

namespace {
std::unique_ptr<sarvtest::TestDialog> window;

// Destroys the dialog while the test program is still running, not during static destruction.
// GoogleTest owns the registered object and deletes it.
class WindowEnvironment : public ::testing::Environment {
public:
    void TearDown() override { window.reset(); }
};
::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new WindowEnvironment);

// Windows of the classes the library makes. The platform may add windows
// of its own to a thread on first use (input method, OLE), which are no leak.
bool IsLibraryWindow(HWND hwnd)
{
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    for (const wchar_t* ours : {L"SarvClient", L"ShadowWnd", L"tooltips_class32", L"OnduEditWindow"})
        if (wcscmp(name, ours) == 0)
            return true;
    return false;
}

BOOL CALLBACK CountChild(HWND hwnd, LPARAM count)
{
    if (IsLibraryWindow(hwnd))
        ++*reinterpret_cast<int*>(count);
    return TRUE;
}

// EnumChildWindows also visits nested children, so CountChild needs no recursion. Returning TRUE
// keeps the enumeration going.
BOOL CALLBACK CountTop(HWND hwnd, LPARAM count)
{
    if (IsLibraryWindow(hwnd))
        ++*reinterpret_cast<int*>(count);
    ::EnumChildWindows(hwnd, CountChild, count);
    return TRUE;
}
} // namespace

sarvtest::TestDialog& Window()
{
    if (!window) {
        sarvtest::WriteSkin(L"kb_picture.png", {kPictureColor}, 600, 200);
        sarvtest::WriteSkin(L"img_tip_bk.png", {kTipSkin}, 12, 12);
        sarvtest::WriteSkin(L"kf_caps.png", {kCapCells[0], kCapCells[1], kCapCells[2]}, 20, 20);
        window.reset(new sarvtest::TestDialog);
        window->Open(1000, 400, 100, 580);
        window->Host().SetKeepFrame(1);
    }
    return *window;
}

// Swapping with an empty vector leaves the dialog's list empty, so a second call returns only what
// arrived in between.
std::vector<std::pair<UINT, UINT>> TakeNotifications()
{
    std::vector<std::pair<UINT, UINT>> taken;
    taken.swap(Window().notifications);
    return taken;
}

// Keys are numbered in list order: the first is K0 with 100, the second K1 with 101. A
// pictureWidth of 0 skips the size call, and pictureHeight is then ignored.
KeyboardCtrl* MakeMap(CRect rect, std::initializer_list<CRect> keys, int pictureWidth, int pictureHeight)
{
    auto* map = static_cast<KeyboardCtrl*>(Window().CreateControl(L"KeyboardCtrl", 40, rect, nullptr, 1, 1));
    if (!map)
        return nullptr;
    map->SetKeyboardImage(CString(L"kb_picture.png"));
    if (pictureWidth)
        map->SetWidthAndHeight(pictureWidth, pictureHeight);
    int i = 0;
    for (const CRect& key : keys) {
        wchar_t name[8];
        swprintf(name, 8, L"K%d", i);
        map->AddKeyItem(name, name, 100 + i, key, CString());
        ++i;
    }
    // Drops whatever the setup reported, so a test sees only what its own actions cause.
    TakeNotifications();
    return map;
}

MPanel* MakePanel(UINT id, CRect rect)
{
    // Registration runs once, on the first call; if it fails, that result is kept and every later
    // call returns null.
    static const bool registered = RegisterControlClass(
        L"DeviceTest.Panel", [](MObject* parent, UINT pid, CRect prect, const wchar_t*, int visible, int) -> MControl* {
            return new MPanel(parent, pid, prect, visible);
        }) != 0;
    if (!registered)
        return nullptr;
    return static_cast<MPanel*>(Window().CreateControl(L"DeviceTest.Panel", id, rect, nullptr, 1, 1));
}

void Remove(MControl* control)
{
    Window().Host().RemoveControl(control);
    sarvtest::Pump();
}

int ThreadWindows()
{
    int count = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), CountTop, reinterpret_cast<LPARAM>(&count));
    return count;
}

} // namespace devicetest
