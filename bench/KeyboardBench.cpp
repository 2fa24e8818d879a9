// 7. The keyboard map: one lighting frame and one key hover against a full
// repaint of the same window.
#include <string>
#include <vector>
#include "Benchmarks.h"
#include <gdiplus.h>

namespace sarvbench {

using SarvUI::CPoint;
using SarvUI::CRect;
using SarvUI::KeyboardCtrl;

namespace {

// The band rectangle in RunKeyboardBench repeats these coordinates by hand, so a change here has
// to be made there too.
const CRect kMapRect(10, 120, 890, 420);
const int kPictureWidth = 860, kPictureHeight = 260;
// Keys per row. The widest row ends at 2 + 20 * 40 + 36 = 838 and the last row at 2 + 5 * 42 + 36
// = 248, so all keys fit the 860 x 260 picture.
const int kRows[] = {16, 21, 21, 17, 17, 12}; // 104 keys
const int kFrames = 16;

std::string Text(int value) { return std::to_string(value); }

// Looks up the encoder by MIME type and leaves clsid untouched when it returns false. GDI+ has to
// be started before the call.
bool PngEncoder(CLSID& clsid)
{
    UINT count = 0, size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0)
        return false;
    // The size is in bytes and exceeds count structures, because the strings they point to lie in
    // the same buffer. The buffer therefore has to outlive the loop below.
    std::vector<BYTE> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < count; ++i)
        if (std::wstring(codecs[i].MimeType) == L"image/png") {
            clsid = codecs[i].Clsid;
            return true;
        }
    return false;
}

// A keyboard picture with some structure: a gradient plate and key wells.
bool WritePicture(const wchar_t* name)
{
    Gdiplus::Bitmap bitmap(kPictureWidth, kPictureHeight, PixelFormat32bppARGB);
    {
        // The inner block destroys the Graphics before the bitmap is saved, so drawing has ended
        // by then.
        Gdiplus::Graphics graphics(&bitmap);
        Gdiplus::LinearGradientBrush plate(Gdiplus::Point(0, 0), Gdiplus::Point(0, kPictureHeight),
                                           Gdiplus::Color(0xFF2A3140), Gdiplus::Color(0xFF10141C));
        graphics.FillRectangle(&plate, 0, 0, kPictureWidth, kPictureHeight);
        Gdiplus::SolidBrush well(Gdiplus::Color(0xFF080A0E));
        // The wells use the same 40 x 42 grid of 36-pixel squares as the key rectangles in
        // MakeMap; changing one without the other would put the keys beside their wells.
        for (int r = 0; r < 6; ++r)
            for (int k = 0; k < kRows[r]; ++k)
                graphics.FillRectangle(&well, 2 + k * 40, 2 + r * 42, 36, 36);
    }
    CLSID png;
    std::wstring path = SarvUI::Manager::GetSkinPath(name).GetString();
    return PngEncoder(png) && bitmap.Save(path.c_str(), &png, nullptr) == Gdiplus::Ok;
}

// Returns null when the factory does not build the class. The picture has to be on disk before
// this runs, since the map is given its file name here.
KeyboardCtrl* MakeMap(BenchDialog& dialog)
{
    auto* map = static_cast<KeyboardCtrl*>(dialog.CreateControl(L"KeyboardCtrl", 7, kMapRect, nullptr, 1, 1));
    if (!map)
        return nullptr;
    map->SetKeyboardImage(SarvUI::CString(L"bench_keyboard.png"));
    map->SetWidthAndHeight(kPictureWidth, kPictureHeight);
    // Numbers the keys from 0 across all rows and ends as the key count, which sizes the light
    // data. Row 2, key 3 gets 16 + 21 + 3 = 40.
    int value = 0;
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < kRows[r]; ++k, ++value)
            map->AddKeyItem(L"K", L"Key", static_cast<unsigned long>(value),
                            CRect(2 + k * 40, 2 + r * 42, 38 + k * 40, 38 + r * 42), SarvUI::CString());
    // A breathing effect: every key changes its brightness in every frame.
    std::vector<unsigned char> data(static_cast<size_t>(value) * kFrames);
    // The bytes lie frame after frame, one per key, 104 * 16 = 1,664 in all. Frame 2, key 5 is
    // byte 213 with the value 32 + 15 = 47. Sixteen steps of 16 make 256, which the mask turns
    // into 0, so the last frame runs on into the first without a jump.
    for (int f = 0; f < kFrames; ++f)
        for (int k = 0; k < value; ++k)
            data[static_cast<size_t>(f) * value + k] = static_cast<unsigned char>((f * 16 + k * 3) & 0xFF);
    map->SetLightModeData(data.data(), static_cast<int>(data.size()));
    return map;
}

