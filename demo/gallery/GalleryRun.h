#pragma once
// Runs the gallery: builds every entry in each of its states, checks that
// the states can be told apart, writes the pictures and the reference pages.
#include <string>
#include <vector>
#include "Gallery.h"

namespace gallery {

struct GalleryResult {
    std::vector<std::wstring> written; // full paths of the files written
    std::vector<std::wstring> errors;  // empty when everything was drawn
};

// Writes into `pictureDir` one PNG per entry (EntryPictureName), the contact
// sheet (kContactSheet) and one PNG per skin layout (SkinPictureName); with
// a non-empty `pagesDir`, also controls.md and skins.md there, linking the
// pictures. Creates the folders. Errors name a class without an entry, an
// entry whose setup failed, a state that painted nothing or that looks like
// another state of its entry, a skin that did not load, a file not written.
GalleryResult RunGallery(const std::wstring& pictureDir, const std::wstring& pagesDir);

class GallerySite;
struct Capture;

// Builds the entry once per state in the site's window, drives it into the
// state and captures it; adds an error for a failed setup, a state that
// painted nothing and a state that looks like an earlier one.
std::vector<Capture> CaptureStates(GallerySite& site, const GalleryEntry& entry, std::vector<std::wstring>& errors);

// The accessible tree under the gallery window with the entry built and
// driven into its first state: role, name, state and value of each element.
std::wstring AccessibleTreeOf(GallerySite& site, const GalleryEntry& entry);

// The class names the factories know (EnumControlClassNames) that have no
// entry.
std::vector<std::wstring> ClassesWithoutEntry();

extern const wchar_t* const kContactSheet;
std::wstring EntryPictureName(const wchar_t* className);
// "skin-" and the skin file's path with separators turned into '_'.
std::wstring SkinPictureName(const wchar_t* skinFile);

} // namespace gallery
