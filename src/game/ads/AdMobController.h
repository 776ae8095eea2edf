#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/ads/IAd.h"
#include "platform/ads/BannerVideoNetwork.h"

namespace brimvale::game {

// The adapter over the banner-and-video network. Every request makes a new ad object and drops
// the old one, so the loaded state is always the newest object's. Each paid impression sends
// "paid_ad_impression" to analytics and an ad revenue report to attribution. The unit ids are
// the settings "ads.admob.banner", "ads.admob.interstitial" and "ads.admob.rewarded"; the
// attribution source is "attribution.source.admob". With no network in the run, nothing loads.
class AdMobController final : public engine::Component, public IAd {
public:
    bool IsBannerLoaded() const override { return bannerView_ != nullptr; }
    bool IsInterLoaded() const override { return interstitial_ != nullptr && interstitial_->IsLoaded(); }
    bool IsRewardLoaded() const override { return rewardedAd_ != nullptr && rewardedAd_->IsLoaded(); }
    void Init(Callback onInterClosed, Callback onInterLoaded, Callback onRewardLoaded, Callback onRewardClosed,
              Callback onRewardEarned) override;
    void RequestBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void RequestInterstitial() override;
    void ShowInterstitial() override;
    void RequestRewarded() override;
    void ShowRewardedAd() override;

    // The revenue report of one paid impression of the unit `adUnitId`.
    static void ReportRevenue(const platform::AdValue& value, const std::string& adUnitId);

protected:
    void Awake() override;

private:
    platform::BannerVideoNetwork* Network() const;
    // Wraps a stored callback so it is read when the network calls, not when the ad is made.
    Callback Forward(Callback IAd::*callback);

    std::string bannerId_;
    std::string interstitialId_;
    std::string rewardedId_;
    std::shared_ptr<platform::NetworkBanner> bannerView_;
    std::shared_ptr<platform::NetworkVideoAd> interstitial_;
    std::shared_ptr<platform::NetworkVideoAd> rewardedAd_;
};

} // namespace brimvale::game
