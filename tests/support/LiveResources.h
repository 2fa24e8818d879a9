#pragma once
// What a test program holds of the platform's resources, for leak checks
// that open and close windows many times. GetGuiResources answers 0 under
// Wine, so GDI objects are counted over the handle table: with a zero high
// word, GetObjectType answers for the object at that index, whatever its
// generation.
#include <windows.h>

namespace sarvtest {

inline int LiveGdiObjects()
{
    int live = 0;
    for (ULONG_PTR index = 1; index < 0x10000; ++index)
        if (::GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0)
            ++live;
    return live;
}

inline BOOL CALLBACK CountThreadWindow(HWND, LPARAM counter)
{
    ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

// Top-level windows of the calling thread.
inline int ThreadWindows()
{
    int count = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), CountThreadWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

} // namespace sarvtest
