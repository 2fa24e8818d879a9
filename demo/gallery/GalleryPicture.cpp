/*
 * Lays captured control states and skin files out as labelled GDI+ bitmaps and writes them as PNG.
 * Each picture is built in two passes: the text is measured and the cells are placed first, which
 * gives the bitmap's size, and only then is the bitmap created and drawn. Both passes take their
 * fonts from the same PictureText and the same text rendering hint, so a label fits the column
 * that was measured for it. The compose functions hand the finished bitmap to the caller, and
 * saving is a separate step. GDI+ must be running for all of it.
 */
#include "GalleryPicture.h"
#include <algorithm>
#include <cwchar>

namespace gallery {

namespace {

const Gdiplus::Color kPage(0xFF, 9, 13, 19);
const Gdiplus::Color kFrame(0xFF, 44, 56, 76);
const Gdiplus::Color kLabel(0xFF, 150, 161, 178);
const Gdiplus::Color kTitle(0xFF, 232, 236, 242);
const Gdiplus::Color kCellLine(0xFF, 228, 38, 58);
const Gdiplus::Color kGuide(0xFF, 64, 200, 230);
const Gdiplus::Color kCheckLight(0xFF, 58, 62, 70);
const Gdiplus::Color kCheckDark(0xFF, 40, 43, 50);

const int kPad = 16;     // around a picture
const int kGap = 14;     // between cells
const int kLabelGap = 6; // between a cell and its label
const int kLabelHeight = 18;
const int kTitleHeight = 30;
const int kSheetNameWidth = 180;

// A capture as a GDI+ bitmap that owns a copy of the pixels.
std::unique_ptr<Gdiplus::Bitmap> ToBitmap(const Capture& capture)
{
    // Expects capture.pixels to hold width * height 32-bit pixels, row after row with no padding.
    // Returns null when the bitmap's memory can't be locked.
    auto image = std::make_unique<Gdiplus::Bitmap>(capture.width, capture.height, PixelFormat32bppARGB);
    Gdiplus::Rect all(0, 0, capture.width, capture.height);
    Gdiplus::BitmapData data;
    if (image->LockBits(&all, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return nullptr;
    // Copied row by row because the bitmap's rows are Stride bytes apart, which need not equal
    // width * 4.
    for (int y = 0; y < capture.height; ++y)
        std::copy_n(capture.pixels.data() + static_cast<size_t>(y) * capture.width, capture.width,
                    reinterpret_cast<DWORD*>(static_cast<BYTE*>(data.Scan0) + y * data.Stride));
    image->UnlockBits(&data);
    return image;
}

// Nearest neighbour keeps each enlarged skin pixel a hard-edged block. The half-pixel offset goes
// with it: without it GDI+ samples from pixel centres and an enlarged image comes out shifted by
// half a source pixel. Measure uses these settings too, so that measured and drawn text agree.
void PrepareGraphics(Gdiplus::Graphics& g)
{
    g.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
    g.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
}

// Draws one unwrapped line, centred vertically in the box; align only moves it horizontally.
void DrawText(Gdiplus::Graphics& g, const std::wstring& text, Gdiplus::Font& font, const Gdiplus::Color& color,
              Gdiplus::RectF box, Gdiplus::StringAlignment align = Gdiplus::StringAlignmentNear)
{
    Gdiplus::StringFormat format;
    format.SetAlignment(align);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap);
    Gdiplus::SolidBrush brush(color);
    g.DrawString(text.c_str(), static_cast<INT>(text.size()), &font, box, &format, &brush);
}

// Where each cell of a flow goes: left to right, wrapping before maxWidth.
struct Flow {
    // Runs parallel to columns and to the cells passed to LayOut: the same index means the same
    // cell. Positions are relative to the flow's own top left corner.
    std::vector<Gdiplus::Point> places;
    std::vector<int> columns; // width taken by each cell (cell or label)
    int width = 0;
    int height = 0;
};

// Only measures and places; DrawFlow draws the result. With maxWidth 200 and three columns of 90,
// the first goes to x 0 and the second to 104, ending at 194; the third would start at 208, so it
// wraps to a new line. No cells give a flow of size 0 by 0.
Flow LayOut(PictureText& text, const std::vector<LabelledCell>& cells, int maxWidth)
{
    Flow flow;
    int x = 0, y = 0, lineHeight = 0;
    for (const LabelledCell& cell : cells) {
        const int column = std::max(cell.capture->width, text.Measure(cell.label, text.Label()) + 8);
        const int height = cell.capture->height + kLabelGap + kLabelHeight;
        // The x > 0 test keeps a cell wider than maxWidth from wrapping off an empty line. Such a
        // cell stands alone, and flow.width then exceeds maxWidth.
        if (x > 0 && x + column > maxWidth) {
            x = 0;
            y += lineHeight + kGap;
            lineHeight = 0;
        }
        flow.places.push_back(Gdiplus::Point(x, y));
        flow.columns.push_back(column);
        x += column + kGap;
        lineHeight = std::max(lineHeight, height);
        // x already includes the gap after this cell, which doesn't count towards the width.
        flow.width = std::max(flow.width, x - kGap);
    }
    flow.height = y + lineHeight;
    return flow;
}

// The flow must come from LayOut with these same cells, since it is read by index. Each capture is
// centred in its column, and its label sits right below it, so labels on one line are at different
// heights when the captures are.
void DrawFlow(Gdiplus::Graphics& g, PictureText& text, const std::vector<LabelledCell>& cells, const Flow& flow,
              int left, int top)
{
    Gdiplus::Pen frame(kFrame);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Capture& capture = *cells[i].capture;
        const int column = flow.columns[i];
        const int x = left + flow.places[i].X + (column - capture.width) / 2;
        const int y = top + flow.places[i].Y;
        // A capture that can't be converted still gets its frame and label, so the other cells
        // keep their places.
        if (auto image = ToBitmap(capture))
            g.DrawImage(image.get(), x, y, capture.width, capture.height);
        // The rectangle lies just outside the capture: at x 16 with width 20 it runs from 15 to 15
        // + 21 = 36, while the capture takes 16 to 35.
        g.DrawRectangle(&frame, x - 1, y - 1, capture.width + 1, capture.height + 1);
        DrawText(g, cells[i].label, text.Label(), kLabel,
                 Gdiplus::RectF(static_cast<float>(left + flow.places[i].X), static_cast<float>(y + capture.height +
                                kLabelGap), static_cast<float>(column), static_cast<float>(kLabelHeight)),
                 Gdiplus::StringAlignmentCenter);
    }
}

// Sizes are raised to at least 1 because GDI+ can't make an empty bitmap. The Graphics returned
// through g draws into the returned bitmap, so it must not be used after that bitmap is gone.
std::unique_ptr<Gdiplus::Bitmap> NewPicture(int width, int height, std::unique_ptr<Gdiplus::Graphics>& g)
{
    auto image = std::make_unique<Gdiplus::Bitmap>(std::max(width, 1), std::max(height, 1), PixelFormat32bppARGB);
    g = std::make_unique<Gdiplus::Graphics>(image.get());
    PrepareGraphics(*g);
    g->Clear(kPage);
    return image;
}

bool FindPngEncoder(CLSID& clsid)
{
    UINT count = 0, size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0)
        return false;
    // The size is in bytes and exceeds count structures, because GDI+ puts the strings that
    // MimeType and the other pointers refer to in the same buffer. The buffer must therefore live
    // until the comparison is done.
    std::vector<BYTE> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < count; ++i)
        if (std::wcscmp(codecs[i].MimeType, L"image/png") == 0) {
            clsid = codecs[i].Clsid;
            return true;
        }
    return false;
}

