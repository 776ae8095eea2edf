#pragma once

#include "engine/time/LocalTime.h"

namespace brimvale::platform {

// The device's local date and time, the source of the engine's wall clock in play.
engine::LocalTime DeviceLocalNow();

} // namespace brimvale::platform
