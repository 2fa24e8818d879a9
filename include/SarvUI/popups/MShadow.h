#pragma once
#include <vector>
#include "../CString.h"
#include "../Types.h"

namespace Gdiplus { class Image; }

namespace SarvUI {

class PaintManager;

// A soft drop shadow for a top-level window: a click-through, per-pixel-alpha
// window of class "ShadowWnd" kept just below its parent, rebuilt when the
// parent grows or shrinks and moved when it moves. The parent is followed by
// replacing its window procedure; the original procedure is put back when
// the parent is destroyed or this object goes away.
//
// The shadow is computed from the parent's outline (size, sharpness,
// darkness, offset, colour) or stretched from a nine-grid image around it.
class SARVUI_API MShadow {
public:
    // Status bits.
    enum : unsigned char { STATUS_CREATED = 1, STATUS_SHOWN = 2, STATUS_PARENT_VISIBLE = 4 };

    MShadow();
    virtual ~MShadow();
    MShadow(const MShadow&) = delete;
    MShadow& operator=(const MShadow&) = delete;

    // Registers the "ShadowWnd" class; 0 when it was registered before and
    // force is false.
    static int Initialize(HINSTANCE instance, bool force);
    // Creates the shadow for the host's window (nothing while the show flag
    // is 0, and nothing more when it exists already).
    void Create(PaintManager* host);

    void ShowShadow(int show) { m_bShow = show ? 1 : 0; }
    int IsShowShadow() const { return m_bShow; }
    void DisableShadow(int disable);
    int IsDisableShadow() const { return m_bDisabled; }

    // Out-of-range values answer 0 and change nothing; a change rebuilds a
    // shown shadow.
    int SetSize(int size);                // -35..35
    int SetSharpness(unsigned sharpness); // 0..35
    int SetDarkness(unsigned darkness);   // 0..255
    int SetPosition(int x, int y);        // -35..35 each
    int SetColor(unsigned long color);    // 0x00RRGGBB
    // Draws the shadow from a skin image (or a PNG resource of the library)
    // instead of computing it; while the image is missing the shadow is
    // computed. The file form answers 0 only for a null file, the resource
    // form always 0 (HasImage tells whether an image loaded).
    int SetImage(const wchar_t* file);
    int SetImage(unsigned resourceId);
    // Extent of an image shadow beyond the window; negative members answer 0.
    int SetShadowCorner(RECT corner);
    // Gives another shadow this one's settings.
    int CopyShadow(MShadow* other);

    HWND GetHwnd() const { return m_hWnd; }
    HWND GetParentHwnd() const { return m_hParent; }
    unsigned char GetStatus() const { return m_Status; }
    int IsUpdatePending() const { return m_bUpdate; }
    int GetSize() const { return m_nSize; }
    unsigned GetSharpness() const { return m_nSharpness; }
    unsigned GetDarkness() const { return m_nDarkness; }
    int GetXOffset() const { return m_nxOffset; }
    int GetYOffset() const { return m_nyOffset; }
    unsigned long GetColor() const { return m_Color; }
    int IsUseImage() const { return m_bUseImage; }
    int HasImage() const { return m_pImage != nullptr; }
    CString GetImageFile() const { return m_strImageFile; }
    unsigned GetImageID() const { return m_uImageID; }
    RECT GetShadowCorner() const { return m_rcCorner; }
    // A pixel (premultiplied 0xAARRGGBB) of the last shadow shown, top row 0.
    DWORD GetFramePixel(int x, int y) const;
    SIZE GetFrameSize() const { return m_szFrame; }

    // The computed shadow of a parent of width x height whose rows hold the
    // spans [spanLeft[j], spanRight[j]) (empty when left >= right), into out:
    // (width + 2 size) x (height + 2 size) pixels, top row first, cleared by
    // the caller. Nothing for a size that leaves no pixels.
    static void ComputeShadow(int size, int sharpness, int darkness, int xOffset, int yOffset, unsigned long color,
                              const int* spanLeft, const int* spanRight, int width, int height, DWORD* out);

protected:
    void Update(HWND parent);
    void MakeShadow(unsigned* bits, HWND parent, RECT* parentRect);
    void MoveShadow(HWND parent);
    void ShowNoActivate();
    void HideShadow();
    unsigned char StatusFromParent(HWND parent) const;
    // Removes the parent from the table and gives it back its procedure.
    void DetachParent();
    static LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void OnParentMessage(HWND parent, UINT msg, WPARAM wParam, LPARAM lParam);

    PaintManager* m_pHost;
    HWND m_hWnd;
    HWND m_hParent;
    unsigned char m_Status;
    int m_bUseImage;
    int m_bShow;
    int m_bDisabled;
    Gdiplus::Image* m_pImage;
    SIZE m_szImage;
    unsigned char m_nDarkness;
    unsigned char m_nSharpness;
    signed char m_nSize;
    signed char m_nxOffset;
    signed char m_nyOffset;
    unsigned short m_wLastWidth;
    unsigned short m_wLastHeight;
    int m_bUpdate;
    unsigned long m_Color;
    CString m_strImageFile;
    unsigned m_uImageID;
    RECT m_rcCorner;
    std::vector<DWORD> m_vecFrame;
    SIZE m_szFrame;
};

} // namespace SarvUI
