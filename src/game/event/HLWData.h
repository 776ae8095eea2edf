#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace brimvale::game {

// The event's values in the player store; every getter reads the store afresh.
//
// Two counts: the stored total only grows, when a won level is continued from (or the wheel
// draws a prize); the displayed count is what the level screen (or the wheel) shows while tokens
// fly, and each level load sets it back to the stored total, so a level left any other way loses
// its tokens. A start lifts a count left behind the total (a wheel's prize cut off in flight).
struct HLWData {
    HLWData() = delete;

    static std::int32_t PumpkinTotal();
    static void SetPumpkinTotal(std::int32_t value); // raises PumpkinTotalChanged
    static std::int32_t PumpkinTotalText();
    static void SetPumpkinTotalText(std::int32_t value); // raises PumpkinTotalTextChanged
    static std::string TimeStart();
    static void SetTimeStart(std::string_view text);
    static bool IsCheckedTop100();
    static void SetIsCheckedTop100(bool value);
    static bool IsClaimedGold();
    static void SetIsClaimedGold(bool value);

    // Until 00:00 local time on 2 December of this year; the event runs while it is positive.
    static std::chrono::milliseconds TimeToHalloween();
    static bool IsRunning() { return TimeToHalloween().count() > 0; }
};

} // namespace brimvale::game
