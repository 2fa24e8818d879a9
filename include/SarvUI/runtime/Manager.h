#pragma once
#include <map>
#include <windows.h>
#include <gdiplus.h>
#include "../CString.h"
#include "../Export.h"

namespace SarvUI {

class MWindow;

// Process-wide settings and services: GDI+ and OLE start-up, the module
// for resources, the default font, the skin path rule and the message loop.
class SARVUI_API Manager {
public:
    static void SetInstance(HINSTANCE instance) { m_hInstance = instance; }
    static HINSTANCE GetInstance() { return m_hInstance; }
    // The library's own module (embedded scroll skins and font).
    static HINSTANCE GetLibraryInstance();

    static void InitGdiplus();
    static void UnInitGdiplus();

    static void SetFont(CString name, int size);
    static void SetFontName(CString name) { m_fontname = name; }
    static CString GetFontName() { return m_fontname; }
    static int GetFontWidth() { return m_fontwidth; }
    static void SetDeviceName(CString name) { m_dev_name = name; }
    static CString GetDeviceName() { return m_dev_name; }
    static DWORD GetSelectColor() { return m_select_color; }
    static CString GetTheme() { return CString(L"theme1\\"); }

    // Folder of the running executable, with a trailing backslash.
    static CString GetExeFolder();
    // Executable folder + "skins\" + theme + file.
    static CString GetSkinPath(const wchar_t* file);

    static void AddWnd(MWindow* window);
    static void DeleteWnd(MWindow* window);
    static int GetWndCount() { return static_cast<int>(m_mapWnds.size()); }

    static void MessageLoop();
    static int PreTranslateMessage(MSG* msg);

    static HINSTANCE m_hInstance;
    static ULONG_PTR m_gdiplusToken;
    // Version 1, no debug callback, background thread and codecs not suppressed.
    static Gdiplus::GdiplusStartupInput m_gdiplusStartupInput;
    static CString m_fontname;
    static int m_fontwidth;
    static CString m_dev_name;
    static DWORD m_select_color; // ARGB
    static unsigned int m_uControlID;

private:
    static std::map<MWindow*, int> m_mapWnds;
};

} // namespace SarvUI
