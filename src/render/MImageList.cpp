// Thread-safe list of image strips for item icons.
#include "SarvUI/render/MImageList.h"
#include <new>

namespace SarvUI {

_M_IAMGELIST::~_M_IAMGELIST()
{
    // The entry owns its image, so dropping the unique_ptr that holds the entry frees the picture
    // too.
    delete image;
}

MImageList::MImageList() = default;

MImageList::~MImageList()
{
    DelAllImages();
}

int MImageList::AddImage(const wchar_t* path, int id, int cellCount)
{
    return InsertImage(-1, path, id, cellCount);
}

int MImageList::InsertImage(int position, const wchar_t* path, int id, int cellCount)
{
    // -1 appends; otherwise the position must be an existing index. With three entries 0 to 2 are
    // accepted and 3 is not, and an empty list accepts only -1.
    if (!path || position < -1 || position > GetImageCount() - 1)
        return -1;

    std::unique_ptr<_M_IAMGELIST> item(new (std::nothrow) _M_IAMGELIST());
    if (!item)
        return -1;
    item->id = id;
    item->cellCount = cellCount < 1 ? 1 : cellCount;
    item->path = path;
    // Loaded before the lock is taken, so a slow file does not hold up other threads. An entry
    // whose image failed to load is still added, and DrawItemIcon draws nothing for it.
    item->image = MRender::LoadImageFromFile(item->path);
    if (item->image) {
        item->height = static_cast<int>(item->image->GetHeight());
        item->cellWidth = MRender::GetStripCellWidth(static_cast<int>(item->image->GetWidth()), item->cellCount);
    }

    ScopedLock lock(m_lock);
    const int count = static_cast<int>(m_items.size());
    try {
        if (position == -1) {
            m_items.push_back(std::move(item));
            return count;
        }
        // The list may have shrunk while the image loaded.
        if (position < count)
            m_items.insert(m_items.begin() + position, std::move(item));
    } catch (const std::bad_alloc&) {
    }
    return -1;
}

void MImageList::DrawItemIcon(Gdiplus::Graphics& graphics, CRect dest, int index)
{
    DrawItemIcon(graphics, dest, index, 0);
}

void MImageList::DrawItemIcon(Gdiplus::Graphics& graphics, CRect dest, int index, int state)
{
    _M_IAMGELIST* item = GetItemImageData(index);
    // The state picks the cell: with cells 16 wide, state 2 is copied from x 32 and scaled to
    // dest. A state outside the strip draws nothing.
    if (!item || !item->image || item->cellWidth <= 0 || state < 0 || state >= item->cellCount)
        return;
    graphics.DrawImage(item->image, Gdiplus::Rect(dest.left, dest.top, dest.Width(), dest.Height()),
                       item->cellWidth * state, 0, item->cellWidth, item->height, Gdiplus::UnitPixel);
}

int MImageList::SetDrawImgSize(int width, int height)
{
    // GetIconSize reports this size; DrawItemIcon does not use it and fills the rectangle it is
    // given.
    m_nDrawWidth = width;
    m_nDrawHeight = height;
    return 1;
}

CSize MImageList::GetIconSize()
{
    return CSize(m_nDrawWidth, m_nDrawHeight);
}

_M_IAMGELIST* MImageList::GetItemImageData(int index)
{
    ScopedLock lock(m_lock);
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return nullptr;
    // The list keeps ownership, so callers must not delete the entry or use it after DelAllImages.
    // The lock covers the lookup only.
    return m_items[static_cast<size_t>(index)].get();
}

_M_IAMGELIST* MImageList::GetImageDataByID(int id)
{
    ScopedLock lock(m_lock);
    // Ids are not checked for duplicates when added; the first match in list order is returned.
    for (const auto& item : m_items)
        if (item->id == id)
            return item.get();
    return nullptr;
}

CString MImageList::GetImagePath(int index)
{
    ScopedLock lock(m_lock);
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return CString();
    // The path is copied for the caller while the lock is still held.
    return m_items[static_cast<size_t>(index)]->path;
}

CString MImageList::GetImagePathByID(int id)
{
    ScopedLock lock(m_lock);
    for (const auto& item : m_items)
        if (item->id == id)
            return item->path;
    return CString();
}

int MImageList::GetImageCount()
{
    ScopedLock lock(m_lock);
    return static_cast<int>(m_items.size());
}

int MImageList::DelAllImages()
{
    // Declared outside the locked block, so the images are freed after the lock is released and
    // other threads wait only for the swap.
    std::vector<std::unique_ptr<_M_IAMGELIST>> removed;
    {
        ScopedLock lock(m_lock);
        removed.swap(m_items);
    }
    return 1;
}

} // namespace SarvUI
