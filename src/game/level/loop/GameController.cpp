/*
 * Runs the play scene from one level to the next. Start remembers the camera's settings and loads
 * the current level, OnWin and OnLose record the result, and Replay and NextLevel go back through
 * LoadLevel, which clears what the last round left behind. The level index is kept in Data and is
 * moved on here by NextLevel alone. sequence_ holds the delayed win popup and timer_ the play
 * time; both are cancelled when the controller is destroyed.
 */
#include "game/level/loop/GameController.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/ads/AdController.h"
#include "game/level/loop/LevelController.h"
#include "game/shell/analytics/AdjustController.h"
#include "game/shell/analytics/AnalyticController.h"
#include "game/shell/data/Constants.h"
#include "game/shell/data/Data.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/sound/SoundController.h"

namespace brimvale::game {

// Popups of the subsystems above level play, shown by type; a type without a template shows
// nothing.
class WinPopup;
class LosePopup;
class RatingPopup;
class WorldPopup;
class ShopPopup;

namespace {

template <class P>
void ShowPopup()
{
    if (auto* popups = PopupController::Instance()) {
        popups->Show<P>();
    }
}

void IncreaseDailyQuest(DailyQuestType type)
{
    if (const auto& hook = Services().Hooks.IncreaseDailyQuestByType) {
        hook(type, 1);
    }
}

} // namespace

void GameController::OnSingletonAwake()
{
    GetEngine().Tweens().KillAll(false);
    if (AdController* ads = AdController::Instance()) {
        // The ad controller is given the address of a member of this object, so OnSingletonDestroy
        // has to unregister it before that memory goes.
        ads->RegisterPlayCounters(&adCounters_, Life());
    }
}

void GameController::Start()
{
    if (auto* sound = SoundController::Instance()) {
        sound->PlayBackground(SoundType::BackgroundInGame);
    }
    Transposer = VirtualCamera;
    // These settings must be read before LoadLevel, whose ZoomOut writes them back to the camera;
    // in the other order it would write values not yet taken.
    if (const engine::Camera* camera = VirtualCamera.Get()) {
        orthographicSizeOrigin_ = camera->LensSize;
        followOffsetOrigin_ = camera->FollowOffset;
    }
    LoadLevel(false);
    IncreaseDailyQuest(DailyQuestType::LogIntoTheGame);
}

void GameController::OnSingletonDestroy()
{
    if (AdController* ads = AdController::Instance()) {
        ads->UnregisterPlayCounters(&adCounters_);
    }
    GetEngine().GetTimers().Cancel(timer_);
    GetEngine().GetTimers().Cancel(sequence_);
    if (engine::Camera* camera = VirtualCamera.Get()) {
        GetEngine().Tweens().Kill(camera);
    }
}

void GameController::SetParticleScale(float scale)
{
    if (engine::Object* layer = UIParticle.Get()) {
        layer->GetTransform().SetLocalScale({scale, scale});
    }
}

void GameController::LoadLevel(bool isReplay)
{
    if (const auto& hook = Services().Hooks.ResetEventLevelCount) {
        hook();
    }
    SetParticleScale(2);
    if (engine::ParticleEmitter* confetti = FirePaper.Get()) {
        confetti->Stop();
        confetti->Clear();
        confetti->GetObject().SetActive(false);
    }
    // Keeps a win popup that is still waiting from opening over the new level.
    GetEngine().GetTimers().Cancel(sequence_);
    sequence_ = {};
    AdController* ads = AdController::Instance();
    if (ads != nullptr) {
        ads->Request();
    }
    if (auto* popups = PopupController::Instance()) {
        popups->HideAll();
    }
    // The camera is reset before the level is created, so that anything the creation sets on it is
    // not overwritten.
    ZoomOut();
    if (ads != nullptr) {
        ads->JustShowReward = false;
    }
    Result = LevelResult::Playing;
    if (auto* levels = LevelController::Instance()) {
        levels->CreateLevelCurrent(Data::IndexLevelCurrent(), isReplay);
    }
    StartTimer();
    // The index counts from 0 and the funnel from 1: index 0 is reported as level 1.
    if (Data::IndexLevelCurrent() <= LastFunnelIndex) {
        AnalyticController::LevelStartFunnel(Data::IndexLevelCurrent() + 1);
    }
}

void GameController::StartTimer()
{
    // LoadLevel can come here with a timer still running, as after Replay; without the cancel two
    // timers would raise Times together.
    GetEngine().GetTimers().Cancel(timer_);
    Times = 0;
    timer_ = GetEngine().Every(0, 1, [this] { IncreaseTimes(); }, Life());
}

void GameController::StopTimer()
{
    // With 100 in TotalTimesPlay and 40 in Times the total becomes 140. Times keeps its 40, so a
    // second call with no StartTimer between would add it again.
    TotalTimesPlay += Times;
    GetEngine().GetTimers().Cancel(timer_);
    timer_ = {};
}

void GameController::Reset()
{
    TotalTimesPlay = 0;
    TotalLevelWin = 0;
}

void GameController::Replay()
{
    if (const auto& hook = Services().Hooks.DiscardAchievementCounters) {
        hook();
    }
    if (const auto& hook = Services().Hooks.DiscardDailyQuestCounters) {
        hook();
    }
    LoadLevel(true);
}

void GameController::NextLevel()
{
    TotalLevelWin += 1;
    StopTimer();
    // The index moves on before the ad is shown because the load that follows reads it. SkipLevel
    // also ends up here, so a skipped level raises TotalLevelWin like a won one.
    Data::SetIndexLevelCurrent(Data::IndexLevelCurrent() + 1);
    engine::Handle<GameController> self = engine::HandleTo(this);
    auto load = [self] {
        if (GameController* controller = self.Get()) {
            controller->LoadLevel(false);
        }
    };
    if (AdController* ads = AdController::Instance()) {
        ads->ShowInterstitial(load);
    } else {
        load();
    }
}

void GameController::SkipLevel()
{
    AnalyticController::SkipLevel();
    engine::Handle<GameController> self = engine::HandleTo(this);
    // NextLevel waits for the rewarded ad's callback; without an AdController the skip is reported
    // and the level stays.
    if (AdController* ads = AdController::Instance()) {
        ads->ShowRewardedAd([self] {
            if (GameController* controller = self.Get()) {
                controller->NextLevel();
            }
        });
    }
}

void GameController::Back()
{
    GetEngine().LoadScene(std::string(Constants::HomeScene));
}

void GameController::OnWin()
{
    Result = LevelResult::Won;
    if (engine::ParticleEmitter* confetti = FirePaper.Get()) {
        confetti->GetObject().SetActive(true);
        confetti->Play();
    }
    GetEngine().GetTimers().Cancel(sequence_);
    sequence_ = GetEngine().After(
        WinPopupDelay,
        [this] {
            SetParticleScale(1);
            ShowPopup<WinPopup>();
            ZoomIn();
            // The index still names the level just won, since it changes only when NextLevel is
            // called, so LevelShowRate is compared with that level.
            if (const GameConfig* config = Services().Config.Game;
                config != nullptr && Data::IndexLevelCurrent() == config->LevelShowRate) {
                ShowPopup<RatingPopup>();
            }
        },
        Life());
    IncreaseDailyQuest(DailyQuestType::LevelPassed);
    AnalyticController::CompleteLevel();
    AdjustController::PlayLevel(Data::IndexLevelCurrent());
    if (Data::IndexLevelCurrent() <= LastFunnelIndex) {
        AnalyticController::LevelCompleteFunnel(Data::IndexLevelCurrent() + 1);
    }
}

void GameController::OnLose()
{
    Result = LevelResult::Lost;
    if (auto* sound = SoundController::Instance()) {
        sound->PlayOnce(SoundType::Lose);
    }
    ShowPopup<LosePopup>();
    ZoomIn();
    AnalyticController::FailLevel();
}

void GameController::ZoomIn()
{
    engine::Camera* camera = VirtualCamera.Get();
    if (camera == nullptr) {
        return;
    }
    // The close-up is on the hero: the view follows him again, from where it stands now.
    if (const engine::Object* target = camera->FollowTarget.Get()) {
        // The offset is chosen so that the view does not jump when following starts: with the view
        // centred on (5, 8) and the hero at (3, 2) it becomes (2, 6), which still shows (5, 8).
        // The tween below then brings it to (0, 0), centring the hero.
        const engine::Vec2 at = target->GetTransform().Position();
        const engine::Vec2 centre = camera->ViewCentre();
        camera->FollowX = camera->FollowY = true;
        camera->FollowOffset = centre - at;
    }
    engine::Handle<engine::Camera> handle = VirtualCamera;
    engine::TweenManager& tweens = GetEngine().Tweens();
    // Both tweens carry the camera as their target, so one Kill on the camera, in ZoomOut or on
    // destruction, stops the pair.
    tweens.Play(engine::Tween::To([handle] { return handle ? handle->LensSize : 0.0f; },
                                  [handle](float v) {
                                      if (handle) {
                                          handle->LensSize = v;
                                      }
                                  },
                                  ZoomLensSize, ZoomDuration)
                    .SetTarget(camera));
    tweens.Play(engine::Tween::To([handle] { return handle ? handle->FollowOffset : engine::Vec2{}; },
                                  [handle](engine::Vec2 v) {
                                      if (handle) {
                                          handle->FollowOffset = v;
                                      }
                                  },
                                  engine::Vec2{0, 0}, ZoomDuration)
                    .SetTarget(camera));
}

void GameController::ZoomOut()
{
    engine::Camera* camera = VirtualCamera.Get();
    if (camera == nullptr) {
        return;
    }
    // A zoom still running would otherwise pull the view back in after the reset.
    GetEngine().Tweens().Kill(camera);
    // CameraFraming::Frame switches following off, so the reset switches it on again along with
    // the starting lens and offset.
    camera->LensSize = orthographicSizeOrigin_;
    camera->FollowOffset = followOffsetOrigin_;
    camera->FollowX = camera->FollowY = true;
}

void GameController::OnClickCastleButton()
{
    ShowPopup<WorldPopup>();
}

void GameController::OnClickShopButton()
{
    ShowPopup<ShopPopup>();
}

} // namespace brimvale::game
