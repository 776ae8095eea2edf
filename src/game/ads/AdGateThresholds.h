#pragma once

#include <cstdint>

namespace brimvale::game {

// The remotely tuned thresholds of the interstitial gate. The facade owns them because remote
// configuration sits above ads; RemoteConfigController writes them when it applies its values.
// Until then they hold the defaults the remote keys are registered with.
struct AdGateThresholds {
    // The stored level index must be at least this.
    std::int32_t FirstOpenCountLevelWinTurnOnAds = 2;
    // Seconds of play since the screen opened or the last interstitial.
    std::int32_t InterstitalTimeLevelCompleted = 30;
    // Levels passed over the same span.
    std::int32_t CountLevelWinShowAds = 2;
};

} // namespace brimvale::game
