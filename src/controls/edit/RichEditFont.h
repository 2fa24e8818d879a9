#pragma once
// The LOGFONT the rich edit field builds its fonts and formats from.
#include <windows.h>
#include <algorithm>
#include <cwchar>

namespace SarvUI {

// The stock GUI font with the face (cut to the face buffer), a height of
// size pixels, the default character set, and the style flags.
inline LOGFONTW BuildLogFont(const wchar_t* face, int size, int bold, int underline, int italic)
{
    LOGFONTW font = {};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
    std::wcsncpy(font.lfFaceName, face ? face : L"", LF_FACESIZE - 1);
    font.lfFaceName[LF_FACESIZE - 1] = L'\0';
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfHeight = -size;
    if (bold)
        font.lfWeight = std::min<LONG>(font.lfWeight + 700, 1000);
    font.lfUnderline = underline ? TRUE : FALSE;
    font.lfItalic = italic ? TRUE : FALSE;
    return font;
}

} // namespace SarvUI
