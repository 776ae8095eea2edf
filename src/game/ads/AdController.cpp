#include "game/ads/AdController.h"

#include "engine/core/Object.h"

namespace brimvale::game {

void AdController::Start()
{
    GetObject().SetSurvivesSceneChange();
}

void AdController::Request()
{
    // Nothing to preload while no network is bound.
}

void AdController::ShowInterstitial(const Action& action)
{
    if (action) {
        action();
    }
}

void AdController::ShowRewardedAd(const Action&)
{
    // No video can be ready while no network is bound: the reward is dropped, as it is when a
    // bound network has nothing loaded.
}

} // namespace brimvale::game
