#include "GalleryPages.h"
#include <cctype>
#include <map>
#include "Gallery.h"
#include "GalleryPicture.h"
#include "GalleryRun.h"

namespace gallery {

namespace {

std::string U8(const std::wstring& text)
{
    if (text.empty())
        return std::string();
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &out[0], size, nullptr, nullptr);
    return out;
}

std::wstring FullPath(const std::wstring& path)
{
    wchar_t buffer[MAX_PATH * 2];
    const DWORD n = ::GetFullPathNameW(path.c_str(), MAX_PATH * 2, buffer, nullptr);
    std::wstring full = (n > 0 && n < MAX_PATH * 2) ? std::wstring(buffer, n) : path;
    for (wchar_t& c : full)
        if (c == L'/')
            c = L'\\';
    while (!full.empty() && full.back() == L'\\')
        full.pop_back();
    return full;
}

// The anchor a markdown renderer gives a heading: lower case, spaces as
// '-', punctuation other than '-' and '_' dropped.
std::string Anchor(const std::string& heading)
{
    std::string anchor;
    for (char c : heading) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_')
            anchor += static_cast<char>(std::tolower(u));
        else if (c == ' ')
            anchor += '-';
    }
    return anchor;
}

std::map<std::wstring, unsigned> FactorySources()
{
    std::map<std::wstring, unsigned> sources;
    EnumControlClassNames(
        [](const wchar_t* name, unsigned from, void* context) {
            (*static_cast<std::map<std::wstring, unsigned>*>(context))[name] = from;
            return 1;
        },
        &sources);
    return sources;
}

std::string FactoryText(unsigned sources)
{
    const bool host = sources & CONTROL_CLASS_HOST, container = sources & CONTROL_CLASS_CONTAINER;
    if (host && container)
        return "the window host's (`CreateControl` on the dialog) and the container's (`MPanel::CreateControl`)";
    if (host)
        return "the window host's only (`CreateControl` on the dialog)";
    if (container)
        return "the container's only (`MPanel::CreateControl`, for example on a tab page)";
    if (sources & CONTROL_CLASS_REGISTERED)
        return "registered by the host program (`RegisterControlClass`), so both factories build it";
    return "none: its owner creates it";
}

bool UsedBy(const Skins::SkinLayout& layout, const wchar_t* className)
{
    const std::wstring users = layout.users;
    const std::wstring name = className;
    size_t start = 0;
    while (start <= users.size()) {
        size_t end = users.find(L',', start);
        if (end == std::wstring::npos)
            end = users.size();
        std::wstring item = users.substr(start, end - start);
        while (!item.empty() && item.front() == L' ')
            item.erase(item.begin());
        if (item == name)
            return true;
        start = end + 1;
    }
    return false;
}

std::string CellOrder(const Skins::SkinLayout& layout)
{
    std::string order;
    for (int i = 0; i < layout.cells; ++i)
        order += (i ? ", " : "") + std::to_string(i) + " " + U8(layout.states[i]);
    return order;
}

std::string CellText(const Skins::SkinLayout& layout)
{
    int w = 0, h = 0;
    std::string text = std::to_string(layout.cells);
    if (SkinCellSize(layout, w, h))
        text += (layout.cells == 1 ? " image of " : " of ") + std::to_string(w) + " \xC3\x97 " + std::to_string(h);
    if (layout.cells > 1)
        text += layout.arrangement == Skins::SKIN_CELLS_DOWN ? ", stacked" : ", side by side";
    return text;
}

struct Links {
    std::wstring pages;
    std::wstring pictures;
    const std::map<std::wstring, std::wstring>* trees;
    std::string To(const std::wstring& file) const { return PictureLink(pages, pictures, file); }
};

// --- controls.md -------------------------------------------------------------

