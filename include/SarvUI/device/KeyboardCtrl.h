#pragma once
#include <vector>
#include "../Lock.h"
#include "../model/MPanel.h"

namespace SarvUI {

class CKeyboardTips;
class KeyOutlineCache;

// One key of the keyboard map, owned by the map.
struct SARVUI_API KEY_INFO {
    int index;
    unsigned long keyValue;
    CString name;
    CString desc;
    CString tipText;
    CString tipDetail;
    CRect rect; // layout coordinates (moved by the layout offset and the control's corner)
    int checked;
    COLORREF color;
    Gdiplus::Image* icon;
    int iconWidth;
    int iconHeight;

    KEY_INFO();
    ~KEY_INFO();
    KEY_INFO(const KEY_INFO&) = delete;
    KEY_INFO& operator=(const KEY_INFO&) = delete;
};

// An on-screen keyboard: a picture of the device with one rectangle per key
// laid over it, all supplied by the host. Keys are hovered (with a tip card),
// clicked to select, checked in groups with a rubber band, coloured, and
// shown in five display modes, one of them animated by brightness frames
// on the host's multimedia-timer ticks.
//
// Notifications: 2 left release (wParam selected index or 0xFFFFFFFF,
// lParam its key value), 5 right release (same), 24 right release ending a
// rubber band.
class SARVUI_API KeyboardCtrl : public MPanel {
public:
    enum : int { MODE_NONE = 100, MODE_CUSTOM = 101, MODE_LIGHT = 102, MODE_USER_LIGHT = 103, MODE_MUSIC = 104 };

    KeyboardCtrl(MObject* parent, UINT id, CRect rect, int visible);
    ~KeyboardCtrl() override;

    void InitControl(PaintManager* manager) override;
    void DrawControl(HDC& dc, CRect paint) override;
    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override;
    void SetControlRect(CRect rect) override;
    int OnControlTimer() override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlRButtonDown(UINT flags, CPoint point) override;
    int OnControlRButtonUp(UINT flags, CPoint point) override;
    int OnControlKeyDown(UINT key, UINT repeat, UINT mods) override;

    // Picture and layout.
    void SetKeyboardImage(CString file);
    void SetWidthAndHeight(int width, int height);
    CPoint GetLayoutOffset() const { return CPoint(m_nXOffset, m_nYOffset); }

    // Keys. Lookups by key value affect the first key with that value.
    int AddKeyItem(const wchar_t* name, const wchar_t* desc, unsigned long keyValue, CRect rect, CString iconFile);
    void ClearItem();
    std::vector<KEY_INFO*> GetKeyItems();
    int GetKeyCount();
    void SetKeyDesc(unsigned long keyValue, CString text);
    void SetTipKey(unsigned long keyValue, CString tipText, CString tipDetail);
    void ResetTipKey();
    void SetKeyColor(unsigned long keyValue, unsigned long color);
    unsigned long GetKeyColor(unsigned long keyValue);
    void ResetAllItemsColor(unsigned long color);
    void SetAllSelectColor(unsigned long color);
    void SetLightModeColor(int white, unsigned long color);
    void SetCustomColor(unsigned long color) { m_clrCustom = color; }
    void SetKeyCheck(unsigned long keyValue, int checked);
    void ResetAllItemCheck();
    void ResetAllItemCheck(int checked);
    int GetCheckItemCount();
    int IsKeyChecked(unsigned long keyValue);
    void SetSelectItem(int index);
    int GetSelectItem() const { return m_nSelected; }
    int GetHoverItem() const { return m_nHover; }
    int GetCurrentKeyValue() const { return m_nCurKeyValue; }
    // The key under a point in window coordinates, or -1.
    int HitTest(CPoint point);
    // The key's rectangle in window coordinates (empty for a bad index).
    CRect GetKeyScreenRect(int index);

    // Modes and lighting.
    void SetKeyboardCtrlMode(int mode);
    int GetKeyboardCtrlMode() const { return m_nMode; }
    void SetLightModeData(const unsigned char* data, int length);
    void SetLightSpeed(int speed);
    int GetFrameCount() const { return m_nFrameCount; }
    int GetCurrentFrame() const { return m_nCurFrame; }
    void SetMusicBrightness(int brightness);

    // Tips and band selection.
    void EnableKBTips(bool enable) { m_bTips = enable; }
    void EnableFrameSelect(int enable) { m_bFrameSelect = enable; }
    int IsBandActive() const { return m_bBand; }
    void SetTips(KEY_INFO* key, CRect keyRect, bool show);
    CKeyboardTips* GetTipWindow() const { return m_pTips; }

    // Keys as items (name, colour as #RRGGBB, selected and checked states);
    // the value is the selected key's name and how many keys are checked.
    CString GetAccessibleValue() override;
    int GetAccessibleItemCount() override;
    int GetAccessibleItem(int index, AccessibleItem& item) override;

protected:
    void DrawNoneMode(Gdiplus::Graphics& graphics, Gdiplus::FontFamily* family);
    void DrawCustomMode(HDC dc, const CRect& paint);
    void DrawLightMode(HDC dc, const CRect& paint);
    void DrawUserLightMode(HDC dc, const CRect& paint);
    void DrawMusicMode(HDC dc, const CRect& paint);
    void DrawTextAndIcon(Gdiplus::Graphics& graphics, Gdiplus::Font& font, KEY_INFO* key, const Gdiplus::RectF& rect);
    void CalFrameSelect();

private:
    // The static layer (background, picture or key caps) in the render
    // cache, then the outlines of the keys that meet the paint rectangle.
    void DrawBase(HDC cache, int width, int height);
    void DrawOutlines(HDC dc, const CRect& paint);
    void Outline(HDC dc, const CRect& paint, KEY_INFO* key, COLORREF rgb, BYTE alpha);
    CRect KeyRectOf(const KEY_INFO* key) const; // window coordinates
    KEY_INFO* KeyAt(int index) const;         // under the lock
    int FindKey(unsigned long keyValue) const; // under the lock
    // Repaint requests, never made while the key lock is held.
    void RepaintAll(int update);
    void RepaintKey(int index);
    void ResetBand();
    bool AnimatesByTimer() const;

    std::vector<KEY_INFO*> m_vecKeys;
    CriticalSection m_csKeys;
    int m_nCurKeyValue;
    COLORREF m_clrCustom;
    bool m_bTips;
    int m_nHover;
    int m_nSelected;
    Gdiplus::Image* m_pKeyboardImage;
    int m_nMode;
    int m_nXOffset;
    int m_nYOffset;
    int m_nImageWidth;
    int m_nImageHeight;
    double m_dScale;
    std::vector<unsigned char> m_vecLight;
    int m_nCurFrame;
    int m_nFrameCount;
    int m_nMusicBrightness;
    int m_nTicks;
    int m_nTicksPerFrame;
    int m_bFrameSelect;
    int m_bBand;
    CPoint m_ptBandStart;
    CPoint m_ptBandCorner;
    Gdiplus::StringFormat* m_pFormat;
    Gdiplus::SolidBrush* m_pLabelBrush;
    Gdiplus::SolidBrush* m_pShadowBrush;
    CKeyboardTips* m_pTips;
    KeyOutlineCache* m_pOutlines;
};

} // namespace SarvUI
