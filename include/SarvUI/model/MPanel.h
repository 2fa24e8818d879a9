#pragma once
#include "MControlFont.h"

namespace SarvUI {

class MScroll;
class CScrollVertical;
class CScrollHorizontal;

// The windowless container: owns child controls, creates them by class name
// with its own factory, passes input and drawing on to them and can show a
// content area larger than itself (the virtual size) with a vertical bar
// (child identifier 1) and a horizontal bar (child identifier 2). It draws
// nothing of its own and passes its children's notifications on to its
// parent unchanged.
class SARVUI_API MPanel : public MControlFont {
public:
    MPanel(MObject* parent, UINT id, CRect rect, int visible);
    const wchar_t* GetClassNameW() const override { return L"MPanel"; }

    long OnBaseMessage(UINT id, UINT code, UINT wParam, long lParam) override;
    long OnControlUpdate(CRect rect, int update, MControl* control) override;
    void InitControl(PaintManager* manager) override;
    void DrawControl(HDC& dc, CRect paint) override;
    int DrawSubControls(HDC& dc, CRect paint) override;
    void SetUpdate(int update, DWORD color) override;
    int SetControlFocus(int focus) override;
    int OnMousePointChange(CPoint& point) override;
    int OnCheckMouseResponse(UINT flags, CPoint point) override;
    long OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override;
    void SetControlRect(CRect rect) override;
    void SetControlVisible(int visible) override;
    void SetControlWndVisible(int visible) override;
    void SetControlEnabled(int enabled) override;
    int OnControlTimer() override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlLButtonDblClk(UINT flags, CPoint point) override;
    int OnControlScroll(int kind, UINT down, CPoint point) override;
    int OnControlRButtonDown(UINT flags, CPoint point) override;
    int OnControlRButtonUp(UINT flags, CPoint point) override;
    int OnControlRButtonDblClk(UINT flags, CPoint point) override;
    int OnControlKeyDown(UINT key, UINT repeat, UINT mods) override;

    // Container factory: kind 0 records the new control in the area list,
    // kind 1 in the child list, any other kind nowhere (the caller owns it).
    // The control gets the panel's host only when the panel has one. Null
    // for an empty or unknown class name.
    virtual MControl* CreateArea(const wchar_t* className, UINT id, CRect rect, const wchar_t* text, int a, int b);
    virtual MControl* CreateControl(UINT kind, MObject* parent, const wchar_t* className, UINT id, CRect rect,
                                    const wchar_t* text, int a, int b);
    virtual MControl* CreateControl(const wchar_t* className, UINT id, CRect rect, const wchar_t* text, int a,
                                    int b);
    virtual int OnControlKeyUp(UINT key, UINT repeat, UINT mods);

    CScrollVertical* GetScrollVertical() const { return m_pScrollV; }
    CScrollHorizontal* GetScrollHorizontal() const { return m_pScrollH; }

    // The content size; it takes effect at the next SetControlRect.
    void SetVirtualHeight(int height) { m_nVirtualHeight = height; }
    void SetVirtualWidth(int width) { m_nVirtualWidth = width; }
    int GetVirtualHeight() const { return m_nVirtualHeight; }
    int GetVirtualWidth() const { return m_nVirtualWidth; }
    void SetEnableScroll(int enable) { m_bEnableScroll = enable; }
    int GetEnableScroll() const { return m_bEnableScroll; }
    int HasHost() const { return m_bHasHost; }

    // Content offsets in pixels from the bars' positions; 0 while the
    // content fits.
    int GetVerticalOffset() const;
    int GetHorizontalOffset() const;
    // The panel is at least as large as its content in both directions.
    int ContentFits() const;

protected:
    // A bar taken out of the child list leaves its axis without scrolling.
    void OnChildRemoved(MControl* child) override;

    int m_bHasHost;
    int m_nVirtualHeight;
    int m_nVirtualWidth;
    CScrollVertical* m_pScrollV;
    CScrollHorizontal* m_pScrollH;
    int m_nScrollSize;
    int m_bEnableScroll;

private:
    // Moves a bar to its strip and repaints the old and the new place.
    void PlaceBar(MControl* bar, CRect rect);
    // Shows the bar exactly when needed and gives it the content length as range.
    void FitBar(MScroll* bar, int needed, int range);
};

} // namespace SarvUI