void WriteSkinTable(std::string& md, const Links& links, const wchar_t* className)
{
    std::vector<std::pair<const Skins::SkinLayout*, bool>> used; // layout, is an example of a caller-named strip
    for (const Skins::SkinLayout& layout : Skins::kSkinLayouts)
        if (UsedBy(layout, className))
            used.push_back({&layout, false});
    for (const Skins::SkinLayout& layout : Skins::kStripOrders)
        if (UsedBy(layout, className))
            used.push_back({&layout, true});
    if (used.empty()) {
        md += "- Skins: none of its own.\n\n";
        return;
    }
    md += "- Skins (the picture shows each cell enlarged, with its index and state):\n\n"
          "| Skin | Cells | Cell order |\n|---|---|---|\n";
    for (const auto& u : used) {
        const std::string file = U8(u.first->file);
        md += "| [`" + file + "`](skins.md#" + Anchor(file) + ")" + (u.second ? " (caller's choice; the default theme's)" : "") +
              " | " + CellText(*u.first) + " | " + CellOrder(*u.first) + " |\n";
    }
    md += "\n";
    for (const auto& u : used)
        md += "![" + U8(u.first->file) + " cell layout](" + links.To(SkinPictureName(u.first->file)) + ")\n";
    md += "\n";
}

// The tree as the gallery window reports it, for the control built as in
// the first picture above.
void WriteAccessibleTree(std::string& md, const Links& links, const GalleryEntry& entry)
{
    auto found = links.trees->find(entry.className);
    if (found == links.trees->end() || found->second.empty())
        return;
    std::string tree = U8(found->second);
    while (!tree.empty() && tree.back() == '\n')
        tree.pop_back();
    md += "- Accessible tree (role \"name\" [state] value=..., the elements under the gallery window with the "
          "control as in the first picture, \"" + U8(entry.states.front().label) + "\"):\n\n```text\n" + tree + "\n```\n\n";
}

void WriteClass(std::string& md, const Links& links, const GalleryEntry& entry,
                const std::map<std::wstring, unsigned>& sources)
{
    const std::string name = U8(entry.className);
    std::string states;
    for (size_t i = 0; i < entry.states.size(); ++i)
        states += (i ? "; " : "") + U8(entry.states[i].label);
    auto found = sources.find(entry.className);
    md += "### `" + name + "`\n\n" + U8(entry.summary) + "\n\n";
    md += "![" + name + ": " + states + "](" + links.To(EntryPictureName(entry.className)) + ")\n\n";
    md += "- Factories: " + FactoryText(found == sources.end() ? 0u : found->second) + ".\n";
    md += "- States shown: " + states + ".\n";
    WriteSkinTable(md, links, entry.className);
    WriteAccessibleTree(md, links, entry);
}

void WriteFamily(std::string& md, const Links& links, const GalleryFamily& family,
                 const std::map<std::wstring, unsigned>& sources)
{
    md += std::string("## ") + family.title + "\n\n" + family.purpose + "\n\n```cpp\n" + family.example + "\n```\n\n";
    if (*family.notifications)
        md += "Notifications to the parent's `OnBaseMessage` (identifier: the control's):\n\n"
              "| Code | wParam | lParam | When |\n|---|---|---|---|\n" +
              std::string(family.notifications) + "\n";
    else
        md += "Sends no notifications.\n\n";
    for (const GalleryEntry& entry : GalleryEntries())
        if (std::string(entry.family) == family.key)
            WriteClass(md, links, entry, sources);
}

