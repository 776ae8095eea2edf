#pragma once

#include <optional>
#include <string>

#include "engine/time/LocalTime.h"

namespace brimvale::game {

// The text form of the first-start date: the general date and time form "MM/dd/yyyy HH:mm:ss"
// (a short date, a space, a long time). One fixed form on every device, so that a change of
// the device's region or language cannot make a stored date unreadable.
std::string FormatFirstStartDate(engine::LocalTime time);
std::optional<engine::LocalTime> ParseFirstStartDate(const std::string& text);

} // namespace brimvale::game
