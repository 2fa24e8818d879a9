// Resources the host keeps for its window: background image, fonts.
#include "SarvUI/host/PaintManager.h"
#include <gdiplus.h>

namespace SarvUI {

void PaintManager::InitFonts() {}

void PaintManager::ReleaseBackImage()
{
    delete m_pBackImage;
    m_pBackImage = nullptr;
    m_szBackImage.cx = m_szBackImage.cy = 0;
}

void PaintManager::ReleaseResources() {}

void PaintManager::DrawBackImage(Gdiplus::Graphics& graphics, CRect)
{
    if (m_pBackImage)
        graphics.DrawImage(m_pBackImage, 0, 0, m_szBackImage.cx, m_szBackImage.cy);
}

} // namespace SarvUI
