#pragma once

#include <optional>

#include "engine/time/LocalTime.h"
#include "game/shell/config/SkinConfig.h"

namespace brimvale::game {

// The board's prize: the princess skin the top hundred of the event's table win.
struct HLWTop100 {
    HLWTop100() = delete;

    // More than this many days after the event began, the event screen offers the prize to a
    // player on the board's first hundred.
    static constexpr double OfferAfterDays = 5;

    // The first princess skin marked as the board's prize, or none when the collection has none.
    static std::optional<SkinData> PrizeSkin();
    // Whether the event screen may ask the board: the player has an account and more than five
    // days have passed since the event began.
    static bool IsOffered(engine::LocalTime now);
    // The home screen's check once the event has ended: asks the board a single time and, for a
    // player in its first hundred, unlocks the prize, dresses the princess in it and announces
    // it. An unanswered request leaves the check for the next arrival.
    static void CheckAtHome();
};

} // namespace brimvale::game
