#include "game/shell/analytics/AdjustController.h"

#include <string>

#include <spdlog/spdlog.h>

#include "game/shell/Services.h"

namespace brimvale::game {

namespace {

void Track(const std::string& setting)
{
    const auto token = Services().Settings.Get(setting);
    if (!token || token->empty()) {
        spdlog::warn("no attribution token is set for {}", setting);
        return;
    }
    Services().Log.Attribution.push_back(*token);
}

} // namespace

void AdjustController::RewardAds() { Track("attribution.token.reward"); }
void AdjustController::InterAds() { Track("attribution.token.interstitial"); }

void AdjustController::PlayLevel(int index)
{
    if (index >= 0 && index <= 9) {
        Track("attribution.token.level" + std::to_string(index + 1));
    }
}

} // namespace brimvale::game
