// Painting of the keyboard map: a static layer in the render cache (the
// background with the keyboard picture, or the labelled key caps), and the
// key outlines blended over it for the keys that meet the paint rectangle,
// so that a lighting frame or a hover redraws outlines, not the picture.
#include "SarvUI/device/KeyboardCtrl.h"
#include <algorithm>
#include <cstdlib>
#include "KeyOutlineCache.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {

namespace {
const Gdiplus::ARGB kCapFill = 0xFF000000;
const Gdiplus::ARGB kBandColor = 0xFF4CFF29;
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kCyan = RGB(0, 255, 255);
} // namespace

void KeyboardCtrl::DrawControl(HDC& dc, CRect paint)
{
    const int width = m_rcControl.Width(), height = m_rcControl.Height();
    if (width <= 0 || height <= 0)
        return;
    if (RefillCache(dc, width, height))
        DrawBase(m_hMemDC, width, height);
    // Only the part being painted is copied: a frame or a hover repaints
    // the keys it changed.
    const CRect part = paint.Intersect(m_rcControl);
    if (m_hMemDC && !part.IsRectEmpty())
        ::BitBlt(dc, part.left, part.top, part.Width(), part.Height(), m_hMemDC, part.left - m_rcControl.left,
                 part.top - m_rcControl.top, SRCCOPY);
    DrawOutlines(dc, paint);
}

void KeyboardCtrl::DrawBase(HDC cache, int, int)
{
    Gdiplus::Graphics graphics(cache);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    if (m_nMode == MODE_NONE) {
        // The host's font lock first, then the key lock: never nested.
        Gdiplus::FontFamily* family = GetFontFamily(m_strFont.GetString());
        ScopedLock lock(m_csKeys);
        DrawNoneMode(graphics, family);
        return;
    }
    if (m_nMode < MODE_CUSTOM || m_nMode > MODE_MUSIC || !m_pKeyboardImage)
        return;
    graphics.DrawImage(m_pKeyboardImage, Gdiplus::Rect(m_nXOffset, m_nYOffset, m_nImageWidth, m_nImageHeight), 0,
                       0, m_nImageWidth, m_nImageHeight, Gdiplus::UnitPixel);
}

void KeyboardCtrl::DrawOutlines(HDC dc, const CRect& paint)
{
    if (m_nMode < MODE_CUSTOM || m_nMode > MODE_MUSIC || !m_pKeyboardImage)
        return;
    const CRect visible = paint.Intersect(m_rcControl);
    if (visible.IsRectEmpty())
        return;
    {
        ScopedLock lock(m_csKeys);
        switch (m_nMode) {
        case MODE_CUSTOM: DrawCustomMode(dc, visible); break;
        case MODE_LIGHT: DrawLightMode(dc, visible); break;
        case MODE_USER_LIGHT: DrawUserLightMode(dc, visible); break;
        default: DrawMusicMode(dc, visible); break;
        }
    }
    if (m_nMode == MODE_CUSTOM && m_bBand) {
        Gdiplus::Graphics graphics(dc);
        graphics.SetClip(Gdiplus::Rect(visible.left, visible.top, visible.Width(), visible.Height()));
        Gdiplus::Pen pen{Gdiplus::Color(kBandColor), 2.0f};
        pen.SetDashStyle(Gdiplus::DashStyleDot);
        const int l = std::min(m_ptBandStart.x, m_ptBandCorner.x), t = std::min(m_ptBandStart.y, m_ptBandCorner.y);
        graphics.DrawRectangle(&pen, l, t, std::abs(m_ptBandCorner.x - m_ptBandStart.x),
                               std::abs(m_ptBandCorner.y - m_ptBandStart.y));
    }
}

void KeyboardCtrl::Outline(HDC dc, const CRect& paint, KEY_INFO* key, COLORREF rgb, BYTE alpha)
{
    CRect rc = KeyRectOf(key);
    CRect reach = rc;
    reach.InflateRect(KeyOutlineCache::kMargin, KeyOutlineCache::kMargin);
    // The outline is drawn only where it shows, and never outside the map.
    const CRect clip = paint.Intersect(m_rcControl);
    if (reach.Intersects(clip))
        m_pOutlines->Draw(dc, rc, rgb, alpha, clip);
}

