#pragma once
// The control gallery: every class the factories know, built in a real
// window and driven into each of its states by real window messages, then
// captured from the painted frame. The rows live in GalleryEntries.cpp.
#include <string>
#include <vector>
#include <SarvUI.h>

namespace gallery {

using namespace SarvUI;

class GallerySite;

// One state of an entry: its label and what brings the control into it.
struct GalleryState {
    const wchar_t* label;
    void (*drive)(GallerySite& site);
};

// One class of the gallery.
struct GalleryEntry {
    const wchar_t* className;  // as the factory knows it, or the class a container owns
    const char* family;        // key of a GalleryFamily (GalleryFamilies.cpp)
    // Creates the control(s) through the site and gives them skins, text and
    // size; returns the control the states are driven on (null: failed).
    MControl* (*setup)(GallerySite& site);
    std::vector<GalleryState> states;
    const wchar_t* summary;    // one sentence for the reference page
};

// The prose of one family section of the reference page.
struct GalleryFamily {
    const char* key;
    const char* title;
    const char* purpose;        // what the family is for (markdown)
    const char* example;        // a short C++ example of creating one
    const char* notifications;  // markdown table rows "| code | wParam | lParam | when |", or empty
};

const std::vector<GalleryEntry>& GalleryEntries();
const std::vector<GalleryFamily>& GalleryFamilies();
const GalleryEntry* FindGalleryEntry(const wchar_t* className);
const GalleryFamily* FindGalleryFamily(const char* key);

// Classes a host program registers that the gallery shows (the demo's own
// container); registered before the gallery runs and before it is compared
// with the factory.
void RegisterGalleryClasses();

// The states that most entries share (GalleryEntries.cpp).
extern const GalleryState kNormal;
extern const GalleryState kHover;
extern const GalleryState kPressed;
extern const GalleryState kDisabled;
extern const GalleryState kChecked;
extern const GalleryState kCheckedHover;
extern const GalleryState kCheckedPressed;
extern const GalleryState kCheckedDisabled;

} // namespace gallery
