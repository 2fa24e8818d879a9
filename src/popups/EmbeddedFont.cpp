/*
 * Builds a GDI+ font family from a font resource in the library's module, without installing the
 * font on the system. Load works on local owners and hands both objects to the members only after
 * the last check, so a failed call leaves the object empty and can be repeated.
 */
#include "EmbeddedFont.h"
#include <memory>
#include "SarvUI/runtime/Manager.h"

namespace SarvUI {

namespace {
const UINT kEmbeddedFontId = 106;
}

bool EmbeddedFont::Load()
{
    if (m_pFamily)
        return true;
    HMODULE module = Manager::GetLibraryInstance();
    HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(kEmbeddedFontId), L"ttf");
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    DWORD size = found ? ::SizeofResource(module, found) : 0;
    if (!data || size == 0)
        return false;
    std::unique_ptr<Gdiplus::PrivateFontCollection> collection(new Gdiplus::PrivateFontCollection);
    if (collection->AddMemoryFont(data, static_cast<INT>(size)) != Gdiplus::Ok || collection->GetFamilyCount() < 1)
        return false;
    // Declared after the collection, so an early return destroys the family first, the same order
    // as in Release.
    std::unique_ptr<Gdiplus::FontFamily> family(new Gdiplus::FontFamily);
    INT count = 0;
    if (collection->GetFamilies(1, family.get(), &count) != Gdiplus::Ok || count < 1 ||
        family->GetLastStatus() != Gdiplus::Ok)
        return false;
    m_pCollection = collection.release();
    m_pFamily = family.release();
    return true;
}

void EmbeddedFont::Release()
{
    delete m_pFamily; // before the collection it refers into
    delete m_pCollection;
    m_pFamily = nullptr;
    m_pCollection = nullptr;
}

} // namespace SarvUI
