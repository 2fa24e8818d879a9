#pragma once
// The window the gallery builds its controls in, and the site through which
// an entry creates them and a state drives them: every state is reached by
// real messages sent to the window (moves, presses, releases, the wheel) or
// by the control's own public setters, never by writing its state.
#include <string>
#include <vector>
#include "Gallery.h"

namespace gallery {

// A plain frame window with the demo card's colour behind the controls.
class GalleryWindow : public MDialog {
public:
    static const int kWidth = 960;
    static const int kHeight = 480;
    static const COLORREF kBackColor = RGB(15, 21, 30);

    // Created low at the right of the screen and shown without activation:
    // the idle pointer (the middle of the screen) is not over it, and neither
    // are the windows other test programs open near the top-left.
    HWND Open();

protected:
    void InitUI(CRect client) override;
    long OnMessage(UINT, UINT, UINT, long) override { return 0; }
};

// Pixels read back from the host's painted frame, opaque ARGB, row by row.
struct Capture {
    int width = 0;
    int height = 0;
    std::vector<DWORD> pixels;
};

class GallerySite {
public:
    explicit GallerySite(GalleryWindow& window) : m_window(window) {}

    // --- For setup functions -------------------------------------------
    // Where an entry's first control goes (the window's top-left margin).
    CPoint Origin() const { return CPoint(kMargin, kMargin); }
    // Creates a control by class name in the window, or, for a class only the
    // container's table knows, in a page (MTabLayout) that covers the window.
    // Null when no factory builds it.
    MControl* Create(const wchar_t* className, CRect rect, const wchar_t* text = nullptr);
    // Creates a control in a container the entry made.
    MControl* CreateIn(MPanel* panel, const wchar_t* className, CRect rect, const wchar_t* text = nullptr);
    // The point that hover and press aim at (default: the subject's centre)
    // and a second point (another tab, where a drag ends).
    void SetTarget(CPoint point) { m_target = point; m_hasTarget = true; }
    void SetAlternate(CPoint point) { m_alternate = point; }
    // The rectangle that is captured (default: what Create made, with a
    // margin around it).
    void SetRegion(CRect region) { m_region = region; }
    PaintManager& Host() { return *m_window.GetPaintManager(); }

    // --- For state drivers: real messages to the window -----------------
    MControl* Subject() const { return m_subject; }
    CPoint Target() const;
    CPoint Alternate() const { return m_alternate; }
    void MoveTo(CPoint point, WPARAM keys = 0);
    // Moves the pointer to an empty corner of the window.
    void MoveAway();
    void Press(CPoint point);
    void Release(CPoint point);
    void Click(CPoint point);
    void Wheel(CPoint point, int notches);

    // --- For the runner ---------------------------------------------------
    // Clears the window and builds the entry afresh; false with a reason
    // when its setup made nothing.
    bool Build(const GalleryEntry& entry, std::wstring& error);
    // Paints the window and reads the region back from the frame.
    Capture CaptureRegion();
    // Releases any press and removes every control.
    void Reset();

private:
    static const int kMargin = 14;
    MPanel* ContainerPage();
    void Record(MControl* control);

    GalleryWindow& m_window;
    MControl* m_subject = nullptr;
    MPanel* m_page = nullptr;
    CRect m_created;
    CRect m_region;
    CPoint m_target;
    CPoint m_alternate;
    bool m_hasTarget = false;
};

} // namespace gallery
