#pragma once
// The radio-like groups of the icon and colour buttons and the DPI stage
// cards: the siblings of a control are its parent's child list, or the
// window host's control list when the parent is the frame dialog. Each list
// is copied under its own lock, and every sibling is checked to be still in
// the list before it is touched, because clearing one calls out (repaints).
#include <functional>
#include "SarvUI/model/MControl.h"

namespace SarvUI {
namespace GroupSiblings {

// Calls visit for every sibling other than `member` that answers IsClass
// for className and is still in the list when its turn comes. False (and
// no call) when the member has no parent or the parent holds no list.
bool ForEach(MControl& member, const wchar_t* className, const std::function<void(MControl& sibling)>& visit);

} // namespace GroupSiblings
} // namespace SarvUI
