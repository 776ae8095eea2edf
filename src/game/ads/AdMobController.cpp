/*
 * Adapts the banner-and-video network to the IAd interface. Awake reads the ad unit ids, Init
 * starts the network and stores the facade's callbacks, and each Request call builds a fresh ad
 * object, wires its events and loads it, ready for the matching Show call. Video events travel
 * back through Forward, while paid impressions go straight to ReportRevenue. Without a network the
 * requests return early and no ad object is made.
 */
#include "game/ads/AdMobController.h"

#include <spdlog/spdlog.h>

#include "game/shell/Services.h"
#include "game/shell/analytics/AdjustController.h"
#include "game/shell/analytics/AnalyticController.h"

namespace brimvale::game {

void AdMobController::Awake()
{
    const platform::Settings& settings = Services().Settings;
    bannerId_ = settings.GetOr("ads.admob.banner", "");
    interstitialId_ = settings.GetOr("ads.admob.interstitial", "");
    rewardedId_ = settings.GetOr("ads.admob.rewarded", "");
}

platform::BannerVideoNetwork* AdMobController::Network() const
{
    return Services().BannerVideoAds;
}

void AdMobController::ReportRevenue(const platform::AdValue& value, const std::string& adUnitId)
{
    // Analytics gets the raw micros; the attribution report below gets whole currency units.
    AnalyticController::LogEvent("paid_ad_impression", {{"valuemicros", value.ValueMicros},
                                                        {"currency", value.CurrencyCode},
                                                        {"precision", std::int64_t{value.Precision}},
                                                        {"adunitid", adUnitId},
                                                        {"network", std::string("admob")}});
    // Micros are millionths of the currency: 1230000 becomes 1.23 in this report. The pass through
    // float leaves the double holding about 1.23000002.
    platform::AdRevenueReport report;
    report.Source = Services().Settings.GetOr("attribution.source.admob", "");
    // The attribution service takes single precision from this SDK's reports.
    report.Revenue = static_cast<double>(static_cast<float>(value.ValueMicros) / 1000000.0f);
    report.Currency = value.CurrencyCode;
    AdjustController::AdRevenue(report);
}

IAd::Callback AdMobController::Forward(Callback IAd::*callback)
{
    // The member pointer is followed when the event fires, not when it is wired, so the callback
    // set at that moment runs and an unset one is skipped. The handle turns events into nothing
    // once the adapter is gone.
    auto self = engine::HandleTo(this);
    return [self, callback] {
        if (AdMobController* adapter = self.Get(); adapter != nullptr && adapter->*callback) {
            (adapter->*callback)();
        }
    };
}

void AdMobController::Init(Callback onInterClosed, Callback onInterLoaded, Callback onRewardLoaded,
                           Callback onRewardClosed, Callback onRewardEarned)
{
    if (platform::BannerVideoNetwork* network = Network()) {
        network->Initialize({}); // its completion report is of no use to the game
    } else {
        spdlog::warn("no banner-and-video network in this run: no ad will load");
    }
    // Stored with or without a network; the facade sends its first requests only after this
    // returns.
    OnInterClosed = std::move(onInterClosed);
    OnInterLoaded = std::move(onInterLoaded);
    OnRewardLoaded = std::move(onRewardLoaded);
    OnRewardClosed = std::move(onRewardClosed);
    OnRewardEarned = std::move(onRewardEarned);
}

void AdMobController::RequestBanner()
{
    platform::BannerVideoNetwork* network = Network();
    if (network == nullptr) {
        return;
    }
    // Replaces the banner held before, so Show and Hide act on the newest one.
    bannerView_ = std::make_shared<platform::NetworkBanner>(*network, bannerId_);
    const std::string unit = bannerId_;
    // The closure copies the unit id and does not use the adapter, so it can still report revenue
    // after the adapter has gone.
    bannerView_->OnPaid = [unit](const platform::AdValue& value) { ReportRevenue(value, unit); };
    bannerView_->Load();
}

void AdMobController::ShowBanner()
{
    if (bannerView_) {
        bannerView_->Show();
    }
}

void AdMobController::HideBanner()
{
    if (bannerView_) {
        bannerView_->Hide();
    }
}

void AdMobController::RequestInterstitial()
{
    platform::BannerVideoNetwork* network = Network();
    if (network == nullptr) {
        return;
    }
    interstitial_ = std::make_shared<platform::NetworkVideoAd>(*network, platform::VideoAdKind::Interstitial,
                                                               interstitialId_);
    // Handlers go on before Load, so a result that comes back at once is not missed.
    interstitial_->OnAdDismissed = Forward(&IAd::OnInterClosed);
    interstitial_->OnAdLoaded = Forward(&IAd::OnInterLoaded);
    const std::string unit = interstitialId_;
    interstitial_->OnPaid = [unit](const platform::AdValue& value) { ReportRevenue(value, unit); };
    interstitial_->Load();
}

void AdMobController::ShowInterstitial()
{
    // Null until the first request made with a network.
    if (interstitial_) {
        interstitial_->Show();
    }
}

void AdMobController::RequestRewarded()
{
    platform::BannerVideoNetwork* network = Network();
    if (network == nullptr) {
        return;
    }
    rewardedAd_ = std::make_shared<platform::NetworkVideoAd>(*network, platform::VideoAdKind::Rewarded, rewardedId_);
    rewardedAd_->OnAdDismissed = Forward(&IAd::OnRewardClosed);
    rewardedAd_->OnAdLoaded = Forward(&IAd::OnRewardLoaded);
    // Earning and dismissal arrive as separate events; the facade joins them and runs the reward
    // action only when both have come.
    rewardedAd_->OnUserEarnedReward = Forward(&IAd::OnRewardEarned);
    const std::string unit = rewardedId_;
    rewardedAd_->OnPaid = [unit](const platform::AdValue& value) { ReportRevenue(value, unit); };
    rewardedAd_->Load();
}

void AdMobController::ShowRewardedAd()
{
    if (rewardedAd_) {
        rewardedAd_->Show();
    }
}

} // namespace brimvale::game
