#pragma once
#include <memory>
#include "../../model/MControlFont.h"

namespace SarvUI {

// Push button that turns into a progress bar while a download progress
// above 0 is set: the normal skin cell is the track, the hover cell the
// fill, and the percentage the caption.
class SARVUI_API DownloadButton : public MControlFont {
public:
    DownloadButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled);
    ~DownloadButton() override;

    void DrawControl(HDC& dc, CRect paint) override;
    void SetControlEnabled(int enabled) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlKeyDown(UINT key, UINT repeat, UINT mods) override;

    // Percentage; a value above 0 shows the progress view. Not clamped.
    void SetDownloadProcess(int percent);
    int GetDownloadProcess() const { return m_nProgress; }
    // The progress ("40%") while a download runs; empty otherwise.
    CString GetAccessibleValue() override;
    void SetFrameSize(int pixels) { m_nFrameSize = pixels; }
    void SetTextRect(CRect rect) { m_rcText = rect; }
    // Loads an icon strip from the skin folder (kept, not drawn); as
    // MButton::SetIconImage.
    int SetIconImage(const wchar_t* file, int count);
    int GetState() const { return m_nState; }

private:
    void DrawProgress(HDC& dc);

    int m_nState;
    int m_nFrameSize;
    std::unique_ptr<Gdiplus::Image> m_pIconImage;
    int m_nIconWidth;
    int m_nIconHeight;
    int m_nIconCount;
    CRect m_rcText;
    int m_nProgress;
};

} // namespace SarvUI
