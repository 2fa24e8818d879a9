/*
 * Turns the table of gallery entries into picture files and, on request, reference pages.
 * RunGallery first checks the table, makes the folders and opens one window that all the entries
 * share. Each entry is then captured state by state, built once more for its accessible tree, and
 * composed into a picture. Its captures are kept until the contact sheet has been made from them.
 * Failures are collected as text in the GalleryResult and the run goes on; only a missing folder
 * or window ends it early.
 */
#include "GalleryRun.h"
#include <cstdlib>
#include <map>
#include <memory>
#include "AccessibleTreeText.h"
#include "GalleryPages.h"
#include "GalleryPicture.h"
#include "GallerySite.h"

namespace gallery {

// The extern declaration in the header is what makes this const visible to other sources; without
// it a const at namespace scope stays local.
const wchar_t* const kContactSheet = L"contact-sheet.png";

namespace {

const int kPictureWidth = 1100;

// Pixels are laid out as 0xAARRGGBB, so shift 0 reads blue, 8 green and 16 red.
int Channel(DWORD pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

// The tolerance is inclusive and applies to each channel alone: with 8, channel values 30 and 38
// count as equal, 30 and 39 do not. Alpha is not compared.
bool Differ(DWORD a, DWORD b, int tolerance)
{
    for (int shift : {0, 8, 16})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance)
            return true;
    return false;
}

// A state painted nothing when hardly a pixel differs from the window's
// background.
bool IsBlank(const Capture& capture)
{
    // A COLORREF keeps red in its low byte while a captured pixel keeps it in bits 16 to 23, so
    // the channels are swapped here: RGB(15, 21, 30) becomes 0xFF0F151E.
    const DWORD back = 0xFF000000u | (GetRValue(GalleryWindow::kBackColor) << 16) |
                       (GetGValue(GalleryWindow::kBackColor) << 8) | GetBValue(GalleryWindow::kBackColor);
    int drawn = 0;
    // The count rises only for pixels that differ, and the twelfth one ends the scan. Eleven stray
    // pixels still count as blank, and so does a capture without pixels.
    for (DWORD pixel : capture.pixels)
        if (Differ(pixel, back, 8) && ++drawn >= 12)
            return false;
    return true;
}

// Two states look the same when hardly a pixel tells them apart.
bool LookAlike(const Capture& a, const Capture& b)
{
    // Captures of different sizes are never alike. The check also keeps the loop below inside
    // b.pixels, since it runs over the size of a.
    if (a.width != b.width || a.height != b.height)
        return false;
    // Three differing pixels are still taken as the same picture; the fourth settles it.
    int different = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        if (Differ(a.pixels[i], b.pixels[i], 6) && ++different >= 4)
            return false;
    return true;
}

// Creates each folder along the path in turn, because CreateDirectoryW makes only the last part of
// the path it is given. For "C:\out\pics" the prefixes are "C:" (skipped as a drive), "C:\out" and
// "C:\out\pics". An empty path succeeds without creating anything.
bool MakeFolders(const std::wstring& path)
{
    std::wstring sofar;
    // The index runs one past the last character so that the final part, which no separator
    // follows, is created too.
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == L'\\' || path[i] == L'/') {
            if (!sofar.empty() && sofar.back() != L':' && !::CreateDirectoryW(sofar.c_str(), nullptr) &&
                ::GetLastError() != ERROR_ALREADY_EXISTS)
                return false;
        }
        if (i < path.size())
            sofar += path[i];
    }
    return true;
}

std::wstring Join(const std::wstring& dir, const std::wstring& name)
{
    // An empty folder gives the bare name, which is then relative to the current directory.
    if (dir.empty() || dir.back() == L'\\' || dir.back() == L'/')
        return dir + name;
    return dir + L"\\" + name;
}

// The states stand in the order of entry->states, so one index serves both. The entry is only
// pointed at, not owned.
struct EntryCaptures {
    const GalleryEntry* entry;
    std::vector<Capture> states;
};

