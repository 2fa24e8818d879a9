#include "SarvUI/popups/MShadow.h"

namespace SarvUI {

namespace {
bool InOffsetRange(int v) { return v >= -35 && v <= 35; }
} // namespace

MShadow::MShadow()
    : m_hWnd(nullptr), m_nSize(0), m_nSharpness(5), m_nDarkness(150), m_nxOffset(5), m_nyOffset(5), m_Color(0),
      m_bShow(0), m_bDisabled(0), m_bUseImage(0), m_uImageID(0), m_rcCorner{0, 0, 0, 0}
{
}

MShadow::~MShadow()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);
}

int MShadow::SetSize(int size)
{
    if (!InOffsetRange(size))
        return 0;
    m_nSize = size;
    return 1;
}

int MShadow::SetSharpness(unsigned sharpness)
{
    if (sharpness > 35)
        return 0;
    m_nSharpness = sharpness;
    return 1;
}

int MShadow::SetDarkness(unsigned darkness)
{
    if (darkness > 255)
        return 0;
    m_nDarkness = darkness;
    return 1;
}

int MShadow::SetPosition(int x, int y)
{
    if (!InOffsetRange(x) || !InOffsetRange(y))
        return 0;
    m_nxOffset = x;
    m_nyOffset = y;
    return 1;
}

int MShadow::SetColor(unsigned long color)
{
    m_Color = color;
    return 1;
}

int MShadow::SetImage(const wchar_t* file)
{
    if (!file)
        return 0;
    m_bUseImage = 1;
    m_strImageFile = file;
    return 1;
}

int MShadow::SetImage(unsigned resourceId)
{
    m_bUseImage = 1;
    m_uImageID = resourceId;
    return 0;
}

int MShadow::SetShadowCorner(RECT corner)
{
    if (corner.left < 0 || corner.top < 0 || corner.right < 0 || corner.bottom < 0)
        return 0;
    m_rcCorner = corner;
    return 1;
}

} // namespace SarvUI
