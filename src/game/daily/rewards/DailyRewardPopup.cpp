#include "game/daily/rewards/DailyRewardPopup.h"

#include <algorithm>

#include "game/ads/AdController.h"
#include "game/daily/rewards/DailyRewardDays.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

void DailyRewardPopup::BeforeShow()
{
    Data::SetDailyRewardCurrent(std::max(Data::DailyRewardCurrent(), DailyRewardDays::Today()));
    Reset();
}

void DailyRewardPopup::Reset()
{
    const DailyRewardConfig& config = ConfigController::DailyReward();
    const std::int32_t dayTotal = DailyRewardDays::Today();
    const std::int32_t dayStart = DailyRewardDays::WeekStart(Data::DailyRewardCurrent());
    const bool isDayLoop = DailyRewardDays::IsLoopWeek(config, dayStart);
    hasCoinCurrent_ = false;
    const engine::Handle<DailyRewardPopup> self = engine::HandleTo(this);
    for (std::size_t k = 0; k < DailyRewardItems.size(); ++k) {
        DailyRewardItem* item = DailyRewardItems[k].Get();
        if (item == nullptr) {
            continue;
        }
        const std::int32_t day = dayStart + static_cast<std::int32_t>(k);
        item->Init(day, DailyRewardDays::Coins(config, day, isDayLoop), dayTotal, isDayLoop, self);
        item->Reset();
    }
    SetX2ButtonActive(hasCoinCurrent_);
}

void DailyRewardPopup::SetCoinCurrent(std::int32_t coin)
{
    coinCurrent_ = coin;
    // The seventh day of a week has no doubled claim.
    hasCoinCurrent_ = Data::DailyRewardCurrent() % DailyRewardDays::Week != DailyRewardDays::Week - 1;
}

void DailyRewardPopup::SetX2Text(std::int32_t coin)
{
    if (engine::Text* text = X2Text.Get()) {
        text->Content = std::to_string(2 * coin);
    }
}

void DailyRewardPopup::SetX2ButtonActive(bool active)
{
    if (engine::Object* button = X2Button.Get()) {
        button->SetActive(active);
    }
}

void DailyRewardPopup::Claim()
{
    Data::SetDailyRewardCurrent(Data::DailyRewardCurrent() + 1);
    Reset();
}

void DailyRewardPopup::OnClickClaim(const engine::Handle<engine::Object>& claimButton, bool isSkin)
{
    if (isSkin) {
        Claim();
        // Stored again unchanged, so every coin display redraws.
        Data::SetCoinTotal(Data::CoinTotal());
        return;
    }
    PayThenClaim(coinCurrent_, claimButton);
}

void DailyRewardPopup::OnClickClaimAds()
{
    AdController* ads = AdController::Instance();
    if (ads == nullptr) {
        return;
    }
    const engine::Handle<DailyRewardPopup> self = engine::HandleTo(this);
    ads->ShowRewardedAd([self] {
        if (DailyRewardPopup* popup = self.Get()) {
            popup->PayThenClaim(2 * popup->coinCurrent_, popup->CoinX2);
        }
    });
}

void DailyRewardPopup::PayThenClaim(std::int32_t prize, const engine::Handle<engine::Object>& from)
{
    game::CoinGeneration* flight = CoinGeneration.Get();
    if (flight == nullptr) {
        Claim();
        Data::SetCoinTotal(Data::CoinTotal() + prize);
        return;
    }
    // The day is claimed at the tap, with its coins owed in the same commit: a run killed while
    // they fly pays the rest at its next start rather than offering the day again. The calendar
    // is drawn claimed once the last coin lands.
    const auto together = Data::Together();
    Data::SetDailyRewardCurrent(Data::DailyRewardCurrent() + 1);
    const engine::Handle<DailyRewardPopup> self = engine::HandleTo(this);
    flight->PayCoins(prize, from, {}, [self] {
        if (DailyRewardPopup* popup = self.Get()) {
            popup->Reset();
        }
    });
}

} // namespace brimvale::game
