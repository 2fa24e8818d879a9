#pragma once
#include "MPicture.h"

namespace SarvUI {

// A clickable picture under a frame overlay, with the press (code 1) and
// click (code 2) notifications of a push button. Picture and overlay are
// owned by the control.
class SARVUI_API CPhotoFrame : public MControlFont {
public:
    CPhotoFrame(MObject* parent, unsigned id, CRect rect, int visible, int enabled);
    ~CPhotoFrame() override;
    const wchar_t* GetClassNameW() const override { return L"CPhotoFrame"; }

    void DrawControl(HDC& dc, CRect paint) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    // The frame overlay: its cells are the normal, hover and pressed looks
    // (a strip of fewer than three cells shows its last cell in every state).
    // 1 when it loaded; a failed load keeps the overlay there was.
    int SetImage(const wchar_t* file, int count) override;
    int SetImage(unsigned id, CString type, int count) override;

    // The picture, shown by the show mode; 1 when it loaded, and a failed
    // load keeps the picture there was.
    int SetPhotoFrame(const wchar_t* file, int count);
    int SetPhotoFrame(unsigned id, CString type, int count);
    // As MPicture, for modes 0 to 4.
    int SetShowMode(enumShowMode mode, int border);
    int SetShowModeMID(int left, int top, int right, int bottom);

    int GetState() const { return m_nState; }
    enumShowMode GetShowMode() const { return m_nShowMode; }
    Gdiplus::Image* GetPhoto() const { return m_pPhoto; }

protected:
    friend struct PictureStyle; // the show-mode setters shared by the picture controls
    void StorePhoto(Gdiplus::Image* photo, int count);
    void StoreOverlay(Gdiplus::Image* overlay, int count);
    void RenderCells(HDC cache, int width, int height);

    Gdiplus::Image* m_pPhoto;
    int m_nPhotoWidth;
    int m_nPhotoHeight;
    int m_nState;
    enumShowMode m_nShowMode;
    int m_nBorder;
    int m_nLeft;
    int m_nTop;
    int m_nRight;
    int m_nBottom;
};

} // namespace SarvUI
