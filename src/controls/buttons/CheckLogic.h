#pragma once
// The state machine of the check and radio buttons. Their look is a push
// state plus 4 while checked (eight looks: normal, hover, pressed, disabled,
// unchecked then checked). A press is tracked by its own flag, the look
// always follows the check, and the cursor is left alone. Every look change
// repaints from the cache (update 0); a handler answers 1 when it changed.
#include <functional>
#include "PushLogic.h"
#include "SarvUI/controls/buttons/ToggleState.h"

namespace SarvUI {
namespace CheckLogic {

// Code of a toggle by key; lParam is the check after it.
const UINT kCodeKey = 7;

// The look of a push state for the check.
int LookOf(int pushState, int check);

// A change of the enabled flag (an unchanged flag does nothing): the flag is
// stored, the look becomes normal or disabled by the check and repaints.
void Enable(MControl& button, int& enabledFlag, ToggleState& toggle, int enabled);
// Focus, after the base handling: a visible, enabled button stores whether
// the focus is shown, asks its parent for a repaint (update 1) and answers
// 1; any other answers 0.
int ShowFocus(MControl& button, ToggleState& toggle, int focus);
// Move: an enabled button that is not pressed shows hover inside, normal outside.
int Move(MControl& button, ToggleState& toggle, CPoint point);
// Press inside an enabled button: the pressed look; a checked button shows
// the focus from then on.
int Down(MControl& button, ToggleState& toggle, CPoint point);
// Release: the press flag is cleared. On an enabled button a press released
// inside runs `click` (which changes the check) and sends code 2; a button
// the parent disabled in answer keeps that look. Then hover inside, normal
// outside, by the check as it is after the click.
int Up(MControl& button, ToggleState& toggle, CPoint point, const std::function<void()>& click);
// Whether a key toggles the button: its hot key, or space without modifiers
// while the focus is shown.
bool TakesKey(bool hotKey, const ToggleState& toggle, UINT key, UINT mods);
// Stores a check with the normal look; true when the check changed.
bool Store(ToggleState& toggle, int value);

} // namespace CheckLogic
} // namespace SarvUI
