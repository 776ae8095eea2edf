#pragma once

#include <functional>

#include "game/shell/Singleton.h"

namespace brimvale::game {

// The one place the game asks for ads. Until an ad network is bound (the ads issue brings the
// networks and the interstitial gate), it behaves as the facade does before it is started:
// requests do nothing, an interstitial's continuation runs at once, and a rewarded video never
// starts, so its reward is never granted.
class AdController final : public Singleton<AdController> {
public:
    using Action = std::function<void()>;

    // True from a rewarded video's reward until the next level load; no interstitial meanwhile.
    bool JustShowReward = false;

    void Request();
    void ShowInterstitial(const Action& action);
    void ShowRewardedAd(const Action& action);
    bool IsRewardLoaded() const { return false; }

protected:
    void Start() override;
};

} // namespace brimvale::game
