/*
 * Runs interstitials and rewarded videos from a pair of flags each, loading and ready, instead of
 * ad objects, and hands banners to a NetworkBanner. Interstitials load only when asked. Rewarded
 * videos form a loop that Init starts: load, report availability, show, and load again on close.
 * Answers for both video kinds check `alive_` before touching this object, and those that arrive
 * during a pause are queued until OnApplicationPause(false).
 */
#include "platform/ads/MediationNetwork.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/ads/AdView.h"

namespace brimvale::platform {

namespace {

// The filling network and the revenue the local mediation reports, in US dollars.
constexpr const char* FillingNetwork = "local";
constexpr double InterstitialRevenue = 0.012;
// These are whole dollars, not the micros of the banner network: 0.025 here equals 25000 there.
constexpr double RewardedRevenue = 0.025;
// A rewarded video that was not filled is asked for again after this long at least.
constexpr double RewardedRetrySeconds = 1.0;

} // namespace

MediationNetwork::MediationNetwork(LocalAdSupply& supply) : supply_(&supply), bannerSource_(supply) {}

// Pending callbacks hold a weak pointer to this flag. Writing false first makes them inert even
// while the members are being torn down, when the pointer could still be locked.
MediationNetwork::~MediationNetwork()
{
    *alive_ = false;
}

void MediationNetwork::ValidateIntegration() const
{
    spdlog::info("mediation integration: local network {}, client-side reward callbacks {}", FillingNetwork,
                 clientSideCallbacks_ ? "on" : "off");
}

void MediationNetwork::Init(const std::string& appKey)
{
    // A second Init keeps the first key and does not start another rewarded load.
    if (initialized_) {
        return;
    }
    if (appKey.empty()) {
        spdlog::warn("the mediation network starts without an app key");
    }
    appKey_ = appKey;
    initialized_ = true;
    LoadRewarded(0);
}

void MediationNetwork::LoadInterstitial()
{
    // At most one interstitial is loading or waiting at a time; a request beyond that is ignored,
    // as is one before Init.
    if (!initialized_ || interstitialLoading_ || interstitialReady_) {
        return;
    }
    interstitialLoading_ = true;
    std::weak_ptr<bool> alive = alive_;
    supply_->Load([this, alive](bool filled) {
        if (auto a = alive.lock(); !a || !*a) {
            return;
        }
        // The flags change only when this runs. For a load held by a pause, interstitialLoading_
        // therefore stays true and blocks a second request. A no-fill raises no event and is not
        // retried; the caller has to ask again.
        auto land = [this, filled] {
            interstitialLoading_ = false;
            interstitialReady_ = filled;
            if (filled && InterstitialAdReady) {
                InterstitialAdReady();
            }
        };
        paused_ ? heldWhilePaused_.push_back(land) : land();
    });
}

void MediationNetwork::ShowInterstitial()
{
    if (!interstitialReady_) {
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    const bool shown = AdView::Show(supply_->Engine(), "Advertisement", supply_->Options().VideoSeconds, {},
                                    [this, alive] {
                                        if (auto a = alive.lock(); a && *a && InterstitialAdClosed) {
                                            InterstitialAdClosed();
                                        }
                                    });
    // If another ad was on screen, the interstitial stays ready for a later call and no impression
    // is reported.
    if (shown) {
        interstitialReady_ = false;
        Impression("interstitial", "DefaultInterstitial", InterstitialRevenue);
    }
}

void MediationNetwork::ShowRewardedVideo(const std::string& placement)
{
    if (!rewardedAvailable_) {
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    auto live = [alive] {
        auto a = alive.lock();
        return a && *a;
    };
    const bool shown = AdView::Show(
        supply_->Engine(), "Rewarded video", supply_->Options().VideoSeconds,
        [this, live, placement] {
            // The placement was captured by value at show time, so the reward names the one this
            // video was shown for.
            if (live() && RewardedVideoAdRewarded) {
                RewardedVideoAdRewarded(placement);
            }
        },
        [this, live] {
            if (!live()) {
                return;
            }
            if (RewardedVideoAdClosed) {
                RewardedVideoAdClosed();
            }
            // Keeps the loop going; without it no rewarded video would load after the first one
            // shown. The guard in LoadRewarded lets it through because showing has already cleared
            // rewardedAvailable_.
            LoadRewarded(0);
        });
    if (shown) {
        rewardedAvailable_ = false;
        if (RewardedVideoAvailabilityChanged) {
            RewardedVideoAvailabilityChanged(false);
        }
        Impression("rewarded_video", placement, RewardedRevenue);
    }
}

void MediationNetwork::LoadRewarded(double delay)
{
    if (rewardedLoading_ || rewardedAvailable_) {
        return;
    }
    // Covers the delay as well as the load itself, so only one chain of attempts runs at a time.
    rewardedLoading_ = true;
    std::weak_ptr<bool> alive = alive_;
    supply_->Engine().After(delay, [this, alive] {
        if (auto a = alive.lock(); !a || !*a) {
            return;
        }
        supply_->Load([this, alive](bool filled) {
            if (auto a = alive.lock(); !a || !*a) {
                return;
            }
            auto land = [this, filled] {
                // Must be cleared before the retry below, or LoadRewarded would return at its
                // guard and the loop would end.
                rewardedLoading_ = false;
                if (!filled) {
                    // With LoadSeconds at 3 the retry waits 3 seconds and its answer comes 3 after
                    // that. With LoadSeconds at 0 the one-second floor keeps no-fills from being
                    // retried without a pause.
                    LoadRewarded(std::max(RewardedRetrySeconds, supply_->Options().LoadSeconds));
                    return;
                }
                rewardedAvailable_ = true;
                if (RewardedVideoAvailabilityChanged) {
                    RewardedVideoAvailabilityChanged(true);
                }
            };
            paused_ ? heldWhilePaused_.push_back(land) : land();
        });
    });
}

void MediationNetwork::Impression(const std::string& unit, const std::string& placement, double revenue)
{
    if (ImpressionSucceeded) {
        ImpressionSucceeded(ImpressionData{FillingNetwork, unit, placement, revenue});
    }
}

void MediationNetwork::LoadBanner()
{
    if (!initialized_ || banner_) {
        return;
    }
    banner_ = std::make_shared<NetworkBanner>(bannerSource_, "banner");
    banner_->OnPaid = [this](const AdValue& value) {
        // The banner reports micros and the impression takes dollars: 600 becomes 0.0006.
        Impression("banner", "DefaultBanner", static_cast<double>(value.ValueMicros) / 1e6);
    };
    banner_->Load();
}

void MediationNetwork::DisplayBanner()
{
    // Before LoadBanner there is nothing to show and the call is forgotten; after it, the banner
    // itself remembers the wish until it has loaded.
    if (banner_) {
        banner_->Show();
    }
}

void MediationNetwork::HideBanner()
{
    if (banner_) {
        banner_->Hide();
    }
}

void MediationNetwork::OnApplicationPause(bool paused)
{
    paused_ = paused;
    if (paused) {
        return;
    }
    // Moved to a local so that a handler raised by one of these can pause or resume again without
    // changing the list being walked. They run in the order they arrived.
    auto held = std::move(heldWhilePaused_);
    heldWhilePaused_.clear();
    for (auto& land : held) {
        land();
    }
}

} // namespace brimvale::platform
