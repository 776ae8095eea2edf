#pragma once

#include <functional>

namespace brimvale::game {

// What the ad facade needs of an ad network. The network calls the five callbacks the facade
// handed over at Init, on the main thread: an interstitial dismissed or loaded, a rewarded
// video loaded or dismissed, and the reward earned.
class IAd {
public:
    using Callback = std::function<void()>;

    virtual ~IAd() = default;

    virtual bool IsBannerLoaded() const = 0;
    virtual bool IsInterLoaded() const = 0;
    virtual bool IsRewardLoaded() const = 0;
    virtual void Init(Callback onInterClosed, Callback onInterLoaded, Callback onRewardLoaded, Callback onRewardClosed,
                      Callback onRewardEarned) = 0;
    virtual void RequestBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void RequestRewarded() = 0;
    virtual void ShowRewardedAd() = 0;

    Callback OnInterClosed;
    Callback OnInterLoaded;
    Callback OnRewardClosed;
    Callback OnRewardLoaded;
    Callback OnRewardEarned;
};

} // namespace brimvale::game
