#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/ads/IAd.h"
#include "platform/ads/MediationNetwork.h"

namespace brimvale::game {

// The adapter over the mediation network, a complete alternative to AdMobController that
// nothing selects by default (AdController::Init(adapter, life) binds it). The network loads
// rewarded videos by itself and pushes their availability; interstitial readiness is asked for
// on every test. Each impression sends one ad revenue report to attribution. The app key is
// the setting "ads.ironsource.appKey"; the attribution source is "attribution.source.ironsource".
class IronSourceController final : public engine::Component, public IAd {
public:
    bool IsBannerLoaded() const override { return true; }
    bool IsInterLoaded() const override;
    bool IsRewardLoaded() const override { return isLoadedReward_; }
    void Init(Callback onInterClosed, Callback onInterLoaded, Callback onRewardLoaded, Callback onRewardClosed,
              Callback onRewardEarned) override;
    void RequestBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void RequestInterstitial() override;
    void ShowInterstitial() override;
    void RequestRewarded() override {}
    void ShowRewardedAd() override;

    // The app going to the background and coming back.
    void OnApplicationPause(bool paused);

    static void ReportRevenue(const platform::ImpressionData& impression);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::MediationNetwork* Network() const;

    std::string appKey_;
    bool isLoadedReward_ = false;
};

} // namespace brimvale::game
