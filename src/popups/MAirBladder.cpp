#include "SarvUI/popups/MAirBladder.h"

namespace SarvUI {

MAirBladder::MAirBladder() : m_hWnd(nullptr) {}

MAirBladder::~MAirBladder()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);
}

} // namespace SarvUI
