/*
 * Passes the ad facade's requests to the mediation network and turns the network's events back
 * into the facade's callbacks. Awake has to read the app key before Init runs, since Init hands it
 * to the network as its last step. The network is fetched from Services on each call and may be
 * null, in which case requests do nothing. OnDestroy takes the handlers off again.
 */
#include "game/ads/IronSourceController.h"

#include <spdlog/spdlog.h>

#include "game/shell/Services.h"
#include "game/shell/analytics/AdjustController.h"

namespace brimvale::game {

void IronSourceController::Awake()
{
    appKey_ = Services().Settings.GetOr("ads.ironsource.appKey", "");
}

void IronSourceController::OnDestroy()
{
    // The network lives for the run; it must not call into a destroyed adapter.
    if (platform::MediationNetwork* network = Network()) {
        // The handlers set in Init, except the impression one, capture this. A handler added there
        // needs a matching line here.
        network->InterstitialAdClosed = nullptr;
        network->InterstitialAdReady = nullptr;
        network->RewardedVideoAvailabilityChanged = nullptr;
        network->RewardedVideoAdRewarded = nullptr;
        network->RewardedVideoAdClosed = nullptr;
        network->ImpressionSucceeded = nullptr;
    }
}

platform::MediationNetwork* IronSourceController::Network() const
{
    return Services().MediationAds;
}

void IronSourceController::ReportRevenue(const platform::ImpressionData& impression)
{
    platform::AdRevenueReport report;
    report.Source = Services().Settings.GetOr("attribution.source.ironsource", "");
    // Revenue is optional. Without a figure, both it and the currency keep the report's defaults,
    // and the report still goes out with its network, unit and placement.
    if (impression.Revenue) {
        report.Revenue = *impression.Revenue;
        report.Currency = "USD";
    }
    report.AdRevenueNetwork = impression.AdNetwork;
    report.AdRevenueUnit = impression.AdUnit;
    report.AdRevenuePlacement = impression.Placement;
    AdjustController::AdRevenue(report);
}

void IronSourceController::Init(Callback onInterClosed, Callback onInterLoaded, Callback onRewardLoaded,
                                Callback onRewardClosed, Callback onRewardEarned)
{
    // The handlers below read these members when an event arrives, so a callback replaced later
    // takes effect without attaching anything again.
    OnInterClosed = std::move(onInterClosed);
    OnInterLoaded = std::move(onInterLoaded);
    OnRewardLoaded = std::move(onRewardLoaded);
    OnRewardClosed = std::move(onRewardClosed);
    OnRewardEarned = std::move(onRewardEarned);
    platform::MediationNetwork* network = Network();
    if (network == nullptr) {
        spdlog::warn("no mediation network in this run: no ad will load");
        return;
    }
    network->SetClientSideCallbacks(true);
    network->ValidateIntegration();
    // Subscribed before the network starts, so the first availability report is heard.
    network->InterstitialAdClosed = [this] {
        if (OnInterClosed) {
            OnInterClosed();
        }
    };
    network->RewardedVideoAdClosed = [this] {
        if (OnRewardClosed) {
            OnRewardClosed();
        }
    };
    // A false report only clears the flag, which makes IsRewardLoaded answer false again.
    // OnRewardLoaded runs on each true report, even if the flag was true before.
    network->RewardedVideoAvailabilityChanged = [this](bool available) {
        isLoadedReward_ = available;
        if (available && OnRewardLoaded) {
            OnRewardLoaded();
        }
    };
    // The string the network passes is ignored, because the facade's callback takes no argument.
    network->RewardedVideoAdRewarded = [this](const std::string&) {
        if (OnRewardEarned) {
            OnRewardEarned();
        }
    };
    network->InterstitialAdReady = [this] {
        if (OnInterLoaded) {
            OnInterLoaded();
        }
    };
    // Needs no this, as ReportRevenue is static and works from the impression alone.
    network->ImpressionSucceeded = [](const platform::ImpressionData& impression) { ReportRevenue(impression); };
    network->Init(appKey_);
}

// Without a network the answer is false, the same as for an interstitial that is not ready.
bool IronSourceController::IsInterLoaded() const
{
    const platform::MediationNetwork* network = Network();
    return network != nullptr && network->IsInterstitialReady();
}

void IronSourceController::RequestBanner()
{
    if (platform::MediationNetwork* network = Network()) {
        network->LoadBanner();
    }
}

void IronSourceController::ShowBanner()
{
    if (platform::MediationNetwork* network = Network()) {
        network->DisplayBanner();
    }
}

void IronSourceController::HideBanner()
{
    if (platform::MediationNetwork* network = Network()) {
        network->HideBanner();
    }
}

void IronSourceController::RequestInterstitial()
{
    if (platform::MediationNetwork* network = Network()) {
        network->LoadInterstitial();
    }
}

void IronSourceController::ShowInterstitial()
{
    if (platform::MediationNetwork* network = Network()) {
        network->ShowInterstitial();
    }
}

void IronSourceController::ShowRewardedAd()
{
    if (platform::MediationNetwork* network = Network()) {
        network->ShowRewardedVideo();
    }
}

void IronSourceController::OnApplicationPause(bool paused)
{
    if (platform::MediationNetwork* network = Network()) {
        network->OnApplicationPause(paused);
    }
}

} // namespace brimvale::game
