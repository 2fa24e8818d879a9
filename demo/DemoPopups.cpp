/*
 * Builds the notifications page and runs the popups of the main window: balloon tips, shadow,
 * loading window and picture area. Button clicks arrive by identifier in OnPopupNotification and
 * window messages in OnPopupWindowMessage; both answer whether they consumed the event, so the
 * caller knows whether to pass it on. The loading window lives in g_loading, set when the screen
 * is shown and cleared on its close message or when the main window is destroyed.
 */
#include "DemoPopups.h"
#include <memory>
#include "DemoIds.h"
#include "DemoPages.h"

namespace demo {

namespace {

const CRect kDropRect(kRightColumn, kContentTop + 26, kRightColumn + kColumnWidth, kContentTop + 246);

// A framed area that shows the last picture dropped on the window.
class DropArea : public MControl {
public:
    DropArea(MObject* parent, UINT id, CRect rect) : MControl(parent, id, rect, 1, 1, 1) {}
    // The area owns the picture it currently holds; one handed back by TakePicture is no longer
    // its to delete.
    ~DropArea() override
    {
        if (m_hPicture)
            ::DeleteObject(m_hPicture);
    }
    const wchar_t* GetClassNameW() const override { return L"DemoDropArea"; }

    // Takes the bitmap; answers the one it replaces (the sender frees it).
    HBITMAP TakePicture(HBITMAP picture)
    {
        HBITMAP old = m_hPicture;
        m_hPicture = picture;
        if (m_pParent)
            m_pParent->OnControlUpdate(m_rcControl, 1, this);
        return old;
    }

