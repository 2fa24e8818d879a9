/*
 * Holds the library's process-wide state in static members: the GDI+ token, default font and
 * colour values, and the map of windows. InitGdiplus has to run before GDI+ is used and
 * UnInitGdiplus after its last use; both empty the window map. MessageLoop offers each fetched
 * message to PreTranslateMessage before dispatching it.
 */
#include "SarvUI/runtime/Manager.h"
#include <objbase.h>
#include <ole2.h>
#include <shlwapi.h>
#include <gdiplus.h>

namespace SarvUI {

HINSTANCE Manager::m_hInstance = nullptr;
ULONG_PTR Manager::m_gdiplusToken = 0;
Gdiplus::GdiplusStartupInput Manager::m_gdiplusStartupInput;
CString Manager::m_fontname = L"Arial";
int Manager::m_fontwidth = 14;
CString Manager::m_dev_name = L"Device Driver";
DWORD Manager::m_select_color = 0xFFFF0000;
unsigned int Manager::m_uControlID = 0;
std::map<MWindow*, int> Manager::m_mapWnds;

HINSTANCE Manager::GetLibraryInstance()
{
    // Finds the module that contains this function's own address, so code linked into a DLL gets
    // the DLL and not the executable. The reference count is left alone, so callers have nothing
    // to free.
    HMODULE module = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(&Manager::GetLibraryInstance), &module);
    return module;
}

void Manager::InitGdiplus()
{
    Gdiplus::GdiplusStartup(&m_gdiplusToken, &m_gdiplusStartupInput, nullptr);
    ::CoInitialize(nullptr);
    ::OleInitialize(nullptr);
    m_mapWnds.clear();
}

void Manager::UnInitGdiplus()
{
    if (m_gdiplusToken)
        Gdiplus::GdiplusShutdown(m_gdiplusToken);
    m_gdiplusToken = 0;
    ::CoUninitialize();
    ::OleUninitialize();
    m_mapWnds.clear();
}

void Manager::SetFont(CString name, int size)
{
    m_fontname = name;
    m_fontwidth = size;
}

CString Manager::GetExeFolder()
{
    wchar_t path[MAX_PATH] = {};
    DWORD n = ::GetModuleFileNameW(::GetModuleHandleW(nullptr), path, MAX_PATH);
    // A length of MAX_PATH means the path was cut short, which counts as failure too.
    if (n == 0 || n >= MAX_PATH)
        return CString();
    ::PathRemoveFileSpecW(path);
    ::PathAddBackslashW(path);
    return CString(path);
}

CString Manager::GetSkinPath(const wchar_t* file)
{
    // No separator is added after the theme, so the theme or the file must bring it.
    return GetExeFolder() + L"skins\\" + GetTheme() + CString(file);
}

void Manager::AddWnd(MWindow* window) { m_mapWnds[window] = 0; }

void Manager::DeleteWnd(MWindow* window) { m_mapWnds.erase(window); }

void Manager::MessageLoop()
{
    MSG msg;
    for (;;) {
        BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1) // quit, or an error that would repeat forever
            break;
        // A nonzero answer drops the message: it is neither translated nor dispatched.
        if (PreTranslateMessage(&msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

int Manager::PreTranslateMessage(MSG*)
{
    return ::GetAsyncKeyState(VK_MENU) && ::GetAsyncKeyState(VK_F4) ? 1 : 0;
}

} // namespace SarvUI
