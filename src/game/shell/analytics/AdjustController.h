#pragma once

#include "platform/analytics/AttributionService.h"

namespace brimvale::game {

// Attribution events, each only a token. The twelve tokens are settings:
// "attribution.token.reward", "attribution.token.interstitial" and
// "attribution.token.level1" .. "attribution.token.level10".
struct AdjustController {
    AdjustController() = delete;

    static void RewardAds();
    static void InterAds();
    // The win of the level at 0-based `index`; only indices 0 to 9 have a token.
    static void PlayLevel(int index);
    // The revenue of one ad impression, as the ad network adapters report it.
    static void AdRevenue(const platform::AdRevenueReport& report);
};

} // namespace brimvale::game