void KeyboardCtrl::DrawNoneMode(Gdiplus::Graphics& graphics, Gdiplus::FontFamily* family)
{
    Gdiplus::SolidBrush cap{Gdiplus::Color(kCapFill)};
    const float size = static_cast<float>(10.0 * m_dScale);
    for (KEY_INFO* key : m_vecKeys) {
        CRect rc = key->rect;
        rc.OffsetRect(m_nXOffset, m_nYOffset); // relative to the control: the cache's corner
        graphics.FillRectangle(&cap, rc.left + 1, rc.top + 1, rc.Width() - 2, rc.Height() - 2);
        if (!family || size <= 0)
            continue;
        Gdiplus::Font font(family, size, m_nFontStyle, Gdiplus::UnitPixel);
        DrawTextAndIcon(graphics, font, key,
                        Gdiplus::RectF(static_cast<Gdiplus::REAL>(rc.left + 1), static_cast<Gdiplus::REAL>(rc.top + 1),
                                       static_cast<Gdiplus::REAL>(rc.Width() - 2),
                                       static_cast<Gdiplus::REAL>(rc.Height() - 2)));
    }
}

void KeyboardCtrl::DrawCustomMode(HDC dc, const CRect& paint)
{
    for (size_t i = 0; i < m_vecKeys.size(); ++i) {
        KEY_INFO* key = m_vecKeys[i];
        const int index = static_cast<int>(i);
        if (key->checked || index == m_nHover || index == m_nSelected)
            Outline(dc, paint, key, kWhite, 0xFF);
    }
}

void KeyboardCtrl::DrawLightMode(HDC dc, const CRect& paint)
{
    // The frame's bytes as they were laid out for the key count at the time
    // the data was set; a key beyond them shows full brightness.
    const size_t frameKeys = m_nFrameCount > 0 ? m_vecLight.size() / static_cast<size_t>(m_nFrameCount) : 0;
    for (size_t i = 0; i < m_vecKeys.size(); ++i) {
        BYTE b = 255;
        const size_t at = frameKeys * static_cast<size_t>(m_nCurFrame) + i;
        if (m_nFrameCount > 0 && i < frameKeys && at < m_vecLight.size())
            b = m_vecLight[at];
        Outline(dc, paint, m_vecKeys[i], kCyan, b);
    }
}

void KeyboardCtrl::DrawUserLightMode(HDC dc, const CRect& paint)
{
    for (KEY_INFO* key : m_vecKeys)
        Outline(dc, paint, key, key->color & 0xFFFFFF, 0xFF);
}

void KeyboardCtrl::DrawMusicMode(HDC dc, const CRect& paint) { DrawUserLightMode(dc, paint); }

void KeyboardCtrl::DrawTextAndIcon(Gdiplus::Graphics& graphics, Gdiplus::Font& font, KEY_INFO* key,
                                   const Gdiplus::RectF& rect)
{
    auto label = [&](const Gdiplus::RectF& box) {
        Gdiplus::RectF shadow = box;
        shadow.Offset(1, 1);
        graphics.DrawString(key->name.GetString(), -1, &font, shadow, m_pFormat, m_pShadowBrush);
        graphics.DrawString(key->name.GetString(), -1, &font, box, m_pFormat, m_pLabelBrush);
    };
    if (key->icon && !key->name.IsEmpty()) {
        label(Gdiplus::RectF(rect.X, rect.Y, rect.Width, rect.Height - 20));
        graphics.DrawImage(key->icon, rect.X + (rect.Width - key->iconWidth) / 2, rect.GetBottom() - 20,
                           static_cast<Gdiplus::REAL>(key->iconWidth), static_cast<Gdiplus::REAL>(key->iconHeight));
    } else if (key->icon) {
        graphics.DrawImage(key->icon, rect.X + (rect.Width - key->iconWidth) / 2,
                           rect.Y + (rect.Height - key->iconHeight) / 2, static_cast<Gdiplus::REAL>(key->iconWidth),
                           static_cast<Gdiplus::REAL>(key->iconHeight));
    } else {
        label(rect);
    }
}

} // namespace SarvUI
