/*
 * Keeps the look, check, press flag and shown focus of a two-state button in a ToggleState that
 * the caller owns. Pointer handlers work out a push state, LookOf adds the check to it, and
 * PushLogic::Change repaints if the look differs. Down sets the press flag, which blocks Move
 * until Up clears it.
 */
#include "CheckLogic.h"

namespace SarvUI {
namespace CheckLogic {

namespace {
const int kCheckedOffset = 4;

// Hover inside the button, normal outside.
int PointerLook(bool inside, int check) { return LookOf(inside ? PushLogic::kHover : PushLogic::kNormal, check); }
} // namespace

// A pressed button is look 2 unchecked and 2 + 4 = 6 checked.
int LookOf(int pushState, int check) { return pushState + (check ? kCheckedOffset : 0); }

void Enable(MControl& button, int& enabledFlag, ToggleState& toggle, int enabled)
{
    if (!PushLogic::StoreEnabled(enabledFlag, enabled))
        return;
    toggle.state = LookOf(enabled ? PushLogic::kNormal : PushLogic::kDisabled, toggle.check);
    button.UpdateControl(0);
}

int ShowFocus(MControl& button, ToggleState& toggle, int focus)
{
    if (!button.IsVisible() || !button.IsEnabled())
        return 0;
    toggle.focusShown = focus;
    button.UpdateControl(1);
    return 1;
}

int Move(MControl& button, ToggleState& toggle, CPoint point)
{
    if (!button.IsEnabled() || toggle.pressedInside)
        return 0;
    return PushLogic::Change(button, toggle.state, PointerLook(button.GetRect().PtInRect(point), toggle.check));
}

int Down(MControl& button, ToggleState& toggle, CPoint point)
{
    if (!button.IsEnabled() || !button.GetRect().PtInRect(point))
        return 0;
    toggle.pressedInside = 1;
    if (toggle.check)
        toggle.focusShown = 1;
    return PushLogic::Change(button, toggle.state, LookOf(PushLogic::kPressed, toggle.check));
}

int Up(MControl& button, ToggleState& toggle, CPoint point, const std::function<void()>& click)
{
    int pressed = toggle.pressedInside;
    // Cleared before the enabled test, so a button disabled during the press does not stay stuck
    // as pressed.
    toggle.pressedInside = 0;
    if (!button.IsEnabled())
        return 0;
    bool inside = button.GetRect().PtInRect(point);
    if (inside && pressed) {
        click();
        button.SendMessageW(PushLogic::kCodeClick, 0, 0);
        if (!button.IsEnabled())
            return 1;
    }
    // The check is read after the click: an unchecked button that the click checks goes from look
    // 2 to 1 + 4 = 5.
    return PushLogic::Change(button, toggle.state, PointerLook(inside, toggle.check));
}

bool TakesKey(bool hotKey, const ToggleState& toggle, UINT key, UINT mods)
{
    return hotKey || (toggle.focusShown && key == VK_SPACE && mods == 0);
}

bool Store(ToggleState& toggle, int value)
{
    bool changed = value != toggle.check;
    toggle.check = value;
    // Nothing is repainted here; that is left to the caller.
    toggle.state = LookOf(PushLogic::kNormal, value);
    return changed;
}

} // namespace CheckLogic
} // namespace SarvUI
