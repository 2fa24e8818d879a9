#include "SarvUI/popups/MShadow.h"

namespace SarvUI {

MShadow::MShadow()
    : m_hWnd(nullptr), m_nSize(0), m_nSharpness(5), m_nDarkness(200), m_nxOffset(0), m_nyOffset(0), m_Color(0)
{
}

MShadow::~MShadow()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);
}

} // namespace SarvUI
