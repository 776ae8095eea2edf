/*
 * Runs the join and claim steps of the social group popup. The stored progress decides what
 * Refresh shows, and the taps move it on. Both taps share isClaming: either one sets it, and until
 * the refresh timer or FinishClaim clears it, further taps do nothing.
 */
#include "game/online/social/FacebookPopup.h"

#include <spdlog/spdlog.h>

#include "game/shell/Services.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

void FacebookPopup::BeforeShow()
{
    Refresh();
}

void FacebookPopup::Refresh()
{
    for (const engine::Handle<engine::Object>& background : Backgrounds) {
        if (engine::Object* b = background.Get()) {
            b->SetActive(false);
        }
    }
    // The progress indexes the three Backgrounds below, so a stored value outside 0 to 2, such as
    // 3, is first put back to 0.
    if (Data::JoinFbProgress() > 2 || Data::JoinFbProgress() < 0) {
        Data::SetJoinFbProgress(0);
    }
    const std::int32_t progress = Data::JoinFbProgress();
    if (engine::Object* shown = Backgrounds[static_cast<std::size_t>(progress)].Get()) {
        shown->SetActive(true);
    }
    if (engine::Object* total = CoinTotal.Get()) {
        // Hidden once the reward is claimed.
        total->SetActive(progress < 2);
    }
    if (engine::Object* claim = ClaimButton.Get()) {
        claim->SetActive(true);
    }
}

void FacebookPopup::OnClickFacebookButton()
{
    if (isClaming) {
        return;
    }
    isClaming = true;
    Data::SetJoinFbProgress(1);
    if (const auto& increase = Services().Hooks.IncreaseDailyQuestByType) {
        increase(DailyQuestType::LoginFacebook, 1);
    }
    // Set up before the page lookup, so isClaming is released even when the early return below
    // finds no page.
    GetEngine().After(
        JoinRefreshDelay,
        [this] {
            Refresh();
            isClaming = false;
        },
        Life());
    const std::string page = Services().Settings.GetOr("social.group.page", "");
    if (page.empty()) {
        spdlog::warn("no social group page is set (setting \"social.group.page\")");
        return;
    }
    Services().Device().OpenAddress(page);
}

void FacebookPopup::OnClickClaimButton()
{
    if (isClaming) {
        return;
    }
    isClaming = true;
    if (engine::Object* claim = ClaimButton.Get()) {
        claim->SetActive(false);
    }
    engine::Handle<FacebookPopup> self = engine::HandleTo(this);
    // Both payment paths have to end in done, since FinishClaim releases isClaming, hides the
    // popup and raises the event.
    auto done = [self] {
        if (FacebookPopup* popup = self.Get()) {
            popup->FinishClaim();
        }
    };
    // The group's prize is claimed when the tap pays it, with the coins still to land owed in the
    // same commit: a run killed mid-flight pays the rest at its next start, and never offers the
    // prize twice.
    const auto together = Data::Together();
    Data::SetJoinFbProgress(2);
    if (const auto& increase = Services().Hooks.IncreaseAchievementByType) {
        increase(AchievementType::JoinGroupFacebookSuccessfully, 1);
    }
    if (game::CoinGeneration* flight = CoinGeneration.Get()) {
        flight->PayCoins(Reward, {}, {}, done);
    } else {
        // Without a coin flight the whole reward is added at once: 120 coins become 620.
        Data::SetCoinTotal(Data::CoinTotal() + Reward);
        done();
    }
}

void FacebookPopup::FinishClaim()
{
    isClaming = false;
    Hide();
    EventController::FacebookSuccess().Raise();
}

} // namespace brimvale::game