std::unique_ptr<Gdiplus::Bitmap> LoadSkin(const wchar_t* file)
{
    auto image = std::make_unique<Gdiplus::Bitmap>(Manager::GetSkinPath(file).GetString());
    // The constructor yields an object even when the file is missing or unreadable, so the status
    // has to be asked for. Refusing zero sizes also protects the divisions by the cell size later
    // on.
    if (image->GetLastStatus() != Gdiplus::Ok || image->GetWidth() == 0 || image->GetHeight() == 0)
        return nullptr;
    return image;
}

void DrawChecker(Gdiplus::Graphics& g, int x, int y, int width, int height)
{
    const int square = 6;
    Gdiplus::SolidBrush light(kCheckLight), dark(kCheckDark);
    for (int row = 0; row * square < height; ++row)
        for (int col = 0; col * square < width; ++col) {
            // Squares at the right and bottom are cut to the area: for a width of 20 the fourth
            // column starts at 18 and is only 2 wide.
            const int w = std::min(square, width - col * square);
            const int h = std::min(square, height - row * square);
            g.FillRectangle((row + col) % 2 ? &dark : &light, x + col * square, y + row * square, w, h);
        }
}

// Guides of the kept border of one enlarged cell: across the cell's length
// for scroll-bar caps, on all four sides for a nine-grid.
void DrawGuides(Gdiplus::Graphics& g, int x, int y, int width, int height, int inset, bool leftRight, bool topBottom)
{
    // The inset is in picture pixels, already enlarged. For a width of 40 and an inset of 8 the
    // guides stand at x + 8 and x + 32.
    Gdiplus::Pen pen(kGuide, 1.0f);
    pen.SetDashStyle(Gdiplus::DashStyleDash);
    if (topBottom) {
        g.DrawLine(&pen, x, y + inset, x + width - 1, y + inset);
        g.DrawLine(&pen, x, y + height - inset, x + width - 1, y + height - inset);
    }
    if (leftRight) {
        g.DrawLine(&pen, x + inset, y, x + inset, y + height - 1);
        g.DrawLine(&pen, x + width - inset, y, x + width - inset, y + height - 1);
    }
}

} // namespace

