#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "game/ads/AdGateThresholds.h"
#include "game/ads/IAd.h"
#include "game/ads/PlayCounters.h"
#include "game/shell/Singleton.h"

namespace brimvale::game {

// The one place the game asks for ads. Unbound until Init (which remote configuration calls
// once its fetch has completed): requests do nothing, an interstitial's continuation runs at
// once and a rewarded video never starts. Bound, it shows interstitials between levels under a
// gate of four conditions, grants a reward only when the network reports it earned, keeps both
// kinds preloaded, and reports requests and impressions to analytics and attribution.
class AdController final : public Singleton<AdController> {
public:
    using Action = std::function<void()>;

    // True from a rewarded video's reward until the next level load; no interstitial meanwhile.
    bool JustShowReward = false;
    AdGateThresholds Thresholds;

    // Binds the banner-and-video adapter on this object (adding it if the object has none).
    void Init();
    // Binds `adapter`, whose life is `adapterLife` (a build that picks the mediation network).
    void Init(IAd& adapter, std::shared_ptr<const engine::LifeToken> adapterLife);
    bool IsBound() const;

    void Request();
    void RequestInterstitial();
    void RequestRewarded();
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    bool IsRewardLoaded() const;

    // `action` may be empty.
    void ShowInterstitial(const Action& action);
    void ShowRewardedAd(const Action& action);
    bool InterstitialGateOpen() const;

    // The level loop registers its counters while its screen lives; `life` drops them once the
    // owner is gone even if it forgets to unregister.
    void RegisterPlayCounters(PlayCounters* counters, std::shared_ptr<const engine::LifeToken> life = {});
    void UnregisterPlayCounters(const PlayCounters* counters);

    // The adapter's callbacks.
    void OnInterClosed();
    void OnInterLoaded() {}
    void OnRewardLoaded();
    void OnRewardClosed();
    void OnRewardEarned();

protected:
    void Start() override;

private:
    IAd* Ad() const;
    PlayCounters* Counters() const;
    // Runs `step` 0.1 s from now on the frame loop, unless the facade is gone by then.
    void AfterShortDelay(std::function<void()> step);

    IAd* ad_ = nullptr;
    std::weak_ptr<const engine::LifeToken> adLife_;
    PlayCounters* counters_ = nullptr;
    std::weak_ptr<const engine::LifeToken> countersLife_;
    bool countersHaveLife_ = false;
    bool isRewardEarned_ = false;
    Action handleRewardAfterEarned_;
    Action handleInterAfterClosed_;
};

} // namespace brimvale::game
