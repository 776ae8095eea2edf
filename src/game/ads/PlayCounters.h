#pragma once

#include <cstdint>

namespace brimvale::game {

// The level loop's counters that the interstitial gate reads. The level loop sits above the ad
// facade, so it implements this and registers itself with AdController while its screen lives.
class PlayCounters {
public:
    virtual ~PlayCounters() = default;

    // Seconds of play added up since the game screen opened or the last interstitial.
    virtual std::int32_t TotalTimesPlay() const = 0;
    // Levels passed (won or skipped) over the same span.
    virtual std::int32_t TotalLevelWin() const = 0;
    // Both back to 0: an interstitial was just shown.
    virtual void Reset() = 0;
};

} // namespace brimvale::game