PictureText::PictureText(Gdiplus::FontFamily* family)
{
    if (!family || !family->IsAvailable()) {
        // GenericSansSerif returns an object that GDI+ owns, so a clone is taken that m_generic
        // may delete. m_generic stays null when the given family is usable.
        m_generic.reset(Gdiplus::FontFamily::GenericSansSerif()->Clone());
        family = m_generic.get();
    }
    // Sizes are in pixels, so the pictures don't depend on the screen's DPI.
    m_label = std::make_unique<Gdiplus::Font>(family, 12.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    m_title = std::make_unique<Gdiplus::Font>(family, 16.0f, Gdiplus::FontStyleBold, Gdiplus::UnitPixel);
}

int PictureText::Measure(const std::wstring& text, Gdiplus::Font& font)
{
    Gdiplus::Graphics g(&m_scratch);
    PrepareGraphics(g);
    Gdiplus::StringFormat format;
    format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    Gdiplus::RectF bounds;
    g.MeasureString(text.c_str(), static_cast<INT>(text.size()), &font, Gdiplus::PointF(0, 0), &format, &bounds);
    // Adding 0.999 before the cut rounds up: 40.2 becomes 41, while 40.0 stays 40.
    return static_cast<int>(bounds.Width + 0.999f);
}

// maxWidth limits where cells wrap, not the picture itself: a long title or a single wide cell
// makes it wider. A flow 100 high gives 16 + 30 + 100 + 16 = 162.
std::unique_ptr<Gdiplus::Bitmap> ComposeStates(PictureText& text, const std::wstring& title,
                                               const std::vector<LabelledCell>& cells, int maxWidth)
{
    const Flow flow = LayOut(text, cells, maxWidth - 2 * kPad);
    const int width = std::max(flow.width, text.Measure(title, text.Title())) + 2 * kPad;
    const int height = kPad + kTitleHeight + flow.height + kPad;
    std::unique_ptr<Gdiplus::Graphics> g;
    auto image = NewPicture(width, height, g);
    DrawText(*g, title, text.Title(), kTitle,
             Gdiplus::RectF(static_cast<float>(kPad), static_cast<float>(kPad - 4), static_cast<float>(width),
                            static_cast<float>(kTitleHeight - 6)));
    DrawFlow(*g, text, cells, flow, kPad, kPad + kTitleHeight);
    return image;
}

std::unique_ptr<Gdiplus::Bitmap> ComposeSheet(PictureText& text, const std::vector<SheetRow>& rows, int maxWidth)
{
    // All rows are laid out before anything is drawn, because the bitmap needs the widest row and
    // the total height. flows[i] belongs to rows[i].
    std::vector<Flow> flows;
    int width = 0, height = kPad;
    for (const SheetRow& row : rows) {
        flows.push_back(LayOut(text, row.cells, maxWidth - 2 * kPad - kSheetNameWidth));
        width = std::max(width, flows.back().width);
        height += flows.back().height + 2 * kGap;
    }
    width += 2 * kPad + kSheetNameWidth;
    // Each row added two gaps below itself; the last row's are replaced by the bottom padding. Two
    // rows of 100 give 16 + 128 + 128 = 272, then 272 + 16 - 28 = 260.
    height += kPad - 2 * kGap;
    std::unique_ptr<Gdiplus::Graphics> g;
    auto image = NewPicture(width, height, g);
    Gdiplus::Pen rule(kFrame);
    int y = kPad;
    for (size_t i = 0; i < rows.size(); ++i) {
        DrawText(*g, rows[i].name, text.Title(), kTitle,
                 Gdiplus::RectF(static_cast<float>(kPad), static_cast<float>(y), static_cast<float>(kSheetNameWidth),
                                static_cast<float>(kTitleHeight)));
        DrawFlow(*g, text, rows[i].cells, flows[i], kPad + kSheetNameWidth, y + 1);
        y += flows[i].height + 2 * kGap;
        // y is already at the next row, so y - kGap is the middle of the space between the two. No
        // line follows the last row.
        if (i + 1 < rows.size())
            g->DrawLine(&rule, kPad, y - kGap, width - kPad, y - kGap);
    }
    return image;
}

// Also fails when the layout has no cells or the image doesn't divide evenly, and then leaves
// width and height untouched. A 120 by 20 image with 4 cells across gives 30 by 20; stacked it
// gives 120 by 5. On success both sizes are at least 1, which DrawSkinLayout relies on when it
// divides by them.
bool SkinCellSize(const Skins::SkinLayout& layout, int& width, int& height)
{
    auto skin = LoadSkin(layout.file);
    if (!skin || layout.cells < 1)
        return false;
    const int w = static_cast<int>(skin->GetWidth()), h = static_cast<int>(skin->GetHeight());
    const bool across = layout.arrangement == Skins::SKIN_CELLS_ACROSS;
    if ((across ? w : h) % layout.cells != 0)
        return false;
    width = across ? w / layout.cells : w;
    height = across ? h : h / layout.cells;
    return true;
}

std::unique_ptr<Gdiplus::Bitmap> DrawSkinLayout(PictureText& text, const Skins::SkinLayout& layout)
{
    int cellWidth = 0, cellHeight = 0;
    auto skin = LoadSkin(layout.file);
    if (!skin || !SkinCellSize(layout, cellWidth, cellHeight))
        return nullptr;
    const bool across = layout.arrangement == Skins::SKIN_CELLS_ACROSS;
    // Enlarged until a cell is about 64 pixels high, never wider than 360.
    int scale = std::max(1, std::min(6, (64 + cellHeight - 1) / cellHeight));
    // A cell of 100 by 20 would be enlarged 4 times for its height, but 360 / 100 cuts that to 3.
    // For a cell wider than 360 the quotient is 0, so it is drawn at its own size.
    scale = std::max(1, std::min(scale, 360 / cellWidth));
    const int w = cellWidth * scale, h = cellHeight * scale;

    std::vector<std::wstring> labels;
    int columns = 0, labelWidth = 0;
    // Reads layout.states for every index below cells, so it needs at least that many entries. The
    // sum in columns serves cells side by side, labelWidth the stacked ones, whose labels stand to
    // their right.
    for (int i = 0; i < layout.cells; ++i) {
        labels.push_back(std::to_wstring(i) + L"  " + layout.states[i]);
        const int lw = text.Measure(labels.back(), text.Label()) + 10;
        labelWidth = std::max(labelWidth, lw);
        columns += std::max(w, lw) + kGap;
    }
    wchar_t title[200];
    std::swprintf(title, 200, L"%ls  \x2014  %d %ls of %d \x00D7 %d%ls", layout.file, layout.cells,
                  layout.cells == 1 ? L"image" : L"cells", cellWidth, cellHeight,
                  layout.cells == 1 ? L"" : (across ? L", side by side" : L", stacked"));
    const int titleWidth = text.Measure(title, text.Title());
    const int bodyWidth = across ? columns - kGap : w + kGap + labelWidth;
    // Three stacked cells of height 60 take 3 * 74 - 14 = 208, as no gap follows the last one.
    const int bodyHeight = across ? h + kLabelGap + kLabelHeight : layout.cells * (h + kGap) - kGap;
    const int width = std::max(bodyWidth, titleWidth) + 2 * kPad;
    const int height = kPad + kTitleHeight + bodyHeight + kPad;

    std::unique_ptr<Gdiplus::Graphics> g;
    auto image = NewPicture(width, height, g);
    DrawText(*g, title, text.Title(), kTitle,
             Gdiplus::RectF(static_cast<float>(kPad), static_cast<float>(kPad - 4), static_cast<float>(width),
                            static_cast<float>(kTitleHeight - 6)));
    // Scroll-bar caps are kept along the bar's length only; other borders
    // are nine-grids.
    const bool leftRight = !across || cellHeight <= 2 * cellWidth;
    // Stacked cells get only the left and right guides. Cells side by side get the top and bottom
    // ones, and the left and right ones too unless they are more than twice as high as wide: 10 by
    // 20 gets all four, 10 by 30 only two.
    const bool topBottom = across;
    Gdiplus::Pen cellLine(kCellLine);
    int x = kPad, y = kPad + kTitleHeight;
    for (int i = 0; i < layout.cells; ++i) {
        // Must repeat the width formula used for the columns sum above, or the cells would no
        // longer fit the bitmap.
        const int column = across ? std::max(w, text.Measure(labels[i], text.Label()) + 10) : w;
        const int cx = x + (column - w) / 2;
        DrawChecker(*g, cx, y, w, h);
        // The source corner is in the skin's own pixels, not enlarged: cell 2 of 30-pixel cells
        // side by side starts at 60.
        const int sx = across ? i * cellWidth : 0, sy = across ? 0 : i * cellHeight;
        g->DrawImage(skin.get(), Gdiplus::Rect(cx, y, w, h), sx, sy, cellWidth, cellHeight, Gdiplus::UnitPixel);
        int usedWidth = w;
        // The division comes before the enlargement, so the edge falls between whole skin pixels:
        // a width of 31 with divisor 2 and scale 3 gives 15 * 3 = 45. The guides below then use
        // this narrower width.
        if (layout.usedWidthDivisor > 1) {
            // The part of the cell that is never drawn, dimmed.
            usedWidth = cellWidth / layout.usedWidthDivisor * scale;
            // The page's colour, not fully opaque, so the unused part still shows faintly.
            Gdiplus::SolidBrush dim(Gdiplus::Color(200, 9, 13, 19));
            g->FillRectangle(&dim, cx + usedWidth, y, w - usedWidth, h);
        }
        if (layout.border > 0)
            DrawGuides(*g, cx, y, usedWidth, h, layout.border * scale, leftRight, topBottom);
        g->DrawRectangle(&cellLine, cx - 1, y - 1, w + 1, h + 1);
        if (across) {
            DrawText(*g, labels[i], text.Label(), kLabel,
                     Gdiplus::RectF(static_cast<float>(x), static_cast<float>(y + h + kLabelGap),
                                    static_cast<float>(column), static_cast<float>(kLabelHeight)),
                     Gdiplus::StringAlignmentCenter);
            x += column + kGap;
        } else {
            DrawText(*g, labels[i], text.Label(), kLabel,
                     Gdiplus::RectF(static_cast<float>(x + w + kGap), static_cast<float>(y),
                                    static_cast<float>(labelWidth), static_cast<float>(h)));
            y += h + kGap;
        }
    }
    return image;
}

bool SavePng(Gdiplus::Bitmap& image, const std::wstring& path)
{
    CLSID png;
    // The encoder is looked up on each call, and png is read only once it has been found. False
    // means either no PNG encoder or a failed write.
    return FindPngEncoder(png) && image.Save(path.c_str(), &png, nullptr) == Gdiplus::Ok;
}

} // namespace gallery