// The cells receive the addresses of the captures, so `captures` must outlive them and its vector
// must not be resized meanwhile.
std::vector<LabelledCell> CellsOf(const EntryCaptures& captures)
{
    std::vector<LabelledCell> cells;
    for (size_t i = 0; i < captures.states.size(); ++i)
        cells.push_back({&captures.states[i], captures.entry->states[i].label});
    return cells;
}

// A null image, from a composition that failed, is reported just like a file that could not be
// written.
void Save(Gdiplus::Bitmap* image, const std::wstring& path, GalleryResult& result)
{
    if (image && SavePng(*image, path))
        result.written.push_back(path);
    else
        result.errors.push_back(L"could not write " + path);
}

void WriteSkinLayout(PictureText& text, const std::wstring& dir, const Skins::SkinLayout& layout,
                     GalleryResult& result)
{
    std::unique_ptr<Gdiplus::Bitmap> picture = DrawSkinLayout(text, layout);
    if (!picture) {
        result.errors.push_back(std::wstring(layout.file) + L" did not load or does not divide into " +
                                std::to_wstring(layout.cells) + L" cells");
        return;
    }
    Save(picture.get(), Join(dir, SkinPictureName(layout.file)), result);
}

// Both tables take the same path, and a layout that fails only adds its error, so the ones after
// it are still drawn.
void WriteSkinLayouts(PictureText& text, const std::wstring& dir, GalleryResult& result)
{
    for (const Skins::SkinLayout& layout : Skins::kSkinLayouts)
        WriteSkinLayout(text, dir, layout, result);
    for (const Skins::SkinLayout& layout : Skins::kStripOrders)
        WriteSkinLayout(text, dir, layout, result);
}

} // namespace

// The entry is built anew for each state, so no state inherits what an earlier driver did. The
// result has one capture per state, in order, or is empty when a setup failed.
std::vector<Capture> CaptureStates(GallerySite& site, const GalleryEntry& entry, std::vector<std::wstring>& errors)
{
    std::vector<Capture> states;
    for (const GalleryState& state : entry.states) {
        std::wstring error;
        if (!site.Build(entry, error)) {
            errors.push_back(error);
            // Captures already taken are dropped as well: callers pair captures with labels by
            // index, and RunGallery skips an entry that has none.
            states.clear();
            break;
        }
        // A state without a driver shows the controls as the setup left them.
        if (state.drive)
            state.drive(site);
        states.push_back(site.CaptureRegion());
        const std::wstring name = std::wstring(entry.className) + L" \"" + state.label + L"\"";
        if (IsBlank(states.back()))
            errors.push_back(name + L" painted nothing");
        // Only earlier states are compared, so each pair is looked at once. For the third state, i
        // takes 0 and 1 and the new capture at index 2 is left out.
        for (size_t i = 0; i + 1 < states.size(); ++i)
            if (LookAlike(states[i], states.back()))
                errors.push_back(name + L" looks like \"" + entry.states[i].label + L"\"");
    }
    site.Reset();
    return states;
}

std::wstring AccessibleTreeOf(GallerySite& site, const GalleryEntry& entry)
{
    std::wstring error, tree;
    if (site.Build(entry, error) && !entry.states.empty()) {
        if (entry.states.front().drive)
            entry.states.front().drive(site);
        tree = demo::DumpAccessibleTree(site.Host().GetPaintWnd());
    }
    site.Reset();
    // The window's own line goes: whether the window has the focus depends
    // on the other windows of the desktop, not on the control.
    std::wstring controls;
    // Starting at the first line break drops the first line. A tree without a line break gives an
    // empty result, which RunGallery reports.
    size_t start = tree.find(L'\n');
    while (start != std::wstring::npos && start + 1 < tree.size()) {
        const size_t end = tree.find(L'\n', start + 1);
        // One level of indent (two spaces) goes from each line, since the parent line is gone:
        // "window\n  button\n    text\n" becomes "button\n  text\n". The last line may lack its
        // line break; it gets one here.
        std::wstring line = tree.substr(start + 1, end == std::wstring::npos ? std::wstring::npos : end - start - 1);
        controls += (line.compare(0, 2, L"  ") == 0 ? line.substr(2) : line) + L"\n";
        start = end;
    }
    return controls;
}

