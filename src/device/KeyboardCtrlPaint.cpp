// Painting of the keyboard map: a static layer in the render cache (the
// background with the keyboard picture, or the labelled key caps), and the
// key outlines drawn over it for the keys that meet the paint rectangle, so
// that a lighting frame or a hover redraws outlines, not the picture.
#include "SarvUI/device/KeyboardCtrl.h"
#include <algorithm>
#include "SarvUI/render/MRender.h"

namespace SarvUI {

namespace {
const float kOutlineRadius = 12.0f;
const float kOutlinePen = 2.0f;
const Gdiplus::ARGB kCapFill = 0xFF000000;
const Gdiplus::ARGB kBandColor = 0xFF4CFF29;

Gdiplus::Color Opaque(COLORREF color)
{
    return Gdiplus::Color(0xFF, GetRValue(color), GetGValue(color), GetBValue(color));
}

void AddRoundRect(Gdiplus::GraphicsPath& path, float x, float y, float w, float h, float r)
{
    r = std::min({r, w / 2, h / 2});
    if (r <= 0.5f) {
        path.AddRectangle(Gdiplus::RectF(x, y, w, h));
        return;
    }
    const float d = 2 * r;
    path.AddArc(x, y, d, d, 180, 90);
    path.AddArc(x + w - d, y, d, d, 270, 90);
    path.AddArc(x + w - d, y + h - d, d, d, 0, 90);
    path.AddArc(x, y + h - d, d, d, 90, 90);
    path.CloseFigure();
}
} // namespace

void KeyboardCtrl::DrawControl(HDC& dc, CRect paint)
{
    DrawThroughCache(dc, [this](HDC cache, int width, int height) { DrawBase(cache, width, height); });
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
    Gdiplus::Graphics graphics(dc);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    graphics.SetClip(Gdiplus::Rect(visible.left, visible.top, visible.Width(), visible.Height()));
    {
        ScopedLock lock(m_csKeys);
        switch (m_nMode) {
        case MODE_CUSTOM: DrawCustomMode(graphics, visible); break;
        case MODE_LIGHT: DrawLightMode(graphics, visible); break;
        case MODE_USER_LIGHT: DrawUserLightMode(graphics, visible); break;
        default: DrawMusicMode(graphics, visible); break;
        }
    }
    if (m_nMode == MODE_CUSTOM && m_bBand) {
        Gdiplus::Pen pen{Gdiplus::Color(kBandColor), 2.0f};
        pen.SetDashStyle(Gdiplus::DashStyleDot);
        const int l = std::min(m_ptBandStart.x, m_ptBandCorner.x), t = std::min(m_ptBandStart.y, m_ptBandCorner.y);
        graphics.DrawRectangle(&pen, l, t, std::abs(m_ptBandCorner.x - m_ptBandStart.x),
                               std::abs(m_ptBandCorner.y - m_ptBandStart.y));
    }
}

void KeyboardCtrl::Outline(Gdiplus::Graphics& graphics, const CRect& paint, KEY_INFO* key, Gdiplus::Color color)
{
    CRect rc = KeyRectOf(key);
    CRect reach = rc;
    reach.InflateRect(2, 2);
    if (!reach.Intersects(paint))
        return;
    Gdiplus::GraphicsPath path;
    AddRoundRect(path, static_cast<float>(rc.left), static_cast<float>(rc.top), static_cast<float>(rc.Width()),
                 static_cast<float>(rc.Height()), kOutlineRadius);
    Gdiplus::Pen pen(color, kOutlinePen);
    graphics.DrawPath(&pen, &path);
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
        DrawTextAndIcon(graphics, font,
                        key, Gdiplus::RectF(static_cast<Gdiplus::REAL>(rc.left + 1), static_cast<Gdiplus::REAL>(rc.top + 1),
                                            static_cast<Gdiplus::REAL>(rc.Width() - 2),
                                            static_cast<Gdiplus::REAL>(rc.Height() - 2)));
    }
}

void KeyboardCtrl::DrawCustomMode(Gdiplus::Graphics& graphics, const CRect& paint)
{
    for (size_t i = 0; i < m_vecKeys.size(); ++i) {
        KEY_INFO* key = m_vecKeys[i];
        const int index = static_cast<int>(i);
        if (key->checked || index == m_nHover || index == m_nSelected)
            Outline(graphics, paint, key, Gdiplus::Color(0xFFFFFFFF));
    }
}

void KeyboardCtrl::DrawLightMode(Gdiplus::Graphics& graphics, const CRect& paint)
{
    // The frame's bytes as they were laid out for the key count at the time
    // the data was set; a key beyond them shows full brightness.
    const size_t frameKeys = m_nFrameCount > 0 ? m_vecLight.size() / static_cast<size_t>(m_nFrameCount) : 0;
    for (size_t i = 0; i < m_vecKeys.size(); ++i) {
        BYTE b = 255;
        const size_t at = frameKeys * static_cast<size_t>(m_nCurFrame) + i;
        if (m_nFrameCount > 0 && i < frameKeys && at < m_vecLight.size())
            b = m_vecLight[at];
        Outline(graphics, paint, m_vecKeys[i], Gdiplus::Color(b, 0x00, 0xFF, 0xFF));
    }
}

void KeyboardCtrl::DrawUserLightMode(Gdiplus::Graphics& graphics, const CRect& paint)
{
    for (KEY_INFO* key : m_vecKeys)
        Outline(graphics, paint, key, Opaque(key->color));
}

void KeyboardCtrl::DrawMusicMode(Gdiplus::Graphics& graphics, const CRect& paint) { DrawUserLightMode(graphics, paint); }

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
