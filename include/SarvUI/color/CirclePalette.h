#pragma once
#include "../model/MControlFont.h"

namespace SarvUI {

// A colour wheel: the control's skin picture with a small ring as thumb.
// Pressing or dragging within 65 pixels of the centre moves the thumb and
// picks the colour of the wheel at that point, reported with code 27.
class SARVUI_API CirclePalette : public MControlFont {
public:
    enum : int { PICK_RADIUS = 65, THUMB_SIZE = 10, DRAG_SLACK = 5 };
    enum State { STATE_IDLE = 0, STATE_OVER_THUMB = 1, STATE_DRAGGING = 2 };

    CirclePalette(MObject* parent, UINT id, CRect rect, int visible, int enabled);
    ~CirclePalette() override;

    void DrawControl(HDC& dc, CRect paint) override;
    void SetControlRect(CRect rect) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    // The picked colour as "#RRGGBB".
    CString GetAccessibleValue() override;
    // The wheel picture through the host's image cache; 0 without a host or
    // when the image is not available. No repaint.
    int SetImage(unsigned id, CString type, int count) override;
    int SetImage(const wchar_t* file, int count) override;

    // Moves the thumb to a point within the pick radius and picks the
    // colour shown there. Answers 0.
    int MoveThumbPos(CPoint point);
    // Distance of the point from the control's centre, truncated.
    int GetDistanse(CPoint point) const;
    unsigned long GetSelectColor() const { return m_clrSelect; }
    CRect GetThumbRect() const { return m_rcThumb; }
    int GetState() const { return m_nState; }

private:
    // The colour of the drawn wheel at a window point; false when the wheel
    // has not been drawn or the point is outside it.
    bool SampleColor(CPoint point, COLORREF& color) const;
    void ReleasePicture();

    CRect m_rcThumb;
    int m_nState;
    unsigned long m_clrSelect;
    CPoint m_ptLastDrag;
    // The wheel as drawn (background and picture, without the thumb), kept
    // to pick colours from.
    HDC m_hPictureDC;
    HBITMAP m_hPictureBitmap;
    HGDIOBJ m_hPictureOld;
    CSize m_szPicture;
};

} // namespace SarvUI
