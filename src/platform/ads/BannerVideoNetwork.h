#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "platform/ads/LocalAdSupply.h"

namespace brimvale::platform {

// The banner-and-video ad network: a banner unit drawn along the bottom of the screen, and
// interstitial and rewarded video units shown full screen. Each ad object loads once; showing
// uses it up, and the game makes a new object for the next ad. Every event arrives on the main
// thread. Paid events carry the impression's value.
class BannerVideoNetwork {
public:
    explicit BannerVideoNetwork(LocalAdSupply& supply) : supply_(&supply) {}

    // Starts the SDK; `initialized` runs on the main thread once it is up.
    void Initialize(std::function<void()> initialized);
    bool IsInitialized() const { return initialized_; }
    LocalAdSupply& Supply() const { return *supply_; }

private:
    LocalAdSupply* supply_;
    bool initialized_ = false;
};

enum class VideoAdKind { Interstitial, Rewarded };

// One interstitial or rewarded video of the network.
class NetworkVideoAd : public std::enable_shared_from_this<NetworkVideoAd> {
public:
    NetworkVideoAd(BannerVideoNetwork& network, VideoAdKind kind, std::string unitId);

    std::function<void()> OnAdLoaded;
    std::function<void()> OnAdFailedToLoad;
    std::function<void()> OnAdDismissed;
    // Rewarded videos only, and only when watched to the end.
    std::function<void()> OnUserEarnedReward;
    std::function<void(const AdValue&)> OnPaid;

    // Asks the network for an ad; a second load of the same object does nothing.
    void Load();
    bool IsLoaded() const { return state_ == State::Loaded; }
    // Shows the loaded ad full screen; does nothing unless loaded.
    void Show();
    const std::string& UnitId() const { return unitId_; }
    VideoAdKind Kind() const { return kind_; }

private:
    enum class State { New, Loading, Loaded, NoFill, Shown };

    BannerVideoNetwork* network_;
    VideoAdKind kind_;
    std::string unitId_;
    State state_ = State::New;
};

// The banner of the network along the bottom of the screen, hidden until shown.
class NetworkBanner : public std::enable_shared_from_this<NetworkBanner> {
public:
    NetworkBanner(BannerVideoNetwork& network, std::string unitId);
    ~NetworkBanner();
    NetworkBanner(const NetworkBanner&) = delete;
    NetworkBanner& operator=(const NetworkBanner&) = delete;

    std::function<void()> OnAdLoaded;
    std::function<void(const AdValue&)> OnPaid;

    void Load();
    bool IsLoaded() const { return loaded_; }
    void Show();
    void Hide();
    bool IsShown() const;
    const std::string& UnitId() const { return unitId_; }

private:
    BannerVideoNetwork* network_;
    std::string unitId_;
    bool loaded_ = false;
    bool loading_ = false;
    bool wantShown_ = false;
    engine::Handle<engine::Object> view_;
};

} // namespace brimvale::platform
