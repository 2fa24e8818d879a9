#include "ButtonPaint.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/runtime/Manager.h"

namespace SarvUI {
namespace ButtonPaint {

namespace {
const int kPushLooks = 4;
const int kPressedLook = 2;
const int kDisabledLook = 3;
} // namespace

void PaintCells(MControl& control, HDC& dc, int cells, int shown, const RenderLooks& render)
{
    CRect rc = control.GetRect();
    int width = rc.Width();
    int height = rc.Height();
    if (width <= 0 || height <= 0 || cells <= 0)
        return;
    if (!control.GetUpdate()) {
        // Every cell starts from the background beneath the control.
        control.UpdateMemDC(dc, width * cells, height);
        HDC cache = control.GetMemDC();
        if (!cache)
            return;
        for (int i = 0; i < cells; ++i)
            MRender::BitBlt(cache, i * width, 0, width, height, dc, rc.left, rc.top);
        ::SetBkMode(cache, TRANSPARENT);
        Gdiplus::Graphics graphics(cache);
        render(graphics, width, height);
    }
    HDC cache = control.GetMemDC();
    if (!cache)
        return;
    int cell = shown < 0 || shown >= cells ? 0 : shown;
    MRender::BitBlt(dc, rc.left, rc.top, width, height, cache, cell * width, 0);
}

ControlFont::ControlFont(MControlFont& control)
{
    Gdiplus::FontFamily* family = control.GetFontFamily(control.GetTextFont());
    if (!family)
        return;
    m_font.reset(new Gdiplus::Font(family, static_cast<Gdiplus::REAL>(control.GetFontWidth()),
                                   control.GetFontStyle(), Gdiplus::UnitPixel));
    if (m_font->GetLastStatus() != Gdiplus::Ok)
        m_font.reset();
}

std::unique_ptr<Gdiplus::StringFormat> MakeFormat(Gdiplus::StringAlignment align, Gdiplus::StringAlignment line)
{
    std::unique_ptr<Gdiplus::StringFormat> format(new Gdiplus::StringFormat(0, LANG_NEUTRAL));
    format->SetAlignment(align);
    format->SetLineAlignment(line);
    format->SetFormatFlags(kCaptionFlags);
    return format;
}

Gdiplus::Image* LoadSkinStrip(const wchar_t* file, int count, int& cellWidth, int& height)
{
    if (!file || !*file || count < 1)
        return nullptr;
    Gdiplus::Image* image = MRender::LoadImageFromFile(Manager::GetSkinPath(file));
    if (!image)
        return nullptr;
    cellWidth = static_cast<int>(image->GetWidth()) / count;
    height = static_cast<int>(image->GetHeight());
    return image;
}

void DrawNatural(Gdiplus::Graphics& graphics, Gdiplus::Image* image, int x, int y, int sx, int sw, int sh)
{
    if (!image || sw <= 0 || sh <= 0)
        return;
    graphics.DrawImage(image, Gdiplus::Rect(x, y, sw, sh), sx, 0, sw, sh, Gdiplus::UnitPixel);
}

void DrawTextBox(Gdiplus::Graphics& graphics, const CString& text, const Gdiplus::Font& font,
              const Gdiplus::RectF& box, const Gdiplus::StringFormat& format, Gdiplus::Color color)
{
    Gdiplus::SolidBrush brush(color);
    graphics.DrawString(text.GetString(), text.GetLength(), &font, box, &format, &brush);
}

void DrawPushCaptions(Gdiplus::Graphics& graphics, MControlFont& control, int width, int height,
                      const CRect& textRect)
{
    CString caption = control.GetTitle();
    if (caption.IsEmpty())
        return;
    ControlFont font(control);
    if (!font.Get())
        return;
    graphics.SetTextRenderingHint(control.GetTextRenderingHint());
    auto format = MakeFormat(Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter);
    bool wholeCell = textRect.IsRectEmpty();
    for (int i = 0; i < kPushLooks; ++i) {
        int p = i == kPressedLook ? 1 : 0;
        Gdiplus::RectF box = wholeCell
                                 ? Gdiplus::RectF(static_cast<Gdiplus::REAL>(i * width + p),
                                                  static_cast<Gdiplus::REAL>(p), static_cast<Gdiplus::REAL>(width),
                                                  static_cast<Gdiplus::REAL>(height))
                                 : Gdiplus::RectF(static_cast<Gdiplus::REAL>(i * width + textRect.left + p),
                                                  static_cast<Gdiplus::REAL>(textRect.top + p),
                                                  static_cast<Gdiplus::REAL>(textRect.Width()),
                                                  static_cast<Gdiplus::REAL>(textRect.Height()));
        Gdiplus::Color color = i == kDisabledLook ? Gdiplus::Color(kDisabledCaption) : control.GetTextColor();
        DrawTextBox(graphics, caption, *font.Get(), box, *format, color);
    }
}

void DrawGlyphCells(Gdiplus::Graphics& graphics, MControlFont& control, int width, int height)
{
    Gdiplus::Image* image = control.GetImage();
    CSize cell = control.GetImageSize();
    for (int i = 0; i < kCheckLooks; ++i)
        DrawNatural(graphics, image, i * width, (height - cell.cy) / 2, i * cell.cx, cell.cx, cell.cy);
}

Gdiplus::Color CheckCaptionColor(int look, Gdiplus::Color text)
{
    return look == 3 || look == 7 ? Gdiplus::Color(0xFE808080) : text;
}

void AdoptSkin(Gdiplus::Image*& image, int& cellWidth, int& height, int& cellCount, const ImgResInfo& record,
               int count)
{
    cellCount = count < 1 ? 1 : count;
    image = record.image;
    cellWidth = record.cellWidth;
    height = record.height;
}

} // namespace ButtonPaint
} // namespace SarvUI
