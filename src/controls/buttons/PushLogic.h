#pragma once
// The state machine of the push buttons: normal 0, hover 1, pressed 2,
// disabled 3. Every state change repaints the button from its cache
// (update 0); the result of a handler is 1 when the state changed.
#include "SarvUI/model/MControl.h"

namespace SarvUI {
namespace PushLogic {

enum State { kNormal = 0, kHover = 1, kPressed = 2, kDisabled = 3 };

// Notification codes sent to the parent: the press, and the completed click.
const UINT kCodePressed = 1;
const UINT kCodeClick = 2;

// Whether the pointer handlers set the hand cursor inside and the arrow outside.
enum Cursor { kKeepCursor, kSetCursor };
// When the click code 2 goes out relative to the repaint of the release.
enum ClickOrder { kRepaintThenClick, kClickThenRepaint };

// Move: an enabled, unpressed button shows hover inside and normal outside.
int Move(MControl& button, int& state, CPoint point, Cursor cursor);
// Press inside an enabled button: pressed, and code 1.
int Down(MControl& button, int& state, CPoint point, Cursor cursor);
// Release on an enabled button: hover inside (a click, code 2, when it was
// pressed), normal outside.
int Up(MControl& button, int& state, CPoint point, ClickOrder order);
// A change of the enabled flag (an unchanged flag does nothing): the flag is
// stored and the state becomes normal or disabled, with its repaint.
void Enable(MControl& button, int& enabledFlag, int& state, int enabled);

// Stores a new state; repaints and answers 1 when it differs, else 0.
int Change(MControl& button, int& state, int next);
// Stores a changed enabled flag; false, with nothing stored, when the flag
// keeps its meaning.
bool StoreEnabled(int& enabledFlag, int enabled);

} // namespace PushLogic
} // namespace SarvUI