    void DrawControl(HDC& dc, CRect) override
    {
        Gdiplus::Graphics graphics(dc);
        Gdiplus::Pen frame(Gdiplus::Color(0xFF405066), 1);
        frame.SetDashStyle(Gdiplus::DashStyleDash);
        graphics.DrawRectangle(&frame, m_rcControl.left, m_rcControl.top, m_rcControl.Width() - 1,
                               m_rcControl.Height() - 1);
        if (!m_hPicture)
            return;
        // Zeroed first, so that a failed GetObjectW also ends at the size check and the divisions
        // below never see a zero.
        BITMAP info = {};
        ::GetObjectW(m_hPicture, sizeof(info), &info);
        if (info.bmWidth < 1 || info.bmHeight < 1)
            return;
        // Fitted into the area, keeping its proportions.
        const int boxW = m_rcControl.Width() - 16, boxH = m_rcControl.Height() - 16;
        // The full width is tried first. In kDropRect the box is 304 by 204: an 800 by 600 picture
        // gives h = 228, too tall, so h becomes 204 and w = 800 * 204 / 600 = 272. The products
        // are 64-bit so that large bitmaps do not overflow.
        int w = boxW, h = static_cast<int>(static_cast<long long>(info.bmHeight) * boxW / info.bmWidth);
        if (h > boxH) {
            h = boxH;
            w = static_cast<int>(static_cast<long long>(info.bmWidth) * boxH / info.bmHeight);
        }
        HDC memory = ::CreateCompatibleDC(dc);
        // The bitmap must be selected out again before the DC is deleted, since the area keeps it
        // for the next paint.
        HGDIOBJ old = ::SelectObject(memory, m_hPicture);
        ::SetStretchBltMode(dc, HALFTONE);
        ::StretchBlt(dc, m_rcControl.left + (m_rcControl.Width() - w) / 2,
                     m_rcControl.top + (m_rcControl.Height() - h) / 2, w, h, memory, 0, 0, info.bmWidth,
                     info.bmHeight, SRCCOPY);
        ::SelectObject(memory, old);
        ::DeleteDC(memory);
    }

private:
    HBITMAP m_hPicture = nullptr;
};

// Registered when the page is first built, so that only the demo's own
// window knows the class (the gallery lists what the factories know).
bool RegisterDropArea()
{
    // The static runs the registration once and remembers its outcome, so rebuilding the page does
    // not register the class again; a failure is not retried either.
    static const bool registered =
        RegisterControlClass(L"DemoDropArea", [](MObject* parent, UINT id, CRect rect, const wchar_t*, int,
                                                 int) -> MControl* { return new DropArea(parent, id, rect); }) != 0;
    return registered;
}

std::unique_ptr<LoadingWnd> g_loading;

void AddTipButton(ControlSink& sink, UINT id, int y, const wchar_t* caption)
{
    AddButton(sink, id, CRect(kLeftColumn, y, kLeftColumn + 180, y + 32), caption, false);
}

} // namespace

void BuildNotifications(ControlSink& sink)
{
    int y = kContentTop;
    AddText(sink, kIdDecoration, CRect(kLeftColumn, y, kLeftColumn + kColumnWidth, y + 18), L"BALLOON TIPS",
            TextRole::Section);
    AddText(sink, kIdDecoration, CRect(kLeftColumn, y + 22, kLeftColumn + kColumnWidth, y + 58),
            L"Click a button for a tip beside it.",
            TextRole::Caption);
    AddTipButton(sink, kIdTipRight, y + 70, L"Tip to the right");
    AddTipButton(sink, kIdTipBelow, y + 114, L"Tip below");
    AddTipButton(sink, kIdTipAbove, y + 158, L"Tip above");

    AddText(sink, kIdDecoration, CRect(kRightColumn, y, kRightColumn + kColumnWidth, y + 18), L"DROP A PICTURE",
            TextRole::Section);
    if (RegisterDropArea())
        sink.Create(L"DemoDropArea", kIdDropArea, kDropRect);
    AddText(sink, kIdDecoration, CRect(kRightColumn, kDropRect.bottom + 8, kRightColumn + kColumnWidth,
            kDropRect.bottom + 44), L"Drop a .bmp file on the window.",
            TextRole::Caption);
}

void AttachWindowShadow(MDialog& dialog)
{
    dialog.SetSize(8);
    dialog.SetSharpness(10);
    dialog.SetDarkness(110);
    dialog.SetPosition(0, 3);
    dialog.SetShadowColor(0x00000000);
    dialog.CreateShadow(1, false);
}

void ShowLoadingScreen(MDialog& dialog)
{
    RECT window = {};
    if (!dialog.GetWindowRect(&window))
        return;
    const int w = 360, h = 220;
    const int x = (window.left + window.right - w) / 2, y = (window.top + window.bottom - h) / 2;
    // Replaces any earlier loading window; if creation fails, the pointer is cleared again so that
    // no windowless object is kept.
    g_loading.reset(new LoadingWnd);
    g_loading->LoadBKImage(CString(L"img_tip_bk.png"));
    if (!g_loading->CreateDlg(dialog.GetSafeHwnd(), CRect(x, y, x + w, y + h)))
        g_loading.reset();
}

bool OnPopupNotification(MDialog& dialog, UINT id, UINT code)
{
    // The tip identifiers are consecutive, 800 to 802. A new one inside this range needs its own
    // branch below, or it is treated as the last.
    if (code != 2 || id < kIdTipRight || id > kIdTipAbove)
        return false;
    MControl* button = dialog.GetControl(id);
    if (!button)
        return true;
    CRect rc = button->GetRect();
    POINT anchor;
    AIRBLADDER_MODE mode;
    const wchar_t* text;
    if (id == kIdTipRight) {
        // A button at 184, 230 to 364, 262 gives the point 368, 246: four pixels off the right
        // edge, at mid-height.
        anchor = {rc.right + 4, rc.top + rc.Height() / 2};
        mode = AIRBLADDER_MODE_RIGHT;
        text = L"Saved to profile 2";
    } else if (id == kIdTipBelow) {
        anchor = {rc.left + 30, rc.bottom + 4};
        mode = AIRBLADDER_MODE_BELOW;
        text = L"Firmware 1.4.2 is up to date\nLast checked today";
    } else {
        anchor = {rc.left + rc.Width() / 2, rc.top - 4};
        mode = AIRBLADDER_MODE_ABOVE;
        text = L"Game mode locks the Windows key";
    }
    dialog.ClientToScreen(&anchor);
    PaintManager* host = dialog.GetPaintManager();
    host->SetAirBladderMsg(text, anchor, AIRBLADDER_CENTER, mode);
    host->ShowAirBladder(SW_SHOWNOACTIVATE, static_cast<int>(id));
    return true;
}

bool OnPopupWindowMessage(MDialog& dialog, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (msg == STM_SETIMAGE && wParam == IMAGE_BITMAP) {
        auto* area = static_cast<DropArea*>(dialog.GetControl(kIdDropArea));
        HBITMAP picture = reinterpret_cast<HBITMAP>(lParam);
        // The class name is checked before a DropArea method runs, because the cast itself checks
        // nothing. With no area to take it, the bitmap is deleted here and 0 is answered, so the
        // sender has nothing to free.
        if (area && area->IsClass(L"DemoDropArea")) {
            result = reinterpret_cast<LRESULT>(area->TakePicture(picture));
        } else {
            ::DeleteObject(picture);
            result = 0;
        }
        return true;
    }
    if (msg == WM_LOADING_CLOSE) {
        g_loading.reset();
        result = 0;
        return true;
    }
    // The pointer is a global, so without this the loading object would outlive the main window
    // until program exit. The message itself is still passed on.
    if (msg == WM_DESTROY)
        g_loading.reset();
    return false;
}

} // namespace demo
