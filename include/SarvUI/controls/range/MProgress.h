#pragma once
#include "../../model/MControlFont.h"

namespace SarvUI {

// A progress bar in one of three looks: background and foreground images
// with fixed end caps, the control's own two-cell skin, or a plain line. An
// optional label shows the caption and the progress ("42%" when the maximum
// is 100). In running mode every third tick advances the progress by one,
// from 0 to maximum - 1 and round again; ticks reach the bar while its
// run-timer flag is set (SetRunTimer) through the host's multimedia timer
// (AddMTimer) or as the child of a ticked control. Sends no notifications.
class SARVUI_API MProgress : public MControlFont {
public:
    MProgress(MObject* parent, unsigned id, CRect rect, int visible, int enabled);
    ~MProgress() override;
    const wchar_t* GetClassNameW() const override { return L"MProgress"; }

    void DrawControl(HDC& dc, CRect paint) override;
    int OnControlTimer() override;

    // Above the maximum stores the maximum; negative changes nothing; a
    // disabled bar keeps its progress. Returns the progress.
    int SetProgress(int progress);
    int GetProgress() const { return m_nProgress; }
    // A maximum of 0 or less is refused. No repaint.
    void SetMaxProgress(int maximum);
    int GetMaxProgress() const { return m_nMaxProgress; }
    void EnableShowText(int show) { m_bShowText = show; }
    // Starts or stops running; the progress is taken when it lies in
    // 0 ... maximum. A disabled bar keeps its state. Returns the running flag.
    int SetRun(int run, int progress);
    int IsRun() const { return m_bRun; }

    // Images from the host's cache (one cell each); false without host or image.
    bool SetBackGroundImage(CString file);
    bool SetForeGroundImage(CString file);
    bool SetBackGroundImage(UINT id);
    bool SetForeGroundImage(UINT id);

    // The progress as a percentage of the maximum ("45%").
    CString GetAccessibleValue() override;
    // The label as drawn when show text is on.
    CString GetLabelText() const;
    // Filled width of a bar width pixels wide, 0 ... width.
    int FilledWidth(int width) const;

protected:
    bool TakeBarImage(ImgResInfo* record, Gdiplus::Image*& image, int& cellWidth, int& height);
    void RenderBar(HDC cache, int width, int height);

    int m_nProgress;
    int m_nMaxProgress;
    int m_nTickCount;
    int m_nTicksPerStep;
    int m_nCapWidth;
    int m_bShowText;
    int m_nBarHeight;
    Gdiplus::Color m_clrLine;
    Gdiplus::Color m_clrFill;
    Gdiplus::Image* m_pBackImage; // borrowed from the host's cache
    Gdiplus::Image* m_pForeImage; // borrowed from the host's cache
    int m_nBackWidth;
    int m_nBackHeight;
    int m_nForeWidth;
    int m_nForeHeight;
};

} // namespace SarvUI
