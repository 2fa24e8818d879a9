// Drag and drop: the host as drop target for pictures and as drag source
// for controls that allow it.
#include "SarvUI/host/PaintManager.h"
#include <shellapi.h>
#include <cstdlib>
#include "SarvUI/host/DragDropObjects.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {

namespace {

const int kMaxDropSide = 16384; // pictures beyond this are refused
const UINT kMaxDropPath = 520;

FORMATETC Format(CLIPFORMAT cf, DWORD tymed) { return FORMATETC{cf, nullptr, DVASPECT_CONTENT, -1, tymed}; }

// Sends the picture to the window; a bitmap the window hands back is freed.
void SendPicture(HWND hwnd, HBITMAP bitmap)
{
    // STM_SETIMAGE returns the picture shown before, which the sender has to free. If the window
    // returns the same handle, it is still in use and must stay.
    HBITMAP old = reinterpret_cast<HBITMAP>(
        ::SendMessageW(hwnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
    if (old && old != bitmap)
        ::DeleteObject(old);
}

// A device-dependent bitmap from packed DIB data of `bytes` bytes, or null
// when the header, colour table or pixels do not fit in them.
HBITMAP BitmapFromPackedDib(const BYTE* data, SIZE_T bytes)
{
    // The size is checked before the header is touched, and biSize before anything is placed
    // behind it: the data comes from another program and may be cut short.
    if (!data || bytes < sizeof(BITMAPINFOHEADER))
        return nullptr;
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(data);
    if (header->biSize < sizeof(BITMAPINFOHEADER) || header->biSize > bytes)
        return nullptr;
    // A negative biHeight marks a top-down picture. Widening before taking the absolute value
    // keeps the most negative 32-bit height representable.
    const long long width = header->biWidth, height = std::llabs(static_cast<long long>(header->biHeight));
    const int bits = header->biBitCount;
    if (width <= 0 || height <= 0 || width > kMaxDropSide || height > kMaxDropSide || header->biPlanes != 1)
        return nullptr;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return nullptr;
    if (header->biCompression != BI_RGB && header->biCompression != BI_BITFIELDS)
        return nullptr;
    // Zero biClrUsed means a full table at 8 bits or fewer: 8 bits give 256 entries, or 1024
    // bytes. Above 8 bits it means no table.
    long long colors = header->biClrUsed ? header->biClrUsed : (bits <= 8 ? (1LL << bits) : 0);
    if (colors > 256)
        return nullptr;
    long long table = colors * static_cast<long long>(sizeof(RGBQUAD));
    // With the plain 40-byte header three colour masks follow it; the larger headers carry them
    // inside.
    if (header->biCompression == BI_BITFIELDS && header->biSize == sizeof(BITMAPINFOHEADER))
        table += 3 * sizeof(DWORD);
    // Rows are padded to 4 bytes. At 10 pixels of 24 bits, (240 + 31) / 32 = 8 words, or 32 bytes;
    // ten such rows with a 40-byte header need 360 bytes.
    const long long stride = ((width * bits + 31) / 32) * 4;
    const long long needed = header->biSize + table + stride * height;
    if (needed > static_cast<long long>(bytes))
        return nullptr;
    HDC screen = ::GetDC(nullptr);
    // The pixels are copied into the new bitmap, so the caller may unlock or free its data
    // afterwards.
    HBITMAP bitmap = ::CreateDIBitmap(screen, header, CBM_INIT, data + header->biSize + table,
                                      reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    return bitmap;
}

} // namespace

int PaintManager::InitDragDrop()
{
    if (!m_hWnd || !RegisterTarget(m_hWnd))
        return 0;
    // Init may run again on the same host, so the old list is cleared before the four formats are
    // added.
    ClearSupportedFormats();
    AddSuportedFormat(Format(CF_BITMAP, TYMED_GDI));
    AddSuportedFormat(Format(CF_DIB, TYMED_HGLOBAL));
    AddSuportedFormat(Format(CF_HDROP, TYMED_HGLOBAL));
    AddSuportedFormat(Format(CF_ENHMETAFILE, TYMED_ENHMF));
    return 1;
}

// Returns true when the caller still has to release the medium, and false only when the window has
// taken over the medium's own bitmap. The other formats produce a new bitmap, and the medium stays
// with the caller.
bool PaintManager::OnDrop(FORMATETC* format, STGMEDIUM& medium, DWORD*)
{
    if (!format || !m_hWnd || !::IsWindow(m_hWnd))
        return true;
    // Ends any press the drag left behind, at the release point in client
    // coordinates as the message expects.
    POINT cursor = {0, 0};
    ::GetCursorPos(&cursor);
    ::ScreenToClient(m_hWnd, &cursor);
    ::SendMessageW(m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(cursor.x, cursor.y));

    if (format->cfFormat == CF_DIB && medium.tymed == TYMED_HGLOBAL && medium.hGlobal) {
        const SIZE_T bytes = ::GlobalSize(medium.hGlobal);
        const BYTE* data = static_cast<const BYTE*>(::GlobalLock(medium.hGlobal));
        // A failed lock gives null data, which is refused like a malformed header; that is why the
        // unlock below is conditional.
        HBITMAP bitmap = BitmapFromPackedDib(data, bytes);
        if (data)
            ::GlobalUnlock(medium.hGlobal);
        if (bitmap)
            SendPicture(m_hWnd, bitmap);
        return true;
    }
    if (format->cfFormat == CF_BITMAP && medium.tymed == TYMED_GDI && medium.hBitmap) {
        // The bitmap now belongs to the window: the medium is not released.
        SendPicture(m_hWnd, medium.hBitmap);
        return false;
    }
    if (format->cfFormat == CF_ENHMETAFILE && medium.tymed == TYMED_ENHMF && medium.hEnhMetaFile) {
        ENHMETAHEADER header = {};
        if (!::GetEnhMetaFileHeader(medium.hEnhMetaFile, sizeof(header), &header))
            return true;
        // The size is taken from the origin to the right and bottom bounds, and limited before a
        // bitmap of that size is requested.
        const int width = header.rclBounds.right, height = header.rclBounds.bottom;
        if (width <= 0 || height <= 0 || width > kMaxDropSide || height > kMaxDropSide)
            return true;
        HDC dc = ::GetDC(m_hWnd);
        const int horzRes = ::GetDeviceCaps(dc, HORZRES), vertRes = ::GetDeviceCaps(dc, VERTRES);
        const int horzSize = ::GetDeviceCaps(dc, HORZSIZE), vertSize = ::GetDeviceCaps(dc, VERTSIZE);
        // The frame is in 0.01 mm; the window's device gives pixels per mm.
        RECT frame = {0, 0, width, height};
        if (horzSize > 0 && vertSize > 0) {
            // With 1920 pixels over 480 mm, a frame edge at 2540 (25.4 mm) becomes 2540 * 1920 /
            // 48000 = 101 pixels. The product is 64-bit, as large frames would overflow 32 bits.
            auto toX = [&](LONG v) { return static_cast<LONG>(static_cast<long long>(v) * horzRes / (horzSize * 100)); };
            auto toY = [&](LONG v) { return static_cast<LONG>(static_cast<long long>(v) * vertRes / (vertSize * 100)); };
            frame = {toX(header.rclFrame.left), toY(header.rclFrame.top), toX(header.rclFrame.right),
                     toY(header.rclFrame.bottom)};
        }
        HBITMAP bitmap = ::CreateCompatibleBitmap(dc, width, height);
        HDC memory = ::CreateCompatibleDC(dc);
        if (bitmap && memory) {
            // The bitmap must be out of the memory DC before the window gets it, since a bitmap
            // can be selected into only one DC at a time.
            HGDIOBJ old = ::SelectObject(memory, bitmap);
            ::PlayEnhMetaFile(memory, medium.hEnhMetaFile, &frame);
            ::SelectObject(memory, old);
        }
        if (memory)
            ::DeleteDC(memory);
        ::ReleaseDC(m_hWnd, dc);
        if (bitmap)
            SendPicture(m_hWnd, bitmap);
        return true;
    }
    if (format->cfFormat == CF_HDROP && medium.tymed == TYMED_HGLOBAL && medium.hGlobal) {
        HDROP drop = static_cast<HDROP>(::GlobalLock(medium.hGlobal));
        if (!drop)
            return true;
        wchar_t path[kMaxDropPath + 1] = {};
        HBITMAP bitmap = nullptr;
        // The block must hold at least the DROPFILES header before it is queried. Only the first
        // file is tried; one that does not load as a bitmap leaves null, and nothing is sent.
        if (::GlobalSize(medium.hGlobal) >= sizeof(DROPFILES) && ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) > 0 &&
            ::DragQueryFileW(drop, 0, path, kMaxDropPath + 1) > 0)
            bitmap = static_cast<HBITMAP>(
                ::LoadImageW(nullptr, path, IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE | LR_LOADFROMFILE));
        ::GlobalUnlock(medium.hGlobal);
        if (bitmap)
            SendPicture(m_hWnd, bitmap);
    }
    return true;
}

void PaintManager::ArmDrag(MControl* control, CPoint point)
{
    m_bDragArmed = 1;
    m_ptDragStart = point;
    // The host owns the picture from the last arming. It outlives the drag and is freed at the
    // next arming or in the destructor.
    if (m_hDropBitmap)
        ::DeleteObject(m_hDropBitmap);
    m_hDropBitmap = control->GetDropBitmap();
}

bool PaintManager::BeginDragIfArmed(UINT flags, CPoint point)
{
    if (!m_bDragArmed || !(flags & MK_LBUTTON))
        return false;
    const bool jumped = std::abs(point.x - m_ptDragStart.x) > 2 && std::abs(point.y - m_ptDragStart.y) > 2;
    m_ptDragStart = point;
    if (jumped)
        return false;
    // A control that gives no picture has nothing to carry.
    if (!m_hDropBitmap) {
        // Disarmed, so that further moves of this press return at the first test.
        m_bDragArmed = 0;
        return false;
    }
    RunDrag();
    return true;
}

void PaintManager::RunDrag()
{
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    ::ClipCursor(&window);
    ReleaseCapture();
    CIDropSource* source = new CIDropSource;
    // The references taken here keep both objects alive through the drag; the matching releases
    // follow DoDragDrop.
    source->AddRef();
    CIDataObject* data = new CIDataObject(source);
    data->AddRef();

    BITMAP info = {};
    ::GetObjectW(m_hDropBitmap, sizeof(info), &info);
    // The drag works on a copy, because m_hDropBitmap stays with the host and the drag image
    // helper may take over the bitmap it is given.
    HBITMAP duplicate = static_cast<HBITMAP>(::OleDuplicateData(m_hDropBitmap, CF_BITMAP, 0));
    if (duplicate) {
        FORMATETC format = Format(CF_BITMAP, TYMED_GDI);
        STGMEDIUM medium = {};
        medium.tymed = TYMED_GDI;
        medium.hBitmap = duplicate;
        // FALSE leaves the bitmap with this method, which still needs it for the drag image.
        data->SetData(&format, &medium, FALSE);
    }
    // Offers the same picture as an enhanced metafile too, for targets that do not take a bitmap.
    // The recording holds a single blit of the whole picture.
    if (HDC recorder = ::CreateEnhMetaFileW(m_hPaintDC, nullptr, nullptr, nullptr)) {
        HDC memory = ::CreateCompatibleDC(m_hPaintDC);
        HGDIOBJ old = ::SelectObject(memory, m_hDropBitmap);
        ::BitBlt(recorder, 0, 0, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
        ::SelectObject(memory, old);
        ::DeleteDC(memory);
        if (HENHMETAFILE picture = ::CloseEnhMetaFile(recorder)) {
            FORMATETC format = Format(CF_ENHMETAFILE, TYMED_ENHMF);
            STGMEDIUM medium = {};
            medium.tymed = TYMED_ENHMF;
            medium.hEnhMetaFile = picture;
            // TRUE hands the metafile to the data object, so it is not deleted here.
            data->SetData(&format, &medium, TRUE);
        }
    }
    CDragSourceHelper* helper = new CDragSourceHelper;
    bool imageTaken = false;
    if (duplicate && helper->IsAvailable()) {
        // The pointer holds the image at its middle: a picture 101 by 40 is held at (50, 20).
        POINT centre = {info.bmWidth / 2, info.bmHeight / 2};
        RECT rect = {0, 0, info.bmWidth, info.bmHeight};
        // The helper owns the bitmap once it accepted it; where it is not
        // implemented the drag goes on without an image.
        imageTaken = SUCCEEDED(helper->InitializeFromBitmap(duplicate, centre, rect, data,
                                                            ::GetSysColor(COLOR_WINDOW)));
    }
    // DoDragDrop returns only after the drop or a cancel, so everything below is clean-up. The
    // resulting effect is not used.
    DWORD effect = DROPEFFECT_NONE;
    ::DoDragDrop(data, source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
    source->Release();
    data->Release();
    // The copy is still ours unless the helper accepted it; deleting it then would free it twice.
    if (duplicate && !imageTaken)
        ::DeleteObject(duplicate);
    m_bDragArmed = 0;
    ::ClipCursor(nullptr);
    delete helper;
}

HBITMAP PaintManager::GetDropBitmap(MControl* control, const CRect& rect, unsigned long)
{
    if (!control)
        return nullptr;
    CRect area = rect;
    // rect is relative to the control, while GenerateBitmap expects the coordinates of GetRect.
    // For a control at (100, 50), (0, 0, 20, 10) becomes (100, 50, 120, 60).
    area.OffsetRect(control->GetRect().left, control->GetRect().top);
    return GenerateBitmap(control, area, 0);
}

// Draws the control into a temporary bitmap and copies rect out of it into a 32-bit picture, which
// the caller then owns. Null is returned for an empty or oversized rect, or when a GDI object
// cannot be made.
HBITMAP PaintManager::GenerateBitmap(MControl* control, const CRect& rect, unsigned long color)
{
    if (!control || rect.IsRectEmpty())
        return nullptr;
    const CRect bounds = control->GetRect();
    // The temporary bitmap reaches from the origin to the control's far corner, so the control can
    // draw at its usual coordinates. A control at (100, 50, 180, 80) needs 180 by 80, not 80 by
    // 30.
    const int width = bounds.right, height = bounds.bottom;
    if (width < 1 || height < 1 || rect.Width() > kMaxDropSide || rect.Height() > kMaxDropSide)
        return nullptr;
    HDC screen = ::GetDC(nullptr);
    HDC whole = ::CreateCompatibleDC(screen);
    HBITMAP wholeBitmap = ::CreateCompatibleBitmap(screen, width, height);
    HDC part = ::CreateCompatibleDC(screen);
    HBITMAP picture = MRender::CreateARGB32Bitmap(screen, rect.Width(), rect.Height(), nullptr);
    ::ReleaseDC(nullptr, screen);
    if (whole && wholeBitmap && part && picture) {
        HGDIOBJ oldWhole = ::SelectObject(whole, wholeBitmap);
        control->Draw(whole, bounds);
        HGDIOBJ oldPart = ::SelectObject(part, picture);
        ::BitBlt(part, 0, 0, rect.Width(), rect.Height(), whole, rect.left, rect.top, SRCCOPY);
        // The top byte is the alpha: 0x80FF0000 lays a tint over the picture, 0x00FF0000 none.
        // GetDropBitmap passes 0 and so gets the plain drawing.
        if (color >> 24)
            MRender::DrawColor(part, CRect(0, 0, rect.Width(), rect.Height()), color);
        ::SelectObject(part, oldPart);
        ::SelectObject(whole, oldWhole);
    } else if (picture) {
        ::DeleteObject(picture);
        // Cleared so that the deleted handle is not returned.
        picture = nullptr;
    }
    // Each helper object is tested by itself, since any of them may be missing after a partial
    // failure. The bitmap was deselected above, so it can be deleted.
    if (wholeBitmap)
        ::DeleteObject(wholeBitmap);
    if (whole)
        ::DeleteDC(whole);
    if (part)
        ::DeleteDC(part);
    return picture;
}

} // namespace SarvUI
