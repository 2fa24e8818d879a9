#pragma once
// The reference pages: docs/controls.md (one section per family, one
// subsection per class with its picture, factories, states and skins) and
// docs/skins.md (how to make a theme, every skin layout drawn). Written from
// the gallery's rows, the factory's names and the skin layouts of
// SkinNames.h, so that they follow the library.
#include <map>
#include <string>
#include <vector>

namespace gallery {

// Writes controls.md and skins.md into pagesDir, linking the pictures in
// pictureDir (relative when it lies inside pagesDir); each class's section
// shows its accessible tree from trees (class name: tree text), if any.
void WriteReferencePages(const std::wstring& pagesDir, const std::wstring& pictureDir,
                         const std::map<std::wstring, std::wstring>& trees, std::vector<std::wstring>& written,
                         std::vector<std::wstring>& errors);

// The link from pagesDir to a file of pictureDir, with '/' separators.
std::string PictureLink(const std::wstring& pagesDir, const std::wstring& pictureDir, const std::wstring& file);

} // namespace gallery
