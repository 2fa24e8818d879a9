#pragma once

namespace SarvUI {

// What a check or radio button is in, kept in one place for the logic the
// two share: the look shown (the push state, plus 4 while checked), the
// check, whether a press began inside and is not yet released, and whether
// the focus is shown (the space key acts only then).
struct ToggleState {
    int state = 0;
    int check = 0;
    int pressedInside = 0;
    int focusShown = 0;
};

} // namespace SarvUI
