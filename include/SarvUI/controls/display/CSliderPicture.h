#pragma once
#include "MPicture.h"

namespace SarvUI {

// The edge a sliding picture enters from.
enum SLIDER_MODE { SLIDER_MODE_LEFT = 1, SLIDER_MODE_TOP = 2, SLIDER_MODE_RIGHT = 3 };

// A picture revealed by a slide from one edge over a light grey cover, one
// step per tick; the control hides itself once the slide is over. Ticks
// reach it through the host's multimedia timer (MControl::AddMTimer) or as
// the child of a ticked control.
class SARVUI_API CSliderPicture : public MControlFont {
public:
    CSliderPicture(MObject* parent, unsigned id, CRect rect, int visible, int enabled);
    ~CSliderPicture() override;
    const wchar_t* GetClassNameW() const override { return L"CSliderPicture"; }

    void InitControl(PaintManager* manager) override;
    void DrawControl(HDC& dc, CRect paint) override;
    int OnControlTimer() override;
    // The owned picture; 1 when it loaded (a failed load keeps the old one).
    // No repaint.
    int SetImage(const wchar_t* file, int count) override;
    int SetImage(unsigned id, CString type, int count) override;

    // As MPicture, for modes 0 to 4.
    int SetShowMode(enumShowMode mode, int border);
    int SetShowModeMID(int left, int top, int right, int bottom);
    // Starts (run 1) or stops the slide from the edge of mode; a disabled
    // control keeps its state. Returns the running flag.
    int SetRun(int run, SLIDER_MODE mode);

    int IsRun() const { return m_bRun; }
    SLIDER_MODE GetSlideMode() const { return m_nSlideMode; }
    int GetEdgePos() const { return m_nEdgePos; }
    int GetEndPos() const { return m_nEndPos; }

protected:
    friend struct PictureStyle; // the show-mode setters shared by the picture controls
    void StorePicture(Gdiplus::Image* picture, int count);
    // Pixels the edge moves per step: a hundredth of the length, at least 1.
    int StepLength() const;

    enumShowMode m_nShowMode;
    int m_nBorder;
    int m_nLeft;
    int m_nTop;
    int m_nRight;
    int m_nBottom;
    SLIDER_MODE m_nSlideMode;
    int m_nTickCount;
    int m_nTicksPerStep;
    int m_nEdgePos;
    int m_nEndPos;
};

} // namespace SarvUI
