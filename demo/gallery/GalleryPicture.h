#pragma once
// The gallery's pictures: captured state cells laid out with their labels,
// the contact sheet of every class, and labelled drawings of skin layouts.
#include <memory>
#include <string>
#include <vector>
#include "GallerySite.h"

namespace gallery {

// A captured cell and what it shows.
struct LabelledCell {
    const Capture* capture;
    std::wstring label;
};

// Fonts for labels and titles, from a family the caller keeps alive (the
// host's "Arial"), or the system's sans serif when there is none.
class PictureText {
public:
    explicit PictureText(Gdiplus::FontFamily* family);
    Gdiplus::Font& Label() { return *m_label; }
    Gdiplus::Font& Title() { return *m_title; }
    // Width of a text in pixels, rounded up.
    int Measure(const std::wstring& text, Gdiplus::Font& font);

private:
    std::unique_ptr<Gdiplus::FontFamily> m_generic;
    std::unique_ptr<Gdiplus::Font> m_label;
    std::unique_ptr<Gdiplus::Font> m_title;
    Gdiplus::Bitmap m_scratch{1, 1, PixelFormat32bppARGB};
};

// One class's picture: its name over its states, wrapped at maxWidth.
std::unique_ptr<Gdiplus::Bitmap> ComposeStates(PictureText& text, const std::wstring& title,
                                               const std::vector<LabelledCell>& cells, int maxWidth);

// Every class's states, one row each with the name at the left.
struct SheetRow {
    std::wstring name;
    std::vector<LabelledCell> cells;
};
std::unique_ptr<Gdiplus::Bitmap> ComposeSheet(PictureText& text, const std::vector<SheetRow>& rows, int maxWidth);

// A skin file enlarged, its cells framed and labelled with their index and
// state, the fixed border drawn as guides. Null when the file does not load
// or does not divide into its cells.
std::unique_ptr<Gdiplus::Bitmap> DrawSkinLayout(PictureText& text, const Skins::SkinLayout& layout);

// The size of one cell of a skin file as it is on disk; false when the file
// does not load.
bool SkinCellSize(const Skins::SkinLayout& layout, int& width, int& height);

bool SavePng(Gdiplus::Bitmap& image, const std::wstring& path);

} // namespace gallery
