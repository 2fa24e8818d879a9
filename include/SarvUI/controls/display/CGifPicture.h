#pragma once
#include "../../model/MControlFont.h"

namespace SarvUI {

// Plays the frames of an animated image (GIF) from the host's image cache,
// one frame per five ticks, optionally only while the pointer is over it.
// Ticks reach it through the host's multimedia timer (MControl::AddMTimer)
// or as the child of a ticked control. The image is borrowed.
class SARVUI_API CGifPicture : public MControlFont {
public:
    CGifPicture(MObject* parent, unsigned id, CRect rect, int visible, int enabled);
    ~CGifPicture() override;
    const wchar_t* GetClassNameW() const override { return L"CGifPicture"; }

    void DrawControl(HDC& dc, CRect paint) override;
    int OnControlTimer() override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    // Takes the animation from the host's cache (the count is ignored) and
    // counts its frames. 1 when an image was taken, 0 without host or image.
    int SetImage(const wchar_t* file, int count) override;

    // Shows frame and plays (run non-zero) or stops there. 0 and no change
    // for a still image or a frame outside the animation; else 1.
    int SetRunState(int run, int frame);
    void SetMouseMoveActive(bool active) { m_bMouseMoveActive = active; }

    int GetFrameCount() const { return m_nFrameCount; }
    int GetCurrentFrame() const { return m_nCurrentFrame; }
    int IsPlaying() const { return m_bRun; }

protected:
    void OnSetImage(Gdiplus::Image* image);
    // Steps the stepping index through the frames and selects it.
    void ActiveNextFrame();
    void SelectActiveFrame(int frame);
    int IsAnimate() const { return m_nFrameCount > 1; }
    // Shows frame; repaints with a rebuilt cache when it changed.
    void ShowFrame(int frame, int run);
    // How a changed frame is repainted: from the cache when it holds every
    // frame (0), else with the cache rebuilt (1).
    int FrameChangeUpdate() const;
    int FramesToCache(int width, int height) const;
    void RenderFrame(HDC cache, int cell, int frame, int width, int height);

    int m_nFrameCount;
    int m_nStepFrame;
    GUID m_guidDimension;
    int m_nCurrentFrame;
    bool m_bMouseMoveActive;
    int m_nTickCount;
    int m_nCachedFrames; // frames side by side in the render cache; 0: only the current one
};

} // namespace SarvUI
