#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/progression/win/ProgressGift.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The win screen: pays the level's coins once it has faded in, moves the progress gift on,
// and offers five times the bonus more for a rewarded video.
class WinPopup final : public Popup {
public:
    // Coins a level whose goal is a chest pays on top of the bonus.
    static constexpr std::int32_t ChestBonus = 200;
    static constexpr std::int32_t VideoMultiplier = 5;

    WinPopup(engine::Handle<game::ProgressGift> progressGift, engine::Handle<engine::Object> tapToContinueButton,
             engine::Handle<engine::Object> claimX5Button, engine::Handle<game::CoinGeneration> coinGeneration)
        : ProgressGift(std::move(progressGift)), TapToContinueButton(std::move(tapToContinueButton)),
          ClaimX5Button(std::move(claimX5Button)), CoinGeneration(std::move(coinGeneration))
    {
    }

    engine::Handle<game::ProgressGift> ProgressGift;
    engine::Handle<engine::Object> TapToContinueButton;
    engine::Handle<engine::Object> ClaimX5Button;
    engine::Handle<game::CoinGeneration> CoinGeneration;
    // Shows what the level pays ("+300" on a chest level); optional.
    engine::Handle<engine::Text> AmountText;

    // What the level pays when the screen has faded in: the bonus, and more for a chest.
    static std::int32_t LevelCoins(bool chestLevel);

    void OnClickContinueButton();
    void OnClickHomeButton();
    void OnClickX5Button();

protected:
    void BeforeShow() override;
    void AfterShown() override;
    void AfterHidden() override;

private:
    void RemovePulse();
    // The video's reward: the total it must end on is fixed now, whatever the flight does.
    void PayVideo();
};

} // namespace brimvale::game
