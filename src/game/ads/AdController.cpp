/*
 * Stands between the game and an ad adapter, and decides when a video may show and when the
 * caller's continuation runs. Init binds the adapter and hands it five callbacks; a Show call that
 * starts a video stores the continuation, and the closing callback runs it after a short delay.
 * For a rewarded video, OnRewardEarned must also have set isRewardEarned_ by then. Once bound, the
 * adapter is reached through Ad(), which returns null when the adapter's life token is dead.
 */
#include "game/ads/AdController.h"

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/ads/AdMobController.h"
#include "game/shell/analytics/AdjustController.h"
#include "game/shell/analytics/AnalyticController.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

namespace {

// Long enough for an earned report that lands just after the dismissal to still count.
constexpr float CloseSettleSeconds = 0.1f;

bool TestBuild()
{
    const GameConfig* game = Services().Config.Game;
    return game != nullptr && game->EnableTest;
}

void Run(const AdController::Action& action)
{
    // Calling an empty std::function throws, and callers may pass one.
    if (action) {
        action();
    }
}

} // namespace

void AdController::Start()
{
    GetObject().SetSurvivesSceneChange();
}

void AdController::Init()
{
    engine::Handle<AdMobController> adapter = GetObject().GetComponent<AdMobController>();
    if (!adapter) {
        adapter = GetObject().AddComponent<AdMobController>();
    }
    if (adapter) {
        Init(*adapter, adapter->Life());
    }
}

void AdController::Init(IAd& adapter, std::shared_ptr<const engine::LifeToken> adapterLife)
{
    ad_ = &adapter;
    adLife_ = adapterLife;
    // The adapter may outlive a callback's target only by a frame; each call checks the facade.
    auto self = engine::HandleTo(this);
    auto bind = [self](void (AdController::*callback)()) {
        return [self, callback] {
            if (AdController* facade = self.Get()) {
                (facade->*callback)();
            }
        };
    };
    adapter.Init(bind(&AdController::OnInterClosed), bind(&AdController::OnInterLoaded),
                 bind(&AdController::OnRewardLoaded), bind(&AdController::OnRewardClosed),
                 bind(&AdController::OnRewardEarned));
    // These go through Ad(), so ad_ and adLife_ must be set by now.
    RequestInterstitial();
    RequestRewarded();
    HideBanner();
}

IAd* AdController::Ad() const
{
    const auto life = adLife_.lock();
    return life && life->alive ? ad_ : nullptr;
}

bool AdController::IsBound() const
{
    return Ad() != nullptr;
}

PlayCounters* AdController::Counters() const
{
    // Counters registered without a token stay in use until unregistered or replaced; with one,
    // they are ignored as soon as it dies.
    if (countersHaveLife_) {
        const auto life = countersLife_.lock();
        if (!life || !life->alive) {
            return nullptr;
        }
    }
    return counters_;
}

void AdController::RegisterPlayCounters(PlayCounters* counters, std::shared_ptr<const engine::LifeToken> life)
{
    counters_ = counters;
    countersHaveLife_ = life != nullptr;
    countersLife_ = life;
}

void AdController::UnregisterPlayCounters(const PlayCounters* counters)
{
    // A screen that closes after its successor has registered must not remove the successor's
    // counters.
    if (counters_ == counters) {
        counters_ = nullptr;
        countersHaveLife_ = false;
        countersLife_.reset();
    }
}

void AdController::Request()
{
    RequestInterstitial();
    RequestRewarded();
}

void AdController::RequestInterstitial()
{
    // With an ad already loaded nothing is sent, and the analytics event is skipped along with the
    // request.
    if (IAd* ad = Ad(); ad != nullptr && !ad->IsInterLoaded()) {
        AnalyticController::RequestAdInterstitial();
        ad->RequestInterstitial();
    }
}

void AdController::RequestRewarded()
{
    if (IAd* ad = Ad(); ad != nullptr && !ad->IsRewardLoaded()) {
        EventController::AdsRewardRequested().Raise();
        AnalyticController::RequestAdReward();
        ad->RequestRewarded();
    }
}

void AdController::RequestBanner()
{
    if (IAd* ad = Ad()) {
        ad->RequestBanner();
    }
}