std::string ControlsPage(const Links& links)
{
    const auto sources = FactorySources();
    std::string md =
        "# Controls\n\n"
        "<!-- Written by scripts/gallery.sh (sarvui_demo --gallery). Edit the rows in demo/gallery/GalleryEntries.cpp "
        "and the prose in demo/gallery/GalleryFamilies.cpp, then run the script; do not edit this file. -->\n\n"
        "Every class the library's factories know, built in a real window by the demo program's gallery mode and "
        "driven into each state by real window messages (pointer moves, presses and releases, the wheel) or by the "
        "class's own setters. Each picture is what the library painted, read back from the window's frame. Skin "
        "layouts and how to make a theme: [skins.md](skins.md).\n\n"
        "![Every control in its states](" + links.To(kContactSheet) + ")\n\n"
        "Controls are created by class name: `CreateControl(className, id, rect, text, a, b)` on the dialog (the "
        "window host's factory) or on a container (`MPanel::CreateControl`); for most classes `a` is the visible "
        "flag and `b` the enabled flag. Notifications reach the parent's `OnBaseMessage(id, code, wParam, lParam)`; "
        "the dialog turns them into its virtual `MDialog::OnMessage`. The class names both factories accept are "
        "listed at run time by `EnumControlClassNames`.\n\n"
        "| Family | Classes |\n|---|---|\n";
    for (const GalleryFamily& family : GalleryFamilies()) {
        std::string classes;
        for (const GalleryEntry& entry : GalleryEntries())
            if (std::string(entry.family) == family.key)
                classes += (classes.empty() ? "`" : ", `") + U8(entry.className) + "`";
        md += std::string("| [") + family.title + "](#" + Anchor(family.title) + ") | " + classes + " |\n";
    }
    md += "\n";
    for (const GalleryFamily& family : GalleryFamilies())
        WriteFamily(md, links, family, sources);
    return md;
}

// --- skins.md ----------------------------------------------------------------

void WriteLayout(std::string& md, const Links& links, const Skins::SkinLayout& layout)
{
    const std::string file = U8(layout.file);
    md += "### `" + file + "`\n\n";
    md += "![" + file + " cell layout](" + links.To(SkinPictureName(layout.file)) + ")\n\n";
    md += "- Cells: " + CellText(layout) + ". Order: " + CellOrder(layout) + ".\n";
    if (layout.border > 0)
        md += "- Kept border: " + std::to_string(layout.border) + " pixels (dashed in the picture).\n";
    md += "- Used by: " + U8(layout.users) + ". " + U8(layout.note) + "\n\n";
}

const char* const kSkinsIntro = R"(# Skins and themes

<!-- Written by scripts/gallery.sh (sarvui_demo --gallery). The prose is in demo/gallery/GalleryPages.cpp, the
layouts in include/SarvUI/render/SkinNames.h (kSkinLayouts, kStripOrders); do not edit this file. -->

A theme is a folder of PNG images (and one GIF) that the controls draw themselves from. This page says where the
library looks for them, how a strip of cells maps to a control's states, how cells are stretched, and shows every
skin the library loads by a fixed name with its cells labelled. The controls in their states are on
[controls.md](controls.md).

## The theme folder

