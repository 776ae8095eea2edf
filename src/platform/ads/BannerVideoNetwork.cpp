/*
 * Implements the ad objects of one network on top of the shared supply, which decides after a
 * delay whether a load is filled. A filled video waits in its object until Show hands it to the
 * full-screen view, while a banner builds and keeps a view of its own. Answers and view callbacks
 * hold only weak pointers, so an ad object must be owned by a shared_ptr; otherwise its load
 * answer is silently dropped.
 */
#include "platform/ads/BannerVideoNetwork.h"

#include <spdlog/spdlog.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "platform/ads/AdView.h"

namespace brimvale::platform {

namespace {

// What the local server pays per impression, in micros of a US dollar, reported as estimates.
constexpr std::int64_t InterstitialMicros = 12000;
constexpr std::int64_t RewardedMicros = 25000;
// In micros, 600 is 0.0006 dollars per banner impression.
constexpr std::int64_t BannerMicros = 600;
constexpr int Estimated = 1;

} // namespace

void BannerVideoNetwork::Initialize(std::function<void()> initialized)
{
    engine::TaskQueue& mainThread = supply_->Engine().MainThread();
    mainThread.Begin("the ad network's start-up").Answer([this, initialized = std::move(initialized)] {
        // Set before the callback, so code run from it already sees IsInitialized() as true.
        initialized_ = true;
        if (initialized) {
            initialized();
        }
    });
}

NetworkVideoAd::NetworkVideoAd(BannerVideoNetwork& network, VideoAdKind kind, std::string unitId)
    : network_(&network), kind_(kind), unitId_(std::move(unitId))
{
}

void NetworkVideoAd::Load()
{
    // New is left here and never entered again. NoFill and Shown are final, so another attempt
    // needs a new object.
    if (state_ != State::New) {
        return;
    }
    state_ = State::Loading;
    std::weak_ptr<NetworkVideoAd> self = weak_from_this();
    network_->Supply().Load([self](bool filled) {
        auto ad = self.lock();
        if (!ad) {
            return; // the game dropped this object while it loaded
        }
        // The state changes before the event is raised, so an OnAdLoaded handler may call Show
        // directly. The locked `ad` keeps the object alive until the handler returns.
        ad->state_ = filled ? State::Loaded : State::NoFill;
        const auto& callback = filled ? ad->OnAdLoaded : ad->OnAdFailedToLoad;
        if (callback) {
            callback();
        }
    });
}

void NetworkVideoAd::Show()
{
    if (state_ != State::Loaded) {
        return;
    }
    const bool rewarded = kind_ == VideoAdKind::Rewarded;
    std::weak_ptr<NetworkVideoAd> self = weak_from_this();
    // An interstitial's countdown also reaches its end, but only a rewarded video turns that into
    // an event. If the game drops the ad object while the view is up, the view stays and no event
    // follows.
    auto watched = [self, rewarded] {
        auto ad = self.lock();
        if (ad && rewarded && ad->OnUserEarnedReward) {
            ad->OnUserEarnedReward();
        }
    };
    auto closed = [self] {
        auto ad = self.lock();
        if (ad && ad->OnAdDismissed) {
            ad->OnAdDismissed();
        }
    };
    LocalAdSupply& supply = network_->Supply();
    if (!AdView::Show(supply.Engine(), rewarded ? "Rewarded video" : "Advertisement", supply.Options().VideoSeconds,
                      watched, closed)) {
        // The state is still Loaded here, so the same ad can be shown once the other one is
        // closed.
        spdlog::warn("an ad of unit {} was not shown: another ad is on screen", unitId_);
        return;
    }
    state_ = State::Shown;
    // Paid when the view goes up, not when the video has been watched; closing early does not
    // change it.
    if (OnPaid) {
        OnPaid(AdValue{rewarded ? RewardedMicros : InterstitialMicros, "USD", Estimated});
    }
}

NetworkBanner::NetworkBanner(BannerVideoNetwork& network, std::string unitId)
    : network_(&network), unitId_(std::move(unitId))
{
}

// The view survives scene changes, so nothing but this object takes it down. The handle is empty
// if the banner was never shown.
NetworkBanner::~NetworkBanner()
{
    if (engine::Object* view = view_.Get()) {
        network_->Supply().Engine().DestroyNow(*view);
    }
}

void NetworkBanner::Load()
{
    if (loading_) {
        return;
    }
    loading_ = true;
    std::weak_ptr<NetworkBanner> self = weak_from_this();
    network_->Supply().Load([self](bool filled) {
        auto banner = self.lock();
        if (!banner) {
            return;
        }
        // Cleared on a no-fill too, so a banner, unlike a video, can be loaded again on the same
        // object.
        banner->loading_ = false;
        if (!filled) {
            return;
        }
        banner->loaded_ = true;
        if (banner->OnAdLoaded) {
            banner->OnAdLoaded();
        }
        // Carries out a Show that came before the load finished. A Hide in between has cleared the
        // wish, and the banner then stays hidden.
        if (banner->wantShown_) {
            banner->Show();
        }
    });
}

void NetworkBanner::Show()
{
    wantShown_ = true;
    if (!loaded_) {
        return; // shown as soon as it has loaded
    }
    using namespace engine;
    if (!view_) {
        Engine& engine = network_->Supply().Engine();
        view_ = engine.CreateObject("BannerView");
        view_->SetSurvivesSceneChange();
        view_->AddComponent<UiRect>();
        // One below the full-screen ad, 29999 against 30000, so a video covers the banner.
        view_->AddComponent<Canvas>()->SortingOrder = AdView::SortingOrder - 1;
        Handle<Object> strip = view_->CreateChild("Banner");
        strip->AddComponent<UiRect>()->Anchor({0.5f, 1}, {0.5f, 1}, {1080, 170});
        strip->AddComponent<Image>(Color::Hex(0xF4F1E8));
        Handle<Object> caption = strip->CreateChild("Caption");
        caption->AddComponent<UiRect>()->Stretch();
        Handle<Text> label = caption->AddComponent<Text>("Advertisement", 44);
        label->Style.Fill = Color::Hex(0x404040);
        // Built inactive, so the first showing passes through the same activation and payment step
        // below as later ones.
        view_->SetActive(false);
    }
    // Each change from hidden to visible counts as one impression: Show, Show, Hide, Show pays
    // twice, as the second Show finds the view active.
    if (!view_->ActiveSelf()) {
        view_->SetActive(true);
        if (OnPaid) {
            OnPaid(AdValue{BannerMicros, "USD", Estimated});
        }
    }
}

void NetworkBanner::Hide()
{
    wantShown_ = false;
    if (engine::Object* view = view_.Get()) {
        view->SetActive(false);
    }
}

bool NetworkBanner::IsShown() const
{
    const engine::Object* view = view_.Get();
    return view != nullptr && view->ActiveSelf();
}

} // namespace brimvale::platform
