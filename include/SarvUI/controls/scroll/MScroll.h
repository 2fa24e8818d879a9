#pragma once
#include "../../model/MControlFont.h"

namespace SarvUI {

struct ImgResInfo;

// The scroll-bar model shared by the vertical and the horizontal bar: a
// range, a position, a page and a line step, the thumb rectangle and the
// rule that maps the thumb's pixel position to a position in the range.
//
// A bar is active only while the page is smaller than the range; an inactive
// bar draws only its background and ignores the mouse. A user move of the
// thumb is reported to the parent with code 8 (wParam = new position); the
// changing flag is 1 during that call. Range updates never notify.
class SARVUI_API MScroll : public MControlFont {
public:
    MScroll(MObject* parent, UINT id, CRect rect, int visible);
    const wchar_t* GetClassNameW() const override { return L"MScroll"; }

    void DrawControl(HDC& dc, CRect paint) override;
    // Arrow children: (id 1 or 3, lParam 2) steps back, (id 2 or 4, lParam 2)
    // steps forward by one line.
    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override;
    // Stores the rectangle and recomputes the thumb.
    void SetControlRect(CRect rect) override;

    // Each setter stores what it names, then recomputes the thumb; all give 1.
    // A non-zero page is taken as given; a zero page is derived from the
    // bar's length. A zero step keeps the current step.
    int SetScrollInfo(int maximum, int position, int page, int step);
    int SetScrollMaxRange(int maximum);
    int SetScrollSize(int page, int step);
    int SetScrollCurrentPos(int position);
    // The position is a pixel offset into content of the range's height.
    int SetScrollCurrentPosEx(int position);
    // Position = range; the thumb stays until the next range update.
    int SetScrollFinalPos();
    // Position += rows * step, kept within 0 ... range; 1 if it changed.
    int ScrollRow(int rows);

    int GetScrollMaxRange() const { return m_nMaxRange; }
    int GetScrollCurrentPos() const { return m_nCurPos; }
    int GetScrollPage() const { return m_nPageSize; }
    int GetScrollStep() const { return m_nLineStep; }
    int IsAutoPage() const { return m_bAutoPage; }
    int IsActive() const { return m_bActive; }
    int IsChangeing() const { return m_bChanging; }
    // 0 normal, 1 pointer over the thumb, 2 dragging.
    int GetThumbState() const { return m_nThumbState; }
    int IsPointerInside() const { return m_bPointerInside; }
    CRect GetThumbRect() const { return m_rcThumb; }
    // The position, as text.
    CString GetAccessibleValue() override;

protected:
    // Moves the thumb by delta pixels (kept inside the bar) and reports the
    // new position; the pixels actually moved.
    virtual int MoveRange(int delta);
    // Recomputes page, thumb and active state from the position; the position.
    virtual int SetRange();
    virtual int SetRangeEx();

    // --- shared by the two bars; vertical chooses the axis -------------------
    // Page derivation, thumb placement and activity (SetRange / SetRangeEx).
    int PlaceThumb(bool vertical, bool pixelOffset);
    int MoveThumb(bool vertical, int delta);
    // Thumb length in pixels for a bar of the given length: 0 ... length.
    int ThumbLength(int length) const;
    // Position for a thumb that starts offset pixels into the bar.
    int PositionFromThumb(int offset, int length, int thumbLength) const;
    // Mouse: each returns 0 at once while the bar is inactive or disabled.
    int PressBar(bool vertical, CPoint point, int& anchor);
    int TrackPointer(bool vertical, CPoint point, int& anchor);
    int ReleaseBar(CPoint point, int& anchor);
    void SetThumbState(int state);
    int TakesMouse() const { return m_bActive && m_bEnabled; }
    // Takes a skin record from the host's cache and cuts it: four columns
    // (vertical) or four rows of which the left third is used (horizontal).
    // 0 without a record.
    int UseSkin(ImgResInfo* record, int count, bool vertical);
    // The skin of the bar: the host's scroll-skin resource for the axis when
    // it names one, else the skin file; through the bar's SetImage.
    void InitSkin(PaintManager* manager, bool vertical);
    // SetImage of the bars: the record from the host's cache, cut by UseSkin.
    // 0 without a host or a record.
    int LoadSkin(unsigned id, CString type, int count, bool vertical);
    int LoadSkin(const wchar_t* file, int count, bool vertical);
    // Three-part stretch along the bar of skin cell `cell` (a column of the
    // vertical skin, a row of the horizontal one) onto dest (bar
    // coordinates): the fixed ends kept, the middle stretched.
    void DrawSkinStretched(Gdiplus::Graphics& graphics, const CRect& dest, int cell, bool vertical);
    // The thumb rectangle in bar coordinates, as drawn into the render cache.
    CRect ThumbInBar() const;

    int m_nThumbState;
    int m_bPointerInside;
    int m_bActive;
    int m_nArrowSize; // always 0: the track is the whole bar
    int m_nMaxRange;
    int m_nCurPos;
    int m_nPageSize;
    int m_nLineStep;
    CRect m_rcThumb;
    int m_bAutoPage;
    int m_bChanging;

private:
    void DerivePage(int length);
};

} // namespace SarvUI
