#pragma once
// The library's embedded TrueType font (resource 106 of type "ttf") as a
// GDI+ family. The collection is kept as long as the family: a family
// refers into its collection.
#include "SarvUI/render/MRender.h"

namespace SarvUI {

class EmbeddedFont {
public:
    EmbeddedFont() = default;
    ~EmbeddedFont() { Release(); }
    EmbeddedFont(const EmbeddedFont&) = delete;
    EmbeddedFont& operator=(const EmbeddedFont&) = delete;

    // True when the family is available (loaded now or before).
    bool Load();
    void Release();
    Gdiplus::FontFamily* Family() const { return m_pFamily; }

private:
    Gdiplus::PrivateFontCollection* m_pCollection = nullptr;
    Gdiplus::FontFamily* m_pFamily = nullptr;
};

} // namespace SarvUI
