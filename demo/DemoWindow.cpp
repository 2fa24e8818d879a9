/*
 * Opens the demo's main window, fills it with header, tab pages and footer, and reports the user's
 * choices in the status line. InitUI builds the controls. Notifications reach OnMessage, which
 * offers them to the popups, then to the keyboard page, and handles the remaining clicks itself;
 * window messages go to the popups first and to MDialog if not taken. Identifiers tie this
 * together: a control is created with one and recognised by it later.
 */
#include "DemoWindow.h"
#include <cstdio>
#include "DemoIds.h"
#include "DemoPages.h"
#include "DemoKeyboard.h"
#include "DemoPopups.h"

namespace demo {

HWND DemoWindow::Open()
{
    HWND hwnd = Create(nullptr, L"Sarv Control Center", WS_POPUP | WS_CLIPCHILDREN, 0,
                       CRect(0, 0, kWindowWidth, kWindowHeight));
    if (!hwnd)
        return nullptr;
    CenterWindow(nullptr);
    ::ShowWindow(hwnd, SW_SHOW);
    // Comes after centring, because the loading screen takes its position from the window's
    // current rectangle.
    if (m_options.loading)
        ShowLoadingScreen(*this);
    return hwnd;
}

void DemoWindow::InitUI(CRect)
{
    SetLayeredWindow(m_options.layered ? 1 : 0);
    LoadBKImage(L"bk_main.png");
    SetBackMode(BACK_MODE_NORMAL, 0);
    EnableWndDrag(1); // the header and other empty parts move the window
    BuildHeader();
    BuildPages();
    BuildFooter();
    AttachWindowShadow(*this);
    StartKeyboardPage(*this);
}

void DemoWindow::BuildHeader()
{
    ControlSink sink(this);
    MText* title = AddText(sink, kIdTitle, CRect(20, 14, 420, 46), L"SARV CONTROL CENTER", TextRole::Title);
    if (title)
        title->SetImage(L"img_logo.png", 1);
    AddText(sink, kIdDevice, CRect(440, 14, 700, 46), L"K7 Mechanical Keyboard", TextRole::Caption, 2);
    MText* connected =
        AddText(sink, kIdDecoration, CRect(712, 14, 800, 46), L"\x25CF Connected", TextRole::Caption);
    if (connected)
        connected->SetTextColor(Gdiplus::Color(kGoodColor));
    // Balloon tips to the left of the buttons name them.
    for (CImageButton* button :
         {AddImageButton(sink, kIdMinimize, CRect(816, 16, 848, 44), L"btn_sys_min.png", L"Minimise"),
          AddImageButton(sink, kIdClose, CRect(852, 16, 884, 44), Skins::kSysClose, L"Close")})
        if (button)
            button->SetAlrBladderMode(AIRBLADDER_MODE_LEFT);
}

void DemoWindow::BuildPages()
{
    // The navigation rail is a vertical tab strip; its pages cover the card.
    auto* tabs = static_cast<MTabCtrl*>(CreateControl(L"MTabCtrl", kIdTabs, kTabStripRect, nullptr, 1, 1));
    if (!tabs)
        return;
    tabs->SetTabType(TAB_TYPE_VERTICAL);
    // The strip starts at x = 1, so 147 pixels of tab end exactly at the rail's edge, 148.
    tabs->SetTabCtrlWidth(kRailWidth - 1);
    tabs->SetTabCtrlHeight(kTabHeight);
    tabs->SetColumnTextBeside(1);
    tabs->SetFont(Manager::GetFontName(), 13, Gdiplus::FontStyleRegular);
    tabs->EnableAnimateChangeTab(1);
    tabs->SetUpdataRect(kCardRect);

    int count = 0;
    const PageSpec* pages = Pages(count);
    for (int i = 0; i < count; ++i) {
        // A page that cannot be created gets no tab, and the tabs after it move up by one.
        auto* page = static_cast<MPanel*>(tabs->CreatePanel(L"MTabLayout", pages[i].id, kCardRect));
        if (!page)
            continue;
        ControlSink sink(page);
        AddPageHeading(sink, pages[i]);
        pages[i].build(sink);
        tabs->InsertItem(pages[i].id, pages[i].tab, pages[i].tabSkin, page, 4, kRailWidth - 1);
    }
    // Selected once the tabs exist, since the check needs their count. An index outside the range,
    // such as -1, or 12 with twelve tabs, falls back to the first tab.
    tabs->SetSelectItem(m_options.page >= 0 && m_options.page < tabs->GetItemCount() ? m_options.page : 0);
}

void DemoWindow::BuildFooter()
{
    ControlSink sink(this);
    m_status = AddText(sink, kIdStatus, CRect(168, 558, 600, 590), L"Profile 1 is active  \x00B7  firmware 1.4.2",
                       TextRole::Caption);
    AddButton(sink, kIdRestore, CRect(612, 558, 752, 590), L"Restore defaults", false);
    AddButton(sink, kIdApply, CRect(764, 558, 884, 590), L"Apply", true);
}

// Does nothing before BuildFooter has created the status text, or if that creation failed.
void DemoWindow::ShowStatus(const wchar_t* text)
{
    if (m_status)
        m_status->SetTitle(text);
}

CString DemoWindow::TitleOf(UINT id)
{
    // The dynamic_cast turns both a missing control and one not derived from MControlFont into
    // null, which gives an empty string.
    auto* control = dynamic_cast<MControlFont*>(GetControl(id));
    return control ? control->GetTitle() : CString();
}

void DemoWindow::ReportChoice(UINT id, long lParam)
{
    wchar_t text[128];
    // This is -1 for an identifier that is no "Change" button. The ranges below are half-open:
    // kIdPollingFirst + 3 is the last polling choice. Anything unmatched leaves the status line as
    // it is.
    const int row = ChangeButtonRow(id);
    if (id >= kIdPollingFirst && id < kIdPollingFirst + 4)
        std::swprintf(text, 128, L"Polling rate: %ls", TitleOf(id).GetString());
    else if (id >= kIdEffectFirst && id < kIdEffectFirst + 5)
        std::swprintf(text, 128, L"Lighting effect: %ls", TitleOf(id).GetString());
    else if (row >= 0)
        std::swprintf(text, 128, L"Change the action of %ls", KeyName(row));
    else if (id == kIdGameMode)
        std::swprintf(text, 128, L"Game mode %ls", lParam ? L"on" : L"off");
    else
        return;
    ShowStatus(text);
}

long DemoWindow::OnMessage(UINT id, UINT code, UINT wParam, long lParam)
{
    if (OnPopupNotification(*this, id, code) || OnKeyboardNotification(*this, id, code, wParam, lParam))
        return 0;
    if (code != 2)
        return 0;
    switch (id) {
    case kIdClose:
        DoClose();
        break;
    case kIdMinimize:
        OnMinimize();
        break;
    case kIdApply:
        ShowStatus(L"Settings saved to the keyboard");
        break;
    case kIdRestore:
        ShowStatus(L"Default settings restored");
        break;
    default:
        ReportChoice(id, lParam);
        break;
    }
    return 0;
}

LRESULT DemoWindow::OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // The popups see WM_DESTROY but do not consume it, so the base class still gets it.
    if (OnPopupWindowMessage(*this, msg, wParam, lParam, result))
        return result;
    return MDialog::OnWindowMessage(msg, wParam, lParam);
}

int DemoWindow::OnDestroy()
{
    // With the flag off, destroying this window leaves the thread's message loop running.
    if (m_quitOnDestroy)
        ::PostQuitMessage(0);
    return 0;
}

} // namespace demo
