#include "CheckLogic.h"

namespace SarvUI {
namespace CheckLogic {

namespace {
const int kCheckedOffset = 4;

// Hover inside the button, normal outside.
int PointerLook(bool inside, int check) { return LookOf(inside ? PushLogic::kHover : PushLogic::kNormal, check); }
} // namespace

int LookOf(int pushState, int check) { return pushState + (check ? kCheckedOffset : 0); }

void Enable(MControl& button, int& enabledFlag, int& state, int check, int enabled)
{
    if (!PushLogic::StoreEnabled(enabledFlag, enabled))
        return;
    state = LookOf(enabled ? PushLogic::kNormal : PushLogic::kDisabled, check);
    button.UpdateControl(0);
}

int ShowFocus(MControl& button, int& focusShown, int focus)
{
    if (!button.IsVisible() || !button.IsEnabled())
        return 0;
    focusShown = focus;
    button.UpdateControl(1);
    return 1;
}

int Move(MControl& button, int& state, int check, int pressedInside, CPoint point)
{
    if (!button.IsEnabled() || pressedInside)
        return 0;
    return PushLogic::Change(button, state, PointerLook(button.GetRect().PtInRect(point), check));
}

int Down(MControl& button, int& state, int check, int& pressedInside, int& focusShown, CPoint point)
{
    if (!button.IsEnabled() || !button.GetRect().PtInRect(point))
        return 0;
    pressedInside = 1;
    if (check)
        focusShown = 1;
    return PushLogic::Change(button, state, LookOf(PushLogic::kPressed, check));
}

int Up(MControl& button, int& state, const int& check, int& pressedInside, CPoint point,
       const std::function<void()>& click)
{
    int pressed = pressedInside;
    pressedInside = 0;
    if (!button.IsEnabled())
        return 0;
    bool inside = button.GetRect().PtInRect(point);
    if (inside && pressed) {
        click();
        button.SendMessageW(PushLogic::kCodeClick, 0, 0);
        if (!button.IsEnabled())
            return 1;
    }
    return PushLogic::Change(button, state, PointerLook(inside, check));
}

bool TakesKey(bool hotKey, int focusShown, UINT key, UINT mods)
{
    return hotKey || (focusShown && key == VK_SPACE && mods == 0);
}

bool Store(int& state, int& check, int value)
{
    bool changed = value != check;
    check = value;
    state = LookOf(PushLogic::kNormal, value);
    return changed;
}

} // namespace CheckLogic
} // namespace SarvUI
