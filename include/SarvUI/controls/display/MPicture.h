#pragma once
#include "../../model/MControlFont.h"

namespace SarvUI {

// How a picture fills its control (W x H the control, w x h one cell).
enum enumShowMode {
    SHOW_MODE_NORMAL = 0,    // natural size, placed by the alignments
    SHOW_MODE_TILE = 1,      // repeated from (0, 0), the last column and row cut
    SHOW_MODE_STRETCH = 2,   // stretched over the control
    SHOW_MODE_FRAME = 3,     // nine-grid with one border
    SHOW_MODE_FRAME_MID = 4, // nine-grid with four margins
    SHOW_MODE_CUSTOM = 5,    // a chosen source rectangle stretched (MPicture only)
};

// One picture, owned by the control, shown in one of the six show modes.
// Sends no notifications.
class SARVUI_API MPicture : public MControlFont {
public:
    MPicture(MObject* parent, unsigned id, CRect rect, int visible, int enabled);
    ~MPicture() override;
    const wchar_t* GetClassNameW() const override { return L"MPicture"; }

    void DrawControl(HDC& dc, CRect paint) override;
    // Releases the current picture and loads the new one (skin folder, or a
    // resource of the program's module) cut into count cells. 1 when it
    // loaded, 0 otherwise (the control then shows no picture). The file form
    // repaints in both cases, the resource form only on success.
    int SetImage(const wchar_t* file, int count) override;
    int SetImage(unsigned id, CString type, int count) override;

    // 0 and nothing changes when the mode is the current one (for mode 3:
    // with the same border) or not a show mode; else 1 and a repaint.
    int SetShowMode(enumShowMode mode, int border);
    // Margins of mode 4, which becomes the mode; 0 for a negative margin.
    int SetShowModeMID(int left, int top, int right, int bottom);
    // The source rectangle of mode 5; no repaint.
    void SetCustomRect(CRect rect) { m_rcCustom = rect; }

    enumShowMode GetShowMode() const { return m_nShowMode; }
    int GetBorder() const { return m_nBorder; }
    CRect GetCustomRect() const { return m_rcCustom; }

protected:
    friend struct PictureStyle; // the show-mode setters shared by the picture controls
    void ReleasePicture();

    enumShowMode m_nShowMode;
    int m_nBorder;
    int m_nLeft;
    int m_nTop;
    int m_nRight;
    int m_nBottom;
    CRect m_rcCustom;
};

} // namespace SarvUI
