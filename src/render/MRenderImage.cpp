// Skin images from files and resources.
#include "SarvUI/render/MRender.h"
#include <objbase.h>
#include "render/GdiHolders.h"

namespace SarvUI {

namespace {

// Keeps an image only when GDI+ reports it loaded.
Gdiplus::Image* KeepIfLoaded(Gdiplus::Image* image)
{
    if (image && image->GetLastStatus() == Gdiplus::Ok && image->GetWidth() > 0 && image->GetHeight() > 0)
        return image;
    delete image;
    return nullptr;
}

// A movable global block holding a copy of the bytes; null on failure.
HGLOBAL CopyToGlobal(const void* bytes, DWORD size)
{
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block)
        return nullptr;
    void* target = ::GlobalLock(block);
    if (!target) {
        ::GlobalFree(block);
        return nullptr;
    }
    ::CopyMemory(target, bytes, size);
    ::GlobalUnlock(block);
    return block;
}

} // namespace

Gdiplus::Image* MRender::LoadImageFromFile(CString path)
{
    if (path.IsEmpty())
        return nullptr;
    return KeepIfLoaded(Gdiplus::Image::FromFile(path));
}

Gdiplus::Image* MRender::LoadImageFromIDResource(unsigned id, CString type, HINSTANCE module)
{
    if (type.IsEmpty() || id == 0 || id > 0xFFFF)
        return nullptr;
    HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (!resource)
        return nullptr;
    const DWORD size = ::SizeofResource(module, resource);
    HGLOBAL loaded = size ? ::LoadResource(module, resource) : nullptr;
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (!bytes)
        return nullptr;

    HGLOBAL block = CopyToGlobal(bytes, size);
    if (!block)
        return nullptr;
    // The stream owns the block: GDI+ holds the stream for as long as the
    // image lives, and the block goes with the stream's last reference.
    render::ComRef<IStream> stream;
    if (FAILED(::CreateStreamOnHGlobal(block, TRUE, stream.out())) || !stream.get()) {
        ::GlobalFree(block);
        return nullptr;
    }
    return KeepIfLoaded(Gdiplus::Image::FromStream(stream.get()));
}

} // namespace SarvUI
