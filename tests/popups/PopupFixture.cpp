/*
 * Gives the popup tests one shared owner dialog, skin and GIF files to load, counts of live
 * windows, and helpers for comparing pixels. The dialog is made on the first call of Owner() and
 * held in a file-level pointer until the registered test environment clears it after the tests
 * have run. The window searches use Win32 enumeration callbacks that receive their counter or
 * result list through the LPARAM, so they keep no state between calls. The file and colour helpers
 * do not use the dialog.
 */
#include "PopupFixture.h"
#include <cstdio>
#include <cwchar>
#include <initializer_list>
#include <cstdlib>
#include <memory>
#include <gtest/gtest.h>

namespace popuptest {

namespace {
std::unique_ptr<sarvtest::TestDialog> owner;

// The owner goes before the library's services stop.
class OwnerEnvironment : public ::testing::Environment {
public:
    // Does nothing when no test asked for the owner, since the pointer is then still null.
    void TearDown() override { owner.reset(); }
};
::testing::Environment* const kOwnerEnvironment = ::testing::AddGlobalTestEnvironment(new OwnerEnvironment);
} // namespace

sarvtest::TestDialog& Owner()
{
    if (!owner) {
        // The balloon loads its skin once, when the owner first creates it.
        sarvtest::WriteSkin(L"img_tip_bk.png", {kBalloonSkin}, 12, 12);
        owner.reset(new sarvtest::TestDialog);
        owner->Open(400, 300, 800, 620);
    }
    return *owner;
}

bool WriteSkinBytes(const wchar_t* relative, const std::vector<unsigned char>& bytes)
{
    // The folder loop below searches from index 3, past a prefix such as C:\, so it never tries to
    // create the drive root. For C:\a\b\f.gif it creates C:\a and then C:\a\b. A folder that
    // already exists makes the call fail harmlessly; a real failure shows when the file is opened.
    std::wstring path = sarvtest::SkinPath(relative);
    // Every folder on the way.
    for (size_t at = path.find(L'\\', 3); at != std::wstring::npos; at = path.find(L'\\', at + 1))
        ::CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
    // CREATE_ALWAYS empties an existing file, so a shorter GIF written over a longer one leaves no
    // old bytes at the end.
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    BOOL ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
    return ok && written == bytes.size();
}

std::vector<unsigned char> TinyGif(std::initializer_list<int> frames)
{
    std::vector<unsigned char> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0,
                                      0xFF, 0, 0, 0, 0, 0xFF};
    const unsigned char loop[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0',
                                  3, 1, 0, 0, 0};
    gif.insert(gif.end(), loop, loop + sizeof(loop));
    for (int index : frames) {
        const unsigned char frame[] = {0x21, 0xF9, 4, 0, 10, 0, 0, 0,          // 100 ms per frame
                                       0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0,         // 1 x 1 at 0, 0
                                       2, 2, static_cast<unsigned char>(index ? 0x4C : 0x44), 1, 0};
        gif.insert(gif.end(), frame, frame + sizeof(frame));
    }
    gif.push_back(0x3B);
    return gif;
}

namespace {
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

// EnumThreadWindows does not report child windows, so the descent happens here. It lies outside
// the class check, so library windows inside a foreign top-level window count too.
BOOL CALLBACK CountTop(HWND hwnd, LPARAM count)
{
    if (IsLibraryWindow(hwnd))
        ++*reinterpret_cast<int*>(count);
    ::EnumChildWindows(hwnd, CountChild, count);
    return TRUE;
}

struct ClassQuery {
    const wchar_t* name;
    std::vector<HWND> found;
};

BOOL CALLBACK MatchClass(HWND hwnd, LPARAM param)
{
    auto* query = reinterpret_cast<ClassQuery*>(param);
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    if (std::wstring(name) == query->name)
        query->found.push_back(hwnd);
    return TRUE;
}
} // namespace

int ThreadWindows()
{
    int count = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), CountTop, reinterpret_cast<LPARAM>(&count));
    return count;
}

std::vector<HWND> ThreadWindowsOfClass(const wchar_t* className)
{
    ClassQuery query = {className, {}};
    ::EnumThreadWindows(::GetCurrentThreadId(), MatchClass, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

DWORD Premultiply(DWORD argb)
{
    const DWORD a = argb >> 24;
    // Integer division truncates. 0xF0FFFFFF has a = 240, so each channel becomes 255 * 240 / 255
    // = 240 and the result is 0xF0F0F0F0; opaque colours stay as they are.
    auto channel = [&](int shift) { return (((argb >> shift) & 0xFF) * a / 255) << shift; };
    return (a << 24) | channel(16) | channel(8) | channel(0);
}

bool NearArgb(DWORD a, DWORD b, int tol)
{
    for (int shift = 0; shift <= 24; shift += 8) {
        // The casts make the subtraction signed; as DWORD a negative difference would wrap to a
        // huge value.
        int d = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        if (d > tol)
            return false;
    }
    return true;
}

std::string Hex(DWORD value)
{
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08lX", static_cast<unsigned long>(value));
    return text;
}

} // namespace popuptest
