#pragma once
#include <memory>
#include <vector>
#include "MRender.h"
#include "../Lock.h"

namespace SarvUI {

// One image strip of an image list. The record owns its image.
struct SARVUI_API _M_IAMGELIST {
    Gdiplus::Image* image = nullptr; // null when loading failed
    int cellWidth = 0;               // image width / cell count; 0 when not loaded
    int height = 0;                  // image height; 0 when not loaded
    int id = 0;                      // chosen by the caller
    int cellCount = 1;               // at least 1
    CString path;                    // as passed

    _M_IAMGELIST() = default;
    ~_M_IAMGELIST();
    _M_IAMGELIST(const _M_IAMGELIST&) = delete;
    _M_IAMGELIST& operator=(const _M_IAMGELIST&) = delete;
};

// A thread-safe list of image strips, used by list controls for item icons.
class SARVUI_API MImageList {
public:
    MImageList();
    ~MImageList();
    MImageList(const MImageList&) = delete;
    MImageList& operator=(const MImageList&) = delete;

    // Appends; the new index, or -1 for a null path.
    int AddImage(const wchar_t* path, int id, int cellCount);
    // position -1 appends (result: the new index); 0 .. count-1 inserts
    // before that item (result -1); any other position adds nothing (-1).
    int InsertImage(int position, const wchar_t* path, int id, int cellCount);

    // Draws the first cell (or the cell of state) stretched to dest; nothing
    // for a bad index, a missing image or a state outside the strip.
    void DrawItemIcon(Gdiplus::Graphics& graphics, CRect dest, int index);
    void DrawItemIcon(Gdiplus::Graphics& graphics, CRect dest, int index, int state);

    // Draw size for the list controls' icon column (not used by the list).
    int SetDrawImgSize(int width, int height);
    CSize GetIconSize();

    // Null for a bad index or an unknown id (first match by id).
    _M_IAMGELIST* GetItemImageData(int index);
    _M_IAMGELIST* GetImageDataByID(int id);
    // Empty string for a bad index or an unknown id.
    CString GetImagePath(int index);
    CString GetImagePathByID(int id);
    int GetImageCount();
    int DelAllImages();

private:
    std::vector<std::unique_ptr<_M_IAMGELIST>> m_items;
    CriticalSection m_lock;
    int m_nDrawWidth = 0;
    int m_nDrawHeight = 0;
};

} // namespace SarvUI
