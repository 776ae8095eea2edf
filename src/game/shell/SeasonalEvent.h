#pragma once

#include <chrono>

#include "engine/time/LocalTime.h"

namespace brimvale::game {

// The seasonal event's window: it runs while the time left until 00:00 local time on
// 2 December of the current year is positive, so from 1 January to the last instant of
// 1 December; from 2 December to the year's end it has ended.
struct SeasonalEvent {
    SeasonalEvent() = delete;

    static std::chrono::milliseconds TimeLeft(engine::LocalTime now);
    static bool IsRunning(engine::LocalTime now) { return TimeLeft(now).count() > 0; }
    // On the game's wall clock.
    static bool IsRunning();
};

} // namespace brimvale::game