void AdController::ShowBanner()
{
    if (IAd* ad = Ad(); ad != nullptr && ad->IsBannerLoaded()) {
        ad->ShowBanner();
    }
}

void AdController::HideBanner()
{
    if (IAd* ad = Ad(); ad != nullptr && ad->IsBannerLoaded()) {
        ad->HideBanner();
    }
}

bool AdController::IsRewardLoaded() const
{
    const IAd* ad = Ad();
    return ad != nullptr && ad->IsRewardLoaded();
}

bool AdController::InterstitialGateOpen() const
{
    const PlayCounters* counters = Counters();
    const std::int32_t passed = counters != nullptr ? counters->TotalLevelWin() : 0;
    const std::int32_t played = counters != nullptr ? counters->TotalTimesPlay() : 0;
    // With the default thresholds, level index 2, 2 wins and 30 s of play open the gate; 1 win
    // keeps it shut. Without counters both totals are 0, which also fails those defaults.
    return Data::IndexLevelCurrent() >= Thresholds.FirstOpenCountLevelWinTurnOnAds &&
           passed >= Thresholds.CountLevelWinShowAds && played >= Thresholds.InterstitalTimeLevelCompleted &&
           !JustShowReward;
}

void AdController::ShowInterstitial(const Action& action)
{
    if (TestBuild()) {
        Run(action);
        return;
    }
    IAd* ad = Ad();
    if (ad != nullptr && InterstitialGateOpen() && ad->IsInterLoaded()) {
        AnalyticController::ImpressAdInterstitial();
        // Stored before the ad is shown, so that the closing callback finds it. The caller's
        // action waits until then; on the paths without an ad it runs at once.
        handleInterAfterClosed_ = action;
        ad->ShowInterstitial();
        // The next interstitial has to earn its wins and play time afresh.
        if (PlayCounters* counters = Counters()) {
            counters->Reset();
        }
        return;
    }
    Run(action);
}

void AdController::ShowRewardedAd(const Action& action)
{
    // A test build grants the reward without a video.
    if (TestBuild()) {
        Run(action);
        return;
    }
    IAd* ad = Ad();
    if (ad == nullptr || !ad->IsRewardLoaded()) {
        return; // nothing to show: the reward is not granted
    }
    AnalyticController::ImpressAdReward();
    handleRewardAfterEarned_ = action;
    ad->ShowRewardedAd();
    AdjustController::RewardAds();
}

void AdController::OnInterClosed()
{
    if (IAd* ad = Ad()) {
        ad->RequestInterstitial();
    }
    AfterShortDelay([this] {
        Run(handleInterAfterClosed_);
        AdjustController::InterAds();
    });
}

void AdController::OnRewardLoaded()
{
    EventController::AdsRewardLoaded().Raise();
}

void AdController::OnRewardClosed()
{
    RequestRewarded();
    AfterShortDelay([this] {
        // The flag is read after the delay: an earned report 0.05 s after the dismissal still
        // counts at 0.1 s, while a video closed without one grants nothing. Clearing the flag
        // before the action runs keeps one report from paying twice.
        if (isRewardEarned_) {
            isRewardEarned_ = false;
            Run(handleRewardAfterEarned_);
        }
    });
}

void AdController::OnRewardEarned()
{
    // Shuts the interstitial gate at once; the caller's reward action waits for OnRewardClosed.
    JustShowReward = true;
    isRewardEarned_ = true;
    if (const auto& increase = Services().Hooks.IncreaseDailyQuestByType) {
        increase(DailyQuestType::WatchVideoReward, 1);
    }
}

void AdController::AfterShortDelay(std::function<void()> step)
{
    // The steps passed in capture a bare this, so the sequence must not run them after the facade
    // dies. The weak token can be checked without touching the facade.
    std::weak_ptr<const engine::LifeToken> life = Life();
    engine::Sequence delay;
    delay.AppendInterval(CloseSettleSeconds)
        .AppendCallback(std::move(step))
        .SetTarget(this)
        .SetAliveCheck([life] {
            const auto token = life.lock();
            return token && token->alive;
        });
    GetEngine().Tweens().Play(std::move(delay));
}

} // namespace brimvale::game
