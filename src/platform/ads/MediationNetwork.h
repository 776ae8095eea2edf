#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/BannerVideoNetwork.h"
#include "platform/ads/LocalAdSupply.h"

namespace brimvale::platform {

// One impression as the mediation network reports it: which network filled it, for which unit
// and placement, and its revenue in US dollars when the network knows it.
struct ImpressionData {
    std::string AdNetwork;
    std::string AdUnit;
    std::string Placement;
    std::optional<double> Revenue;
};

// The mediation ad network. Unlike the banner-and-video network it keeps no ad objects: it
// loads interstitials on request, loads rewarded videos by itself (again after each one shown,
// and on through no-fills) and reports their availability. Every event arrives on the main
// thread.
class MediationNetwork {
public:
    explicit MediationNetwork(LocalAdSupply& supply);
    ~MediationNetwork();
    MediationNetwork(const MediationNetwork&) = delete;
    MediationNetwork& operator=(const MediationNetwork&) = delete;

    std::function<void()> InterstitialAdReady;
    std::function<void()> InterstitialAdClosed;
    std::function<void(bool available)> RewardedVideoAvailabilityChanged;
    std::function<void(const std::string& placement)> RewardedVideoAdRewarded;
    std::function<void()> RewardedVideoAdClosed;
    std::function<void(const ImpressionData&)> ImpressionSucceeded;

    void SetClientSideCallbacks(bool enabled) { clientSideCallbacks_ = enabled; }
    // Says in the developer log what the integration lacks.
    void ValidateIntegration() const;
    // Starts the network; rewarded videos begin loading.
    void Init(const std::string& appKey);
    bool IsInitialized() const { return initialized_; }

    void LoadInterstitial();
    bool IsInterstitialReady() const { return interstitialReady_; }
    void ShowInterstitial();
    void ShowRewardedVideo(const std::string& placement = "DefaultRewardedVideo");
    bool IsRewardedVideoAvailable() const { return rewardedAvailable_; }

    void LoadBanner();
    void DisplayBanner();
    void HideBanner();
    bool IsBannerShown() const { return banner_ && banner_->IsShown(); }

    // While paused no load completes; the loads waiting go on when it resumes.
    void OnApplicationPause(bool paused);

private:
    void LoadRewarded(double delay);
    void Impression(const std::string& unit, const std::string& placement, double revenue);

    LocalAdSupply* supply_;
    BannerVideoNetwork bannerSource_;
    std::shared_ptr<NetworkBanner> banner_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string appKey_;
    bool initialized_ = false;
    bool clientSideCallbacks_ = false;
    bool paused_ = false;
    bool interstitialLoading_ = false;
    bool interstitialReady_ = false;
    bool rewardedLoading_ = false;
    bool rewardedAvailable_ = false;
    std::vector<std::function<void()>> heldWhilePaused_;
};

} // namespace brimvale::platform