// Moves the real pointer, given in client coordinates. Pump follows so that messages caused by the
// move are dealt with here and not inside a later timing.
void ParkCursor(HWND hwnd, CPoint p)
{
    POINT screen = p;
    ::ClientToScreen(hwnd, &screen);
    ::SetCursorPos(screen.x, screen.y);
    Pump();
}

// SendMessageW returns only after the window has handled the move, so the handling falls inside
// the caller's timing. The real pointer stays where it is.
void SendMove(HWND hwnd, CPoint p) { ::SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y)); }

} // namespace

void RunKeyboardBench(Context& context)
{
    Table& table = context.report.Add(Table("7. Keyboard map, 104 keys on an 860 x 260 picture, 900 x 600 window",
                                            {"Measurement", "reps", "min / median / p90", "ratio", "note"}));
    if (!WritePicture(L"bench_keyboard.png")) {
        table.AddNote("the keyboard picture could not be written");
        return;
    }
    BenchDialog dialog;
    if (!dialog.Open())
        return;
    KeyboardCtrl* map = MakeMap(dialog);
    if (!map) {
        table.AddNote("\"KeyboardCtrl\" is not in the factory");
        return;
    }
    HWND hwnd = dialog.Hwnd();
    Plan plan = context.quick ? Plan{3, 10, 30, 100.0, 3000.0} : Plan{10, 60, 400, 1500.0, 15000.0};
    // The point (898, 598) is inside the window but beyond the map's right and bottom edges, so
    // the resting pointer hovers no key.
    ParkCursor(hwnd, CPoint(kWindowWidth - 2, kWindowHeight - 2));

    map->SetKeyboardCtrlMode(KeyboardCtrl::MODE_LIGHT);
    // An untimed paint after the mode change, so that its one-time work does not land in the first
    // sample.
    dialog.RepaintAll();
    Samples full = Repeat(plan, [&](bool) { return TimeMicros([&] { dialog.RepaintAll(); }); });
    RECT frameDirty = {};
    int advanced = 0;
    Samples frame = Repeat(plan, [&](bool) {
        return TimeMicros([&] {
            // The update rectangle has to be read between the tick and UpdateWindow, because
            // painting validates the region and leaves it empty. frameDirty keeps the rectangle of
            // the last repetition.
            advanced += map->OnTimer();
            ::GetUpdateRect(hwnd, &frameDirty, FALSE);
            ::UpdateWindow(hwnd);
        });
    });
    // The same full repaint with the map's cache rebuilt (picture drawn
    // again): what every frame cost when a frame redrew the whole map.
    Samples rebuilt = Repeat(plan, [&](bool) {
        return TimeMicros([&] {
            map->SetUpdate(0, 0);
            dialog.RepaintAll();
        });
    });
    // Compares medians: a frame of 2 ms against a full repaint of 10 ms gives 0.2 and is reported
    // as within the target.
    const double frameRatio = frame.Median() / full.Median();
    table.AddRow({"full repaint, light mode (InvalidateRect + UpdateWindow)", Text(static_cast<int>(full.Count())),
                  FormatSpread(full), "x1.00", ""});
    table.AddRow({"one lighting frame: tick + its paint", Text(static_cast<int>(frame.Count())), FormatSpread(frame),
                  FormatRatio(frameRatio) + " of full repaint",
                  std::string(frameRatio <= 0.3 ? "within" : "ABOVE") + " the 0.3 target; " + Text(advanced) +
                      " frames advanced; update rect " + Text(CRect(frameDirty).Width()) + " x " +
                      Text(CRect(frameDirty).Height())});
    table.AddRow({"full repaint with the map's cache rebuilt (picture drawn again)",
                  Text(static_cast<int>(rebuilt.Count())), FormatSpread(rebuilt),
                  FormatRatio(rebuilt.Median() / full.Median()) + " of full repaint",
                  "a frame is " + FormatRatio(frame.Median() / rebuilt.Median()) + " of this"});

    // Hover in the selection view, where the hovered key gets an outline.
    map->SetKeyboardCtrlMode(KeyboardCtrl::MODE_CUSTOM);
    dialog.RepaintAll();
    Samples fullCustom = Repeat(plan, [&](bool) { return TimeMicros([&] { dialog.RepaintAll(); }); });
    // Key 40 is the fourth key of the third row, as rows one and two hold 37. The rectangle is
    // used below as client coordinates of the window.
    const CRect key = map->GetKeyScreenRect(40);
    const CPoint inside = key.CenterPoint();
    const CPoint outside(key.right + 1, key.top + 2); // the gap to the next key
    ParkCursor(hwnd, outside);
    // Starts from a painted state with no key hovered, so that the update rectangle read next
    // holds only what moving onto the key invalidates.
    SendMove(hwnd, outside);
    ::UpdateWindow(hwnd);
    SendMove(hwnd, inside);
    RECT dirty = {};
    ::GetUpdateRect(hwnd, &dirty, FALSE);
    ::UpdateWindow(hwnd);
    // Moves off the key again, so that the timed loop also begins with it not hovered.
    SendMove(hwnd, outside);
    ::UpdateWindow(hwnd);
    CRect rcDirty(dirty);
    CRect expected = key;
    // Allows two pixels on every side for the outline, so a 36 x 36 key may invalidate 40 x 40.
    expected.InflateRect(2, 2);
    const bool onlyKey = rcDirty == expected;
    // Each repetition holds two moves and two paints, hence the division by 2. The update after
    // each move matters: without the first one, both changes would merge into a single paint.
    Samples hover = Repeat(plan, [&](bool) {
        return TimeMicros([&] {
            SendMove(hwnd, inside);
            ::UpdateWindow(hwnd);
            SendMove(hwnd, outside);
            ::UpdateWindow(hwnd);
        }) / 2;
    });
    table.AddRow({"full repaint, selection view", Text(static_cast<int>(fullCustom.Count())), FormatSpread(fullCustom),
                  "x1.00", ""});
    table.AddRow({"hover onto or off one key + its paint", Text(static_cast<int>(hover.Count())), FormatSpread(hover),
                  FormatRatio(hover.Median() / fullCustom.Median()) + " of full repaint",
                  "update rect " + Text(rcDirty.Width()) + " x " + Text(rcDirty.Height()) + " (key " +
                      Text(key.Width()) + " x " + Text(key.Height()) + " and its outline's pen): " +
                      (onlyKey ? "only the key" : "MORE THAN THE KEY")});
    // What any paint of this window costs before a control draws anything.
    CRect small(4, 4, 44, 44), band(10, 120, 890, 420);
    // The small rectangle ends at y = 44, well above the map's top edge at 120.
    Samples floorSmall = Repeat(plan, [&](bool) {
        return TimeMicros([&] {
            ::InvalidateRect(hwnd, &small, FALSE);
            ::UpdateWindow(hwnd);
        });
    });
    // From here until it is shown again the map draws nothing, so the next two samples hold the
    // host's cost alone.
    map->SetVisible(0);
    Samples floorBand = Repeat(plan, [&](bool) {
        return TimeMicros([&] {
            ::InvalidateRect(hwnd, &band, FALSE);
            ::UpdateWindow(hwnd);
        });
    });
    Samples floorFull = Repeat(plan, [&](bool) { return TimeMicros([&] { dialog.RepaintAll(); }); });
    map->SetVisible(1);
    // All three floor rows are set against the light-mode full repaint, not the one of the
    // selection view.
    table.AddRow({"floor: paint of a 40 x 40 rectangle outside the map", Text(static_cast<int>(floorSmall.Count())),
                  FormatSpread(floorSmall), FormatRatio(floorSmall.Median() / full.Median()) + " of full repaint", ""});
    table.AddRow({"floor: paint of the map's rectangle, map hidden", Text(static_cast<int>(floorBand.Count())),
                  FormatSpread(floorBand), FormatRatio(floorBand.Median() / full.Median()) + " of full repaint", ""});
    table.AddRow({"floor: full repaint, map hidden", Text(static_cast<int>(floorFull.Count())),
                  FormatSpread(floorFull), FormatRatio(floorFull.Median() / full.Median()) + " of full repaint", ""});
    table.AddNote("The frame's paint and the full repaint run in the same window in the same run; the key caches "
                  "are warm in both. The floor rows are the host's own cost of a paint of that size, with no "
                  "control drawing.");
}

} // namespace sarvbench
