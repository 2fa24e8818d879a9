#pragma once
// The demo's notification popups: balloon tips, the main window's shadow,
// the loading screen and a picture area that takes dropped images.
#include "DemoStyle.h"

namespace demo {

enum PopupIds : unsigned {
    kIdPageNotifications = 260,
    kIdTipRight = 800,
    kIdTipBelow,
    kIdTipAbove,
    kIdDropArea = 810,
};

// The "Notifications" page.
void BuildNotifications(ControlSink& sink);
// A soft shadow around the window, following it.
void AttachWindowShadow(MDialog& dialog);
// The loading screen over the window, until its close button is clicked.
void ShowLoadingScreen(MDialog& dialog);
// Balloons for the page's buttons when clicked.
bool OnPopupNotification(MDialog& dialog, UINT id, UINT code);
// Window messages of the popups (dropped pictures, the loading screen's
// close request); true when handled, with the result to answer.
bool OnPopupWindowMessage(MDialog& dialog, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

} // namespace demo
