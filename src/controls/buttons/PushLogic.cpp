#include "PushLogic.h"

namespace SarvUI {
namespace PushLogic {

namespace {

// System cursors are shared: each is looked up once.
HCURSOR HandCursor()
{
    static const HCURSOR hand = ::LoadCursorW(nullptr, IDC_HAND);
    return hand;
}

HCURSOR ArrowCursor()
{
    static const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    return arrow;
}

} // namespace

int Change(MControl& button, int& state, int next)
{
    if (next == state)
        return 0;
    state = next;
    button.UpdateControl(0);
    return 1;
}

bool StoreEnabled(int& enabledFlag, int enabled)
{
    if ((enabled != 0) == (enabledFlag != 0))
        return false;
    enabledFlag = enabled;
    return true;
}

int Move(MControl& button, int& state, CPoint point, Cursor cursor)
{
    if (!button.IsEnabled() || state == kPressed)
        return 0;
    bool inside = button.GetRect().PtInRect(point);
    // Every button is offered every move: the hand is set by the button
    // under the pointer, and the arrow only by the one the pointer leaves,
    // so buttons elsewhere do not take the hand away again.
    if (cursor == kSetCursor) {
        if (inside)
            ::SetCursor(HandCursor());
        else if (state == kHover)
            ::SetCursor(ArrowCursor());
    }
    return Change(button, state, inside ? kHover : kNormal);
}

int Down(MControl& button, int& state, CPoint point, Cursor cursor)
{
    if (!button.IsEnabled() || !button.GetRect().PtInRect(point))
        return 0;
    if (cursor == kSetCursor)
        ::SetCursor(HandCursor());
    int old = state;
    state = kPressed;
    button.SendMessageW(kCodePressed, 0, 0);
    if (old == state)
        return 0;
    button.UpdateControl(0);
    return 1;
}

int Up(MControl& button, int& state, CPoint point, ClickOrder order)
{
    if (!button.IsEnabled())
        return 0;
    bool inside = button.GetRect().PtInRect(point);
    bool click = inside && state == kPressed;
    int next = inside ? kHover : kNormal;
    if (click && order == kClickThenRepaint) {
        button.SendMessageW(kCodeClick, 0, 0);
        // The parent may have disabled the button in answer to the click;
        // the disabled look it then set stands.
        if (!button.IsEnabled())
            return 1;
    }
    if (next == state)
        return 0;
    state = next;
    button.UpdateControl(0);
    if (click && order == kRepaintThenClick)
        button.SendMessageW(kCodeClick, 0, 0);
    return 1;
}

void Enable(MControl& button, int& enabledFlag, int& state, int enabled)
{
    if (!StoreEnabled(enabledFlag, enabled))
        return;
    state = enabled ? kNormal : kDisabled;
    button.UpdateControl(0);
}

} // namespace PushLogic
} // namespace SarvUI
