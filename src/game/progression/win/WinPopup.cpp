/*
 * Runs the win screen from showing to leaving. BeforeShow resets the buttons, the gift bar and the
 * amount; AfterShown then adds the coins to the stored total and starts the bar, whose end reveals
 * the continue button. The video button pays separately, through a callback handed to the ad
 * controller. Linked objects and controllers are looked up at each use, and a step whose object is
 * absent is skipped.
 */
#include "game/progression/win/WinPopup.h"

#include "engine/core/Engine.h"
#include "game/ads/AdController.h"
#include "game/level/loop/GameController.h"
#include "game/level/loop/Level.h"
#include "game/level/loop/LevelController.h"
#include "game/level/motion/ScaleAnimation.h"
#include "game/shell/ConfigController.h"
#include "game/shell/Services.h"
#include "game/shell/data/Data.h"
#include "game/shell/sound/SoundController.h"

namespace brimvale::game {

namespace {

// A missing controller or level counts as no chest, so only the plain bonus is shown and paid.
bool IsChestLevel()
{
    const LevelController* levels = LevelController::Instance();
    const Level* level = levels != nullptr ? levels->CurrentLevel() : nullptr;
    return level != nullptr && level->LevelTarget == LevelTarget::Chest;
}

} // namespace

// With a configured bonus of 100, a plain level gives 100 and a chest level 100 + 200 = 300.
std::int32_t WinPopup::LevelCoins(bool chestLevel)
{
    return ConfigController::Game().CoinBonusPerLevel + (chestLevel ? ChestBonus : 0);
}

void WinPopup::BeforeShow()
{
    if (SoundController* sound = SoundController::Instance()) {
        sound->PlayOnce(SoundType::Win);
    }
    if (engine::Object* video = ClaimX5Button.Get()) {
        video->SetActive(true);
    }
    if (engine::Object* next = TapToContinueButton.Get()) {
        next->SetActive(false);
    }
    if (game::ProgressGift* gift = ProgressGift.Get()) {
        gift->Reset();
    }
    if (engine::Text* amount = AmountText.Get()) {
        amount->Content = std::string("+").append(std::to_string(LevelCoins(IsChestLevel())));
    }
    // RemovePulse takes off a single component, so a second pulse must not be added.
    if (engine::Object* video = ClaimX5Button.Get(); video != nullptr && !video->GetComponent<ScaleAnimation>()) {
        video->AddComponent<ScaleAnimation>();
    }
}

// The two additions must come to the sum LevelCoins gave for the label; change them together.
void WinPopup::AfterShown()
{
    Data::SetCoinTotal(Data::CoinTotal() + ConfigController::Game().CoinBonusPerLevel);
    if (IsChestLevel()) {
        Data::SetCoinTotal(Data::CoinTotal() + ChestBonus);
    }
    if (game::ProgressGift* gift = ProgressGift.Get()) {
        // The bar fills after this call has returned, so the callback holds a handle and checks it
        // again.
        engine::Handle<engine::Object> next = TapToContinueButton;
        gift->Move([next] {
            if (engine::Object* button = next.Get()) {
                button->SetActive(true);
            }
        });
    }
}

void WinPopup::AfterHidden()
{
    RemovePulse();
}

void WinPopup::RemovePulse()
{
    if (engine::Object* video = ClaimX5Button.Get()) {
        if (ScaleAnimation* pulse = video->GetComponent<ScaleAnimation>().Get()) {
            // The pulse stops where it is; the next showing starts from the button's own size.
            const engine::Vec2 size = pulse->StartValue();
            // The start size had to be read before this line, which leaves the pulse pointer
            // dangling.
            GetEngine().DestroyNow(*pulse);
            video->GetTransform().SetLocalScale(size);
        }
    }
}

void WinPopup::OnClickContinueButton()
{
    // Committed before moving on, because a level load sets the shown seasonal count back to the
    // stored total.
    if (const auto& commit = Services().Hooks.CommitEventLevelCount) {
        commit();
    }
    if (GameController* game = GameController::Instance()) {
        game->NextLevel();
    }
}

void WinPopup::OnClickHomeButton()
{
    if (GameController* game = GameController::Instance()) {
        game->Back();
    }
}

void WinPopup::OnClickX5Button()
{
    AdController* ads = AdController::Instance();
    if (ads == nullptr) {
        return;
    }
    // The reward may arrive after this call returns; the handle lets it pay only while the popup
    // still exists.
    engine::Handle<WinPopup> self = engine::HandleTo(this);
    ads->ShowRewardedAd([self] {
        if (WinPopup* popup = self.Get()) {
            popup->PayVideo();
        }
    });
}

void WinPopup::PayVideo()
{
    RemovePulse();
    if (engine::Object* video = ClaimX5Button.Get()) {
        video->SetActive(false);
    }
    // The chest bonus is not multiplied: with a bonus of 100 the video gives 500, on chest levels
    // too.
    const std::int32_t prize = VideoMultiplier * ConfigController::Game().CoinBonusPerLevel;
    if (game::CoinGeneration* flight = CoinGeneration.Get()) {
        flight->PayCoins(prize);
    } else {
        Data::SetCoinTotal(Data::CoinTotal() + prize);
    }
}

} // namespace brimvale::game
