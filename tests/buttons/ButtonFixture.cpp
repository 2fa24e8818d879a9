/*
 * Records what controls report to their dialog, and gives button tests a window and generated
 * skins. LogDialog puts notifications and repaint requests into one log in order of arrival, runs
 * the test's hook and then passes the call on to TestDialog. SetUp must have opened the window
 * before anything is painted. SkinFrom notes the files it saved, and TearDown removes them after
 * the window is gone.
 */
#include "ButtonFixture.h"
#include <sstream>

namespace buttontest {

std::string Describe(const std::vector<Entry>& log)
{
    std::ostringstream out;
    for (const Entry& e : log) {
        // Only notifications print their lParam, as in "code 2(1) update 1 "; equality ignores it
        // for repaint requests as well.
        if (e.kind == Entry::Code)
            out << "code " << e.value << "(" << e.lParam << ") ";
        else
            out << "update " << e.value << " ";
    }
    return out.str();
}

long LogDialog::OnMessage(UINT id, UINT code, UINT wParam, long lParam)
{
    // Logged before the hook runs, so a repaint that the hook causes, for example by disabling the
    // button, stands after the code that led to it.
    log.push_back(Code(id, code, lParam));
    if (onCode)
        onCode(*this, id, code);
    return TestDialog::OnMessage(id, code, wParam, lParam);
}

long LogDialog::OnControlUpdate(CRect rect, int update, MControl* control)
{
    // A request without a control is logged under id 0.
    log.push_back(Update(control ? control->GetControlID() : 0, update));
    if (onUpdate)
        onUpdate(*this, control);
    return TestDialog::OnControlUpdate(rect, update, control);
}

std::vector<Entry> LogDialog::For(UINT id) const
{
    std::vector<Entry> out;
    for (const Entry& e : log)
        if (e.id == id)
            out.push_back(e);
    return out;
}

std::vector<UINT> LogDialog::CodesOf(UINT id) const
{
    std::vector<UINT> out;
    for (const Entry& e : log)
        if (e.id == id && e.kind == Entry::Code)
            out.push_back(e.value);
    return out;
}

void ButtonTest::SetUp()
{
    // The two status buttons are made by the container factory; the window
    // host makes them here through the host program's registry.
    RegisterControlClass(L"Test.UpgradeButton", [](MObject* p, UINT id, CRect r, const wchar_t* t, int a, int b)
                                                     -> MControl* { return new UpgradeButton(p, id, r, t, a, b); });
    RegisterControlClass(L"Test.DownloadButton", [](MObject* p, UINT id, CRect r, const wchar_t* t, int a, int b)
                                                      -> MControl* { return new DownloadButton(p, id, r, t, a, b); });
    hwnd = dlg.Open(400, 300);
    ASSERT_NE(hwnd, nullptr);
    host().SetKeepFrame(1);
    host().SetBackColor(kBackground, kBackground);
}

void ButtonTest::TearDown()
{
    // A test may already have destroyed the window itself.
    if (hwnd && ::IsWindow(hwnd))
        ::DestroyWindow(hwnd);
    Pump();
    for (const std::wstring& name : skins)
        RemoveSkin(name.c_str());
}

void ButtonTest::Paint()
{
    ::InvalidateRect(hwnd, nullptr, FALSE);
    ::UpdateWindow(hwnd);
}

void ButtonTest::Skin(const wchar_t* name, const std::vector<DWORD>& colors, int cellWidth, int height)
{
    int cells = static_cast<int>(colors.size());
    // With cells 40 wide, x = 85 gives 85 / 40 = 2, the third colour. The strip is exactly as wide
    // as all cells together, so the index stays in range.
    SkinFrom(name, cellWidth * cells, height, [&](int x, int) { return colors[x / cellWidth]; });
}

void ButtonTest::SkinFrom(const wchar_t* name, int width, int height, const std::function<DWORD(int x, int y)>& colorAt)
{
    // The folder name is joined without a separator, so it has to end in one. Folders that already
    // exist only make CreateDirectoryW fail, which does no harm.
    std::wstring folder = Manager::GetExeFolder().GetString();
    ::CreateDirectoryW((folder + L"skins").c_str(), nullptr);
    ::CreateDirectoryW((folder + L"skins\\theme1").c_str(), nullptr);
    Gdiplus::Bitmap bitmap(width, height, PixelFormat32bppARGB);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.SetPixel(x, y, Gdiplus::Color(colorAt(x, y)));
    CLSID png;
    // A failed assertion returns from this helper only, and the test goes on. The name is noted
    // after a successful save, so TearDown removes only files that were written.
    ASSERT_TRUE(PngEncoder(png));
    ASSERT_EQ(bitmap.Save(SkinPath(name).c_str(), &png, nullptr), Gdiplus::Ok);
    skins.push_back(name);
}

} // namespace buttontest
