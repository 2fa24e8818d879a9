#pragma once
// Loading of the images a popup owns: from the skin folder or from the
// library's resources. A new image replaces (and frees) the old one only
// when it loaded; a failed load leaves the slot as it was.
#include "SarvUI/render/MRender.h"
#include "SarvUI/runtime/Manager.h"

namespace SarvUI {

inline Gdiplus::Image* LoadSkinImage(const CString& file)
{
    if (file.IsEmpty())
        return nullptr;
    return MRender::LoadImageFromFile(Manager::GetSkinPath(file.GetString()));
}

inline Gdiplus::Image* LoadLibraryImage(unsigned id, const CString& type)
{
    if (type.IsEmpty())
        return nullptr;
    return MRender::LoadImageFromIDResource(id, type, Manager::GetLibraryInstance());
}

inline int StoreImage(Gdiplus::Image*& slot, SIZE* size, Gdiplus::Image* loaded)
{
    if (!loaded)
        return 0;
    delete slot;
    slot = loaded;
    if (size) {
        size->cx = static_cast<LONG>(loaded->GetWidth());
        size->cy = static_cast<LONG>(loaded->GetHeight());
    }
    return 1;
}

} // namespace SarvUI
