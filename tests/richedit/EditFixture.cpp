/*
 * Opens a real window for each test and turns typed text and keys into window messages, sent
 * synchronously so that their effects can be checked as soon as a helper returns.
 */
#include "EditFixture.h"

namespace sarvtest {

void EditTest::SetUp()
{
    hwnd = dlg.Open(400, 300);
    ASSERT_NE(hwnd, nullptr);
    host().SetKeepFrame(1);
    ::SetForegroundWindow(hwnd);
    ::SetFocus(hwnd);
}

void EditTest::TearDown()
{
    // A test may already have closed the window, so the handle is checked before it is destroyed.
    if (hwnd && ::IsWindow(hwnd))
        ::DestroyWindow(hwnd);
}

void EditTest::Focus(MControl* field)
{
    const CRect rc = field->GetRect();
    Click(hwnd, rc.left + 8, rc.top + 8);
}

void EditTest::Type(const std::wstring& text)
{
    for (wchar_t ch : text)
        ::SendMessageW(hwnd, WM_CHAR, ch, 1);
}

void EditTest::Key(UINT vk)
{
    ::SendMessageW(hwnd, WM_KEYDOWN, vk, 1);
    ::SendMessageW(hwnd, WM_KEYUP, vk, 0xC0000001);
}

void EditTest::CtrlKey(UINT vk)
{
    KeyState ctrl({VK_CONTROL});
    Key(vk);
}

void EditTest::Paint()
{
    ::InvalidateRect(hwnd, nullptr, FALSE);
    ::UpdateWindow(hwnd);
}

std::string Narrow(const CString& text)
{
    std::string out;
    // Keeps only the low byte of each character, so it suits plain ASCII texts.
    for (int i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text.GetAt(i));
    return out;
}

} // namespace sarvtest
