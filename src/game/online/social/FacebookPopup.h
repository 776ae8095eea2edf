#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Object.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// Invites the player to the game's social group: the first tap opens the group's page (the
// setting "social.group.page"), after which the screen offers a one-time reward of Reward
// coins. JOIN_FB_PROGRESS says how far he got: 0 not joined, 1 joined and the reward waits,
// 2 claimed; the background of that state shows.
class FacebookPopup final : public Popup {
public:
    FacebookPopup(std::array<engine::Handle<engine::Object>, 3> backgrounds, engine::Handle<engine::Object> claimButton,
                  engine::Handle<game::CoinGeneration> coinGeneration, engine::Handle<engine::Object> coinTotal)
        : Backgrounds(std::move(backgrounds)), ClaimButton(std::move(claimButton)),
          CoinGeneration(std::move(coinGeneration)), CoinTotal(std::move(coinTotal))
    {
    }

    static constexpr std::int32_t Reward = 500;
    // After a join tap the screen waits this long (the browser takes over) before it offers the claim.
    static constexpr float JoinRefreshDelay = 1.0f;

    std::array<engine::Handle<engine::Object>, 3> Backgrounds;
    engine::Handle<engine::Object> ClaimButton;
    engine::Handle<game::CoinGeneration> CoinGeneration;
    engine::Handle<engine::Object> CoinTotal;

    void OnClickFacebookButton();
    void OnClickClaimButton();
    void Refresh();
    bool IsClaming() const { return isClaming; }

protected:
    void BeforeShow() override;

private:
    void FinishClaim();

    bool isClaming = false;
};

} // namespace brimvale::game