The library reads skins from `skins\theme1\` beside the running program: `Manager::GetSkinPath(file)` is the
executable's folder, `skins\`, the theme (`theme1\`) and the file name. Every skin name is a bare file name resolved
there; a few live in subfolders that are part of the name (`icon\`, `logo\`, `loading\`). Names a control loads by
itself are fixed (below); the others are passed by the host program (`SetImage(file, cells)`, `InsertItem(..., file,
cells, ...)`), and the default theme has a ready file for each of them. A host program ships the folder beside its
executable; `sarvui_deploy_runtime(target)` in CMake copies the default theme there.

Images are loaded with GDI+. Skins set with `SetImage` go through the window's image cache
(`PaintManager::AddImgResInfo`), shared by every control of the window and keyed by file name; the cache keeps the
cell count of the first request. A file that does not load leaves the control without a skin: it then draws only the
background beneath it (and its caption).

## Strips and states

A skin strip holds equal cells side by side (two layouts, noted below, stack them): cell width = image width / cell
count. The cell drawn is the control's visual state: 0 normal, 1 hover, 2 pressed, 3 disabled; check and radio
buttons add 4 while checked, so their strips have eight cells. Transparent pixels show what lies beneath: a control
copies the window's pixels under it before it draws its cell.

## Nine-grid framing

Controls that stretch a cell to their own size draw it as a nine-grid (`MRender::DrawImageFrame`): a border of b
pixels on every side cuts both the cell and the destination into nine pieces; the corners are copied 1:1, the four
edges stretch along their length and the centre stretches both ways. With b = 0 the whole cell stretches.
`MButton` uses its frame size (10 pixels unless `SetFrameSize` says otherwise), `UpgradeButton` and
`DownloadButton` 8, the balloon tip's background 6, and the window background in `BACK_MODE` 1 the mode's parameter.
Keep anything that must not stretch (rounded corners, a border line) inside the border, and make cells at least 2b
wide and high. The scroll bars keep 6-pixel caps at both ends of their length and stretch only the middle. The
dashed lines in the pictures below mark the kept border.

## The default theme

`skins/theme1/` is generated by `tools/skingen/skingen.py` (Python 3, standard library only; a run always writes
the same bytes), and committed. Shapes are signed distance functions filled with one sample per pixel, which gives
one-pixel anti-aliased edges; the palette sits at the top of the script. It also writes the two scroll-bar skins
built into `SarvUI.dll` (`src/resources/scroll_v.png`, `scroll_h.png`, PNG resources 102 and 101).

    python3 tools/skingen/skingen.py              # regenerates skins/theme1/ and the two resources
    python3 tools/skingen/skingen.py --out DIR    # writes the same tree under DIR

To add a skin, write a function that draws its cells, add a row to `theme_files()` (strips are joined with `hstrip`),
run the script and commit the images. A name the library loads itself also gets a constant and a row in
`kSkinLayouts` of `include/SarvUI/render/SkinNames.h`; `scripts/gallery.sh` then draws its layout here (its test
fails while a fixed name has no row).

## Fixed skin names

)";

std::string SkinsPage(const Links& links)
{
    std::string md = kSkinsIntro;
    for (const Skins::SkinLayout& layout : Skins::kSkinLayouts)
        WriteLayout(md, links, layout);
    md += "## Strips the host program names\n\n"
          "The cell order each class expects of a strip passed to it, shown with the default theme's file.\n\n";
    for (const Skins::SkinLayout& layout : Skins::kStripOrders)
        WriteLayout(md, links, layout);
    return md;
}

void WriteFile(const std::wstring& path, const std::string& text, std::vector<std::wstring>& written,
               std::vector<std::wstring>& errors)
{
    // Written next to the page and moved over it, so a failed write leaves
    // the old page.
    const std::wstring temp = path + L".tmp";
    HANDLE file = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        errors.push_back(L"could not write " + path);
        return;
    }
    DWORD done = 0;
    const BOOL ok = ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &done, nullptr);
    ::CloseHandle(file);
    if (!ok || done != text.size()) {
        ::DeleteFileW(temp.c_str());
        errors.push_back(L"could not write " + path);
        return;
    }
    if (::MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
        written.push_back(path);
    else
        errors.push_back(L"could not write " + path);
}

} // namespace

std::string PictureLink(const std::wstring& pagesDir, const std::wstring& pictureDir, const std::wstring& file)
{
    const std::wstring pages = FullPath(pagesDir), pictures = FullPath(pictureDir);
    std::wstring link;
    if (pictures.size() > pages.size() && pictures[pages.size()] == L'\\' &&
        ::CompareStringOrdinal(pictures.c_str(), static_cast<int>(pages.size()), pages.c_str(),
                               static_cast<int>(pages.size()), TRUE) == CSTR_EQUAL)
        link = pictures.substr(pages.size() + 1) + L"\\" + file;
    else
        link = pictures + L"\\" + file;
    for (wchar_t& c : link)
        if (c == L'\\')
            c = L'/';
    return U8(link);
}

void WriteReferencePages(const std::wstring& pagesDir, const std::wstring& pictureDir,
                         const std::map<std::wstring, std::wstring>& trees, std::vector<std::wstring>& written,
                         std::vector<std::wstring>& errors)
{
    const Links links{pagesDir, pictureDir, &trees};
    const std::wstring dir = FullPath(pagesDir);
    WriteFile(dir + L"\\controls.md", ControlsPage(links), written, errors);
    WriteFile(dir + L"\\skins.md", SkinsPage(links), written, errors);
}

} // namespace gallery
