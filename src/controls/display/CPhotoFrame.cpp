/*
 * Shows a photo under an optional overlay that depends on the pointer state. The paint fills a
 * cache of four cells side by side, each with the background and the photo and the first three
 * with an overlay cell on top, and then copies out the cell that m_nState selects. The pointer
 * handlers hand m_nState to PushLogic, and a different state needs only a different cell, not a
 * new render. Storing an image sets m_bUpdate to 0, which makes the next paint rebuild the cells.
 */
#include "SarvUI/controls/display/CPhotoFrame.h"
#include "../buttons/PushLogic.h"
#include "PicturePaint.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {

namespace {
const int kStateCells = 4;     // normal, hover, pressed, and one no state selects
const int kFramedCells = 3;    // the overlay covers the first three
const int kOverlayBorder = 12; // fixed corners of the overlay's nine-grid
} // namespace

CPhotoFrame::CPhotoFrame(MObject* parent, unsigned id, CRect rect, int visible, int enabled)
    : MControlFont(parent, id, rect, L"", visible, enabled, 1), m_pPhoto(nullptr), m_nPhotoWidth(0),
      m_nPhotoHeight(0), m_nState(PushLogic::kNormal)
{
    PictureStyle::SetDefaults(*this);
    m_nImageCount = 1;
}

CPhotoFrame::~CPhotoFrame()
{
    // Both images are owned here: the photo, and the overlay kept in m_pImage.
    delete m_pPhoto;
    delete m_pImage;
}

// --- images ------------------------------------------------------------------

void CPhotoFrame::StorePhoto(Gdiplus::Image* photo, int count)
{
    delete m_pPhoto;
    // The photo's cell count goes into a local and is dropped, because m_nImageCount describes the
    // overlay.
    int cells = 1;
    StoreImageCells(photo, count, m_pPhoto, m_nPhotoWidth, m_nPhotoHeight, cells);
    // Shown at the next paint; the control asks for none itself.
    m_bUpdate = 0;
}

void CPhotoFrame::StoreOverlay(Gdiplus::Image* overlay, int count)
{
    delete m_pImage;
    StoreImageCells(overlay, count, m_pImage, m_nImageWidth, m_nImageHeight, m_nImageCount);
    m_bUpdate = 0;
}

int CPhotoFrame::SetPhotoFrame(const wchar_t* file, int count)
{
    Gdiplus::Image* photo = picturepaint::LoadSkinFile(file);
    // A failed load returns before StorePhoto deletes anything, so the photo shown so far stays.
    if (!photo)
        return 0;
    StorePhoto(photo, count);
    return 1;
}

int CPhotoFrame::SetPhotoFrame(unsigned id, CString type, int count)
{
    Gdiplus::Image* photo = picturepaint::LoadModuleResource(id, type);
    if (!photo)
        return 0;
    StorePhoto(photo, count);
    return 1;
}

int CPhotoFrame::SetImage(const wchar_t* file, int count)
{
    Gdiplus::Image* overlay = picturepaint::LoadSkinFile(file);
    if (!overlay)
        return 0;
    StoreOverlay(overlay, count);
    return 1;
}

int CPhotoFrame::SetImage(unsigned id, CString type, int count)
{
    Gdiplus::Image* overlay = picturepaint::LoadModuleResource(id, type);
    if (!overlay)
        return 0;
    StoreOverlay(overlay, count);
    return 1;
}

int CPhotoFrame::SetShowMode(enumShowMode mode, int border)
{
    return PictureStyle::SetShowMode(*this, mode, border, SHOW_MODE_FRAME_MID);
}

int CPhotoFrame::SetShowModeMID(int left, int top, int right, int bottom)
{
    return PictureStyle::SetShowModeMID(*this, left, top, right, bottom);
}

// --- pointer -----------------------------------------------------------------

int CPhotoFrame::OnControlMouseMove(UINT, CPoint point)
{
    return PushLogic::Move(*this, m_nState, point, PushLogic::kKeepCursor);
}

int CPhotoFrame::OnControlLButtonDown(UINT, CPoint point)
{
    return PushLogic::Down(*this, m_nState, point, PushLogic::kKeepCursor);
}

int CPhotoFrame::OnControlLButtonUp(UINT, CPoint point)
{
    return PushLogic::Up(*this, m_nState, point, PushLogic::kRepaintThenClick);
}

// --- painting ----------------------------------------------------------------

// Cell 0 holds the background and the picture, cells 1 to 3 copies of it;
// with an overlay, the first three get the overlay of their state.
void CPhotoFrame::RenderCells(HDC cache, int width, int height)
{
    {
        // This Graphics has to end before the copies below, since GDI reads the cache directly and
        // GDI+ may still hold drawing back until then.
        Gdiplus::Graphics graphics(cache);
        picturepaint::Draw(graphics, m_pPhoto, m_nPhotoWidth, m_nPhotoHeight, width, height,
                           PictureStyle::Of(*this));
    }
    for (int cell = 1; cell < kStateCells; ++cell)
        MRender::BitBlt(cache, cell * width, 0, width, height, cache, 0, 0);
    if (!m_pImage || m_nImageWidth <= 0)
        return;
    Gdiplus::Graphics graphics(cache);
    for (int cell = 0; cell < kFramedCells; ++cell) {
        // A strip with a cell per state shows each state's own; shorter strips
        // show their second cell (or their only one) in every state.
        int source = m_nImageCount >= kFramedCells ? cell : std::min(1, m_nImageCount - 1);
        // The target steps by the control's width and the source by the overlay's cell width. With
        // a control 100 wide and a strip of three 20-pixel cells, cell 2 reads from x 40 and lands
        // at x 200.
        MRender::DrawImageFrame(graphics, m_pImage, CRect(cell * width, 0, (cell + 1) * width, height),
                                source * m_nImageWidth, 0, m_nImageWidth, m_nImageHeight, kOverlayBorder);
    }
}

void CPhotoFrame::DrawControl(HDC& dc, CRect)
{
    const int width = m_rcControl.Width();
    const int height = m_rcControl.Height();
    if (width <= 0 || height <= 0)
        return;
    // The background is captured together with the cells, so later paints show it as it was then,
    // until m_bUpdate is 0 again.
    if (!m_bUpdate) {
        UpdateMemDC(dc, width * kStateCells, height);
        if (!m_hMemDC)
            return;
        // Only cell 0 takes the background from the target; RenderCells carries it to the others
        // along with the photo.
        MRender::BitBlt(m_hMemDC, 0, 0, width, height, dc, m_rcControl.left, m_rcControl.top);
        RenderCells(m_hMemDC, width, height);
    }
    if (!m_hMemDC)
        return;
    // A state outside 0 to 3 shows cell 0 rather than reading past the cache.
    const int cell = m_nState >= 0 && m_nState < kStateCells ? m_nState : 0;
    MRender::BitBlt(dc, m_rcControl.left, m_rcControl.top, width, height, m_hMemDC, cell * width, 0);
}

} // namespace SarvUI
