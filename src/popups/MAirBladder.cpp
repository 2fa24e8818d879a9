#include "SarvUI/popups/MAirBladder.h"

namespace SarvUI {

MAirBladder::MAirBladder()
    : m_hWnd(nullptr), m_ptAnchor{0, 0}, m_nType(AIRBLADDER_CENTER), m_nMode(AIRBLADDER_MODE_BELOW)
{
}

MAirBladder::~MAirBladder()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);
}

int MAirBladder::SetAirBladderMsg(const wchar_t* text, POINT anchor, AIRBLADDER_TYPE type, AIRBLADDER_MODE mode)
{
    if (!text)
        return 0;
    m_strText = text;
    m_ptAnchor = anchor;
    m_nType = type;
    m_nMode = mode;
    return 1;
}

int MAirBladder::ShowWindow(int cmd)
{
    return m_hWnd && ::IsWindow(m_hWnd) ? ::ShowWindow(m_hWnd, cmd) : 0;
}

} // namespace SarvUI
