/*
 * Paints buttons through an off-screen strip with one cell per look, then copies the cell of the
 * current state to the control's rectangle. PaintCells fills the whole strip at once and serves
 * the check looks. PaintLooksOnDemand draws a cell when it is first shown, serves the push looks
 * and can take a finished look from the host's LookCache. Both record what the strip holds in the
 * control's drawn-looks word, which is how one detects a strip left by the other. The render
 * callbacks draw in strip coordinates, so look i begins at i * width.
 */
#include "ButtonPaint.h"
#include "PushLogic.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/runtime/Manager.h"

namespace SarvUI {
namespace ButtonPaint {

namespace {
// Marks a render cache laid out by PaintCells (all looks drawn at once, maybe
// fewer cells): a later on-demand paint of the same control remakes it.
const unsigned kAllLooksLayout = 0x80000000u;

// The disabled looks of a check or radio button, unchecked and checked.
const int kCheckDisabledLook = 3;
// The checked looks follow the four unchecked ones, so this is 4 + 3.
const int kCheckedDisabledLook = 7;
const Gdiplus::ARGB kCheckDisabledCaption = 0xFE808080;

Gdiplus::Color CheckCaptionColor(int look, Gdiplus::Color text)
{
    return look == kCheckDisabledLook || look == kCheckedDisabledLook ? Gdiplus::Color(kCheckDisabledCaption) : text;
}

std::unique_ptr<Gdiplus::Font> MakeFont(MControlFont& control)
{
    Gdiplus::FontFamily* family = control.GetFontFamily(control.GetTextFont());
    if (!family)
        return nullptr;
    std::unique_ptr<Gdiplus::Font> font(new Gdiplus::Font(family, static_cast<Gdiplus::REAL>(control.GetFontWidth()),
                                                          control.GetFontStyle(), Gdiplus::UnitPixel));
    // A GDI+ constructor reports failure through its status, so a bad font is turned into null
    // here and callers have a single test to make.
    if (font->GetLastStatus() != Gdiplus::Ok)
        font.reset();
    return font;
}

// The font of a caption in every look, with the control's rendering hint set
// for it; null, with nothing set, for an empty caption or without a family.
std::unique_ptr<Gdiplus::Font> CaptionFont(Gdiplus::Graphics& graphics, MControlFont& control, const CString& caption)
{
    if (caption.IsEmpty())
        return nullptr;
    std::unique_ptr<Gdiplus::Font> font = MakeFont(control);
    if (font)
        graphics.SetTextRenderingHint(control.GetTextRenderingHint());
    return font;
}
} // namespace

int HorizontalOffset(unsigned alignment, int room)
{
    // The code is compared as a whole value, so a combination such as 3 gives 0. A negative room
    // is kept: content 10 pixels too wide gives -5 when centred and overhangs both sides equally.
    return alignment == kAlignCentre ? room / 2 : alignment == kAlignRight ? room : 0;
}

int VerticalOffset(unsigned alignment, int room)
{
    return alignment == kVAlignCentre ? room / 2 : alignment == kVAlignBottom ? room : 0;
}

void PaintCells(MControl& control, HDC& dc, int cells, int shown, const RenderLooks& render)
{
    CRect rc = control.GetRect();
    int width = rc.Width();
    int height = rc.Height();
    if (width <= 0 || height <= 0 || cells <= 0)
        return;
    // A zero update flag means the strip is stale. Otherwise the drawing is skipped and the
    // existing strip is only copied from.
    if (!control.GetUpdate()) {
        // Every cell starts from the background beneath the control.
        control.UpdateMemDC(dc, width * cells, height);
        control.SetDrawnLooks(kAllLooksLayout);
        HDC cache = control.GetMemDC();
        if (!cache)
            return;
        for (int i = 0; i < cells; ++i)
            MRender::BitBlt(cache, i * width, 0, width, height, dc, rc.left, rc.top);
        ::SetBkMode(cache, TRANSPARENT);
        // This object is destroyed at the end of the block, so GDI+ has finished with the strip
        // before BitBlt reads it below.
        Gdiplus::Graphics graphics(cache);
        render(graphics, width, height);
    }
    HDC cache = control.GetMemDC();
    if (!cache)
        return;
    // An out-of-range state falls back to look 0: with 8 cells, both -1 and 8 show the first one.
    int cell = shown < 0 || shown >= cells ? 0 : shown;
    MRender::BitBlt(dc, rc.left, rc.top, width, height, cache, cell * width, 0);
}

void PaintLooksOnDemand(MControl& control, HDC& dc, int cells, int shown, const RenderLook& render,
                        const LookKey* shared)
{
    CRect rc = control.GetRect();
    int width = rc.Width();
    int height = rc.Height();
    if (width <= 0 || height <= 0 || cells <= 0)
        return;
    // A strip filled by PaintCells is remade even when it is current, because its cell count may
    // differ from the one needed here.
    if (!control.GetUpdate() || (control.GetDrawnLooks() & kAllLooksLayout)) {
        control.UpdateMemDC(dc, width * cells, height);
        // Clearing the word makes each cell count as undrawn, so no look from the old strip is
        // shown again.
        control.SetDrawnLooks(0);
    }
    HDC cache = control.GetMemDC();
    if (!cache)
        return;
    int cell = shown < 0 || shown >= cells ? 0 : shown;
    // Each look owns one bit, so look 2 is tracked by value 4. The top bit is kAllLooksLayout,
    // which limits this path to 31 cells.
    unsigned bit = 1u << cell;
    if (!(control.GetDrawnLooks() & bit)) {
        // The look starts from the background beneath the control.
        MRender::BitBlt(cache, cell * width, 0, width, height, dc, rc.left, rc.top);
        PaintManager* host = control.GetManager();
        // Sharing needs both a key from the caller and a host with a look cache; without either,
        // the look is drawn straight into the strip.
        LookCache* looks = shared && host ? host->GetLookCache() : nullptr;
        HDC look = nullptr;
        if (looks) {
            // The caller's key is const and lacks the look and the size. They are filled in on a
            // copy, so controls of different sizes get separate entries.
            LookKey key = *shared;
            key.look = cell;
            key.width = width;
            key.height = height;
            look = looks->Find(key);
            // Rendering happens only for a newly added entry; a found one is used as it is. When
            // Add returns null, the direct drawing below takes over.
            if (!look && (look = looks->Add(key, dc)) != nullptr) {
                Gdiplus::Graphics graphics(look);
                // The shared bitmap holds a single look at x 0, while render draws at look *
                // width. For look 2 of a 100 pixel wide button the shift is -200, which brings x
                // 200 back to 0.
                graphics.TranslateTransform(static_cast<Gdiplus::REAL>(-cell * width), 0.0f);
                render(graphics, width, height, cell);
            }
        }
        if (look) {
            // Constant alpha 255 leaves the blend to the bitmap's own per-pixel alpha, so the
            // background copied into the cell shows through wherever nothing was drawn.
            BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
            ::GdiAlphaBlend(cache, cell * width, 0, width, height, look, 0, 0, width, height, blend);
        } else {
            ::SetBkMode(cache, TRANSPARENT);
            Gdiplus::Graphics graphics(cache);
            render(graphics, width, height, cell);
        }
        // Set once the cell is filled; later paints of this look go directly to the copy until the
        // strip is remade.
        control.SetDrawnLooks(control.GetDrawnLooks() | bit);
    }
    MRender::BitBlt(dc, rc.left, rc.top, width, height, cache, cell * width, 0);
}

ControlFont::ControlFont(MControlFont& control) : m_font(MakeFont(control)) {}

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
    // Integer division drops leftover pixels: a strip 103 wide with 4 cells gives cells of 25, and
    // the last 3 columns belong to none.
    cellWidth = static_cast<int>(image->GetWidth()) / count;
    height = static_cast<int>(image->GetHeight());
    return image;
}

int LoadIconStrip(const wchar_t* file, int count, std::unique_ptr<Gdiplus::Image>& icon, int& cellWidth,
                  int& height, int& cellCount)
{
    if (count < 1)
        return 0;
    // Locals receive the geometry, so the caller's values stay as they were when loading fails.
    int width = 0;
    int stripHeight = 0;
    // The previous icon is released here whether or not the new one loaded, so after a failure the
    // pointer is null while the stored geometry is still the old one.
    icon.reset(LoadSkinStrip(file, count, width, stripHeight));
    if (!icon)
        return 0;
    cellWidth = width;
    height = stripHeight;
    cellCount = count;
    return 1;
}

void DrawNatural(Gdiplus::Graphics& graphics, Gdiplus::Image* image, int x, int y, int sx, int sw, int sh)
{
    if (!image || sw <= 0 || sh <= 0)
        return;
    // Source and destination have the same size in pixels, which keeps the image's own resolution
    // from scaling it.
    graphics.DrawImage(image, Gdiplus::Rect(x, y, sw, sh), sx, 0, sw, sh, Gdiplus::UnitPixel);
}

void DrawNaturalCells(Gdiplus::Graphics& graphics, MControlFont& control, int cells, int width, int y)
{
    Gdiplus::Image* image = control.GetImage();
    CSize cell = control.GetImageSize();
    // Source and destination advance by different steps: with 16 pixel skin cells and a 100 pixel
    // wide control, look 3 is read at 48 and drawn at 300. A null image is skipped inside
    // DrawNatural.
    for (int i = 0; i < cells; ++i)
        DrawNatural(graphics, image, i * width, y, i * cell.cx, cell.cx, cell.cy);
}

void DrawFramedCells(Gdiplus::Graphics& graphics, MControlFont& control, int width, int height, int frame)
{
    Gdiplus::Image* image = control.GetImage();
    if (!image)
        return;
    CSize cell = control.GetImageSize();
    for (int i = 0; i < kPushLooks; ++i)
        MRender::DrawImageFrame(graphics, image, CRect(i * width, 0, (i + 1) * width, height), i * cell.cx, 0,
                                cell.cx, cell.cy, frame);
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
    std::unique_ptr<Gdiplus::Font> font = CaptionFont(graphics, control, caption);
    if (!font)
        return;
    auto format = MakeFormat(Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter);
    bool wholeCell = textRect.IsRectEmpty();
    for (int i = 0; i < kPushLooks; ++i) {
        // The press shift moves the box without resizing it. For width 80, the pressed look (index
        // 2) with no text rectangle starts at x 161, y 1.
        int p = i == PushLogic::kPressed ? 1 : 0;
        Gdiplus::RectF box = wholeCell
                                 ? Gdiplus::RectF(static_cast<Gdiplus::REAL>(i * width + p),
                                                  static_cast<Gdiplus::REAL>(p), static_cast<Gdiplus::REAL>(width),
                                                  static_cast<Gdiplus::REAL>(height))
                                 : Gdiplus::RectF(static_cast<Gdiplus::REAL>(i * width + textRect.left + p),
                                                  static_cast<Gdiplus::REAL>(textRect.top + p),
                                                  static_cast<Gdiplus::REAL>(textRect.Width()),
                                                  static_cast<Gdiplus::REAL>(textRect.Height()));
        Gdiplus::Color color = i == PushLogic::kDisabled ? Gdiplus::Color(kDisabledCaption) : control.GetTextColor();
        DrawTextBox(graphics, caption, *font, box, *format, color);
    }
}

void DrawPushLook(Gdiplus::Graphics& graphics, MControlFont& control, int width, int height, int frame,
                  const CRect& textRect, int look)
{
    // Without a skin the look consists of its caption alone.
    if (Gdiplus::Image* image = control.GetImage()) {
        CSize cell = control.GetImageSize();
        MRender::DrawImageFrame(graphics, image, CRect(look * width, 0, (look + 1) * width, height), look * cell.cx,
                                0, cell.cx, cell.cy, frame);
    }
    CString caption = control.GetTitle();
    std::unique_ptr<Gdiplus::Font> font = CaptionFont(graphics, control, caption);
    // The skin is already drawn by now, so a button without a caption still shows it.
    if (!font)
        return;
    auto format = MakeFormat(Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter);
    int p = look == PushLogic::kPressed ? 1 : 0;
    // With width 80, a text rectangle starting at 10 and the pressed look 2, the box starts at 160
    // + 10 + 1 = 171.
    Gdiplus::RectF box = textRect.IsRectEmpty()
                             ? Gdiplus::RectF(static_cast<Gdiplus::REAL>(look * width + p), static_cast<Gdiplus::REAL>(p),
                                              static_cast<Gdiplus::REAL>(width), static_cast<Gdiplus::REAL>(height))
                             : Gdiplus::RectF(static_cast<Gdiplus::REAL>(look * width + textRect.left + p),
                                              static_cast<Gdiplus::REAL>(textRect.top + p),
                                              static_cast<Gdiplus::REAL>(textRect.Width()),
                                              static_cast<Gdiplus::REAL>(textRect.Height()));
    Gdiplus::Color color = look == PushLogic::kDisabled ? Gdiplus::Color(kDisabledCaption) : control.GetTextColor();
    DrawTextBox(graphics, caption, *font, box, *format, color);
}

const LookKey* PushLookKey(MControlFont& control, int kind, int frame, const CRect& textRect, LookKey& key)
{
    PaintManager* host = control.GetManager();
    Gdiplus::Image* image = control.GetImage();
    // The key identifies a skin by its pointer, so a non-null image has to belong to the host's
    // cache. A null image is accepted, since caption-only buttons can share looks too.
    if (!host || (image && !host->IsCachedImage(image)))
        return nullptr;
    // The key must cover every control setting DrawPushLook uses; a setting left out would let
    // buttons that differ in it show each other's picture. Look, width and height are added later
    // by PaintLooksOnDemand.
    key.kind = kind;
    key.image = image;
    CSize cell = control.GetImageSize();
    key.cellWidth = cell.cx;
    key.cellHeight = cell.cy;
    key.frame = frame;
    key.caption = control.GetTitle();
    key.font = control.GetTextFont();
    key.fontSize = control.GetFontWidth();
    key.fontStyle = control.GetFontStyle();
    key.textColor = control.GetTextColor().GetValue();
    key.hint = control.GetTextRenderingHint();
    control.GetAlignment(key.alignment, key.vAlignment);
    key.textRect = textRect;
    return &key;
}

void PaintPushLooks(MControlFont& control, HDC& dc, int state, int frame, const CRect& textRect)
{
    LookKey key;
    // Either null or the address of the local key, which outlives the paint call below.
    const LookKey* shared = PushLookKey(control, 1, frame, textRect, key);
    PaintLooksOnDemand(control, dc, kPushLooks, state,
                       [&](Gdiplus::Graphics& graphics, int width, int height, int look) {
                           DrawPushLook(graphics, control, width, height, frame, textRect, look);
                       },
                       shared);
}

void PaintCheckLooks(MControlFont& control, HDC& dc, int state, const CString& caption, Gdiplus::StringAlignment line,
                     const FirstCaptionBox& firstBox)
{
    PaintCells(control, dc, kCheckLooks, state, [&](Gdiplus::Graphics& graphics, int width, int height) {
        DrawNaturalCells(graphics, control, kCheckLooks, width, (height - control.GetImageSize().cy) / 2);
        std::unique_ptr<Gdiplus::Font> font = CaptionFont(graphics, control, caption);
        // Leaves only the callback: the glyphs are already in the strip, and PaintCells still
        // copies the shown look.
        if (!font)
            return;
        auto format = MakeFormat(Gdiplus::StringAlignmentNear, line);
        // Measured once for the first look; the others reuse the box shifted by whole cells, so
        // the caption sits at the same place in each look.
        const Gdiplus::RectF first = firstBox(*font, *format, width, height);
        for (int i = 0; i < kCheckLooks; ++i) {
            Gdiplus::RectF box = first;
            box.X += static_cast<Gdiplus::REAL>(i * width);
            DrawTextBox(graphics, caption, *font, box, *format, CheckCaptionColor(i, control.GetTextColor()));
        }
    });
}

int AdoptSkin(Gdiplus::Image*& image, int& cellWidth, int& height, int& cellCount, const ImgResInfo* record,
              int count)
{
    if (!record)
        return 0;
    // This count is only stored; the cell width comes from the record and is not divided again.
    cellCount = count < 1 ? 1 : count;
    // Only the pointer is taken, so the control draws from the record's own image rather than from
    // a copy.
    image = record->image;
    cellWidth = record->cellWidth;
    height = record->height;
    return 1;
}

} // namespace ButtonPaint
} // namespace SarvUI
