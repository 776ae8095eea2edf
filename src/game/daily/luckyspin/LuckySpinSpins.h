#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/LocalTime.h"

namespace brimvale::game {

// The spins the player holds. They are never stored: they follow from one stored start time,
// one spin per whole ten minutes since it, at most two, so they refill across restarts and
// while the game is closed.
struct LuckySpinSpins {
    LuckySpinSpins() = delete;

    static constexpr std::string_view TimeStartKey = "LUCKY_SPIN_TIME_START";
    static constexpr std::int32_t Max = 2;
    static constexpr std::chrono::minutes Period{10};

    // The stored start, if one was ever written (and reads as a date).
    static std::optional<engine::LocalTime> Start();
    static void SetStart(engine::LocalTime start);

    // Before the wheel is shown: a first opening stores now minus two periods, so a new player
    // holds both spins. A start after now means the clock was moved back; it is moved to now,
    // so moving the clock never gives a spin and the wait is never longer than one period.
    static void Prepare(engine::LocalTime now);

    // Whole periods since the start, at most Max; 0 before any start.
    static std::int32_t Held(engine::LocalTime now);
    // Until the next spin is due (start plus one period, minus now).
    static std::chrono::milliseconds UntilNext(engine::LocalTime now);
    // A spin taken from `heldBefore` spins: from two, one is left with the next due in one
    // period; from one, none is left with the next due in one period.
    static void Take(engine::LocalTime now, std::int32_t heldBefore);

    // "mm:ss", the seconds rounded up, so the text never reads 00:00 before the spin is due.
    static std::string CountdownText(std::chrono::milliseconds left);
};

} // namespace brimvale::game