std::wstring EntryPictureName(const wchar_t* className) { return std::wstring(className) + L".png"; }

// Runs of separators and underscores shrink to a single '_', so "tabs//blue.bmp" becomes
// "skin-tabs_blue.bmp.png", while "tabs/blue.png" becomes "skin-tabs_blue.png" with no second
// ending.
std::wstring SkinPictureName(const wchar_t* skinFile)
{
    std::wstring name = L"skin-";
    wchar_t last = 0;
    for (const wchar_t* p = skinFile; *p; ++p) {
        const wchar_t c = (*p == L'\\' || *p == L'/') ? L'_' : *p;
        if (!(c == L'_' && last == L'_'))
            name += c;
        last = c;
    }
    // Every picture is a PNG, whatever the skin's own format.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, L".png") != 0)
        name += L".png";
    return name;
}

std::vector<std::wstring> ClassesWithoutEntry()
{
    std::vector<std::wstring> missing;
    // The lambda captures nothing, so the vector reaches it through the context pointer.
    EnumControlClassNames(
        [](const wchar_t* name, unsigned, void* context) {
            if (!FindGalleryEntry(name))
                static_cast<std::vector<std::wstring>*>(context)->push_back(name);
            return 1;
        },
        &missing);
    return missing;
}

GalleryResult RunGallery(const std::wstring& pictureDir, const std::wstring& pagesDir)
{
    GalleryResult result;
    // Registration comes before the check for missing entries and before any entry is built,
    // because both look class names up with EnumControlClassNames.
    RegisterGalleryClasses();
    for (const std::wstring& name : ClassesWithoutEntry())
        result.errors.push_back(name + L" has no gallery entry");
    for (const GalleryEntry& entry : GalleryEntries())
        if (!FindGalleryFamily(entry.family))
            result.errors.push_back(std::wstring(entry.className) + L" names a family without prose");
    if (!MakeFolders(pictureDir) || (!pagesDir.empty() && !MakeFolders(pagesDir))) {
        result.errors.push_back(L"could not create " + pictureDir);
        return result;
    }

    std::map<std::wstring, std::wstring> trees; // class name: its accessible tree
    GalleryWindow window;
    if (!window.Open()) {
        result.errors.push_back(L"the gallery window did not open");
        return result;
    }
    {
        // This block ends before the window is destroyed: the site holds a reference to the
        // window, and the text drawer uses a font from its paint manager.
        GallerySite site(window);
        PictureText text(window.GetPaintManager()->FindTempFont(L"Arial"));
        std::vector<EntryCaptures> all;
        for (const GalleryEntry& entry : GalleryEntries()) {
            EntryCaptures captures{&entry, CaptureStates(site, entry, result.errors)};
            if (captures.states.empty())
                continue;
            // The local has been moved from after this line, so the picture below is composed from
            // all.back().
            all.push_back(std::move(captures));
            trees[entry.className] = AccessibleTreeOf(site, entry);
            if (trees[entry.className].empty())
                result.errors.push_back(std::wstring(entry.className) + L" answered no accessible tree");
            std::unique_ptr<Gdiplus::Bitmap> picture =
                ComposeStates(text, entry.className, CellsOf(all.back()), kPictureWidth);
            Save(picture.get(), Join(pictureDir, EntryPictureName(entry.className)), result);
        }
        std::vector<SheetRow> rows;
        // The cells in the rows point into `all`, which must not change until the sheet has been
        // composed.
        for (const EntryCaptures& captures : all)
            rows.push_back({captures.entry->className, CellsOf(captures)});
        std::unique_ptr<Gdiplus::Bitmap> sheet = ComposeSheet(text, rows, 1220);
        Save(sheet.get(), Join(pictureDir, kContactSheet), result);
        WriteSkinLayouts(text, pictureDir, result);
    }
    window.DestroyWindow();
    // The pages come last because they need the finished trees and link pictures that are written
    // above.
    if (!pagesDir.empty())
        WriteReferencePages(pagesDir, pictureDir, trees, result.written, result.errors);
    return result;
}

} // namespace gallery
