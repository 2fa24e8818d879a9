#pragma once
// The Devices page: the connected devices, their batteries, the pointer
// speed, the backlight level and the wireless sync.
#include "DemoStyle.h"

namespace demo {

void BuildDevices(ControlSink& sink);

} // namespace demo
