#pragma once
// The state machine of the push buttons: normal 0, hover 1, pressed 2,
// disabled 3. Every state change repaints the button from its cache
// (update 0); the result of a handler is 1 when the state changed.
#include "SarvUI/model/MControl.h"

namespace SarvUI {
namespace PushLogic {

enum State { kNormal = 0, kHover = 1, kPressed = 2, kDisabled = 3 };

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
// The state that follows a change of the enabled flag, with its repaint.
void Enable(MControl& button, int& state, int enabled);

} // namespace PushLogic
} // namespace SarvUI
