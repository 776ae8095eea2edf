/*
 * Draws one calendar tile and handles the tap on its claim button. The popup calls Init and then
 * Reset on each tile whenever it redraws, so a tile stands for a different day once the week
 * turns. Reset compares the tile's day with the stored calendar position and, on the day to claim,
 * reports its coins back to the popup. A tap hands out the skin if there is one, records the day's
 * claim and leaves the coins and the calendar step to the popup.
 */
#include "game/daily/rewards/DailyRewardItem.h"

#include "game/daily/rewards/DailyRewardDays.h"
#include "game/daily/rewards/DailyRewardPopup.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/ConfigController.h"
#include "game/shell/Services.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

namespace {

void SetShown(const engine::Handle<engine::Object>& object, bool shown)
{
    if (engine::Object* o = object.Get()) {
        o->SetActive(shown);
    }
}

template <class T>
void SetShown(const engine::Handle<T>& component, bool shown)
{
    if (T* c = component.Get()) {
        c->GetObject().SetActive(shown);
    }
}

} // namespace

void DailyRewardItem::Init(std::int32_t day, std::int32_t coin, std::int32_t dayTotal, bool isDayLoop,
                           engine::Handle<DailyRewardPopup> dailyRewardPopup)
{
    day_ = day;
    coin_ = coin;
    dayTotal_ = dayTotal;
    isDayLoop_ = isDayLoop;
    dailyRewardPopup_ = std::move(dailyRewardPopup);
    skinData_ = DailyRewardDays::SkinOf(ConfigController::DailyReward(), ConfigController::Hero(), day, isDayLoop);
}

bool DailyRewardItem::IsSkin() const
{
    return DailyRewardDays::IsSkinDay(ConfigController::DailyReward(), day_, isDayLoop_);
}

bool DailyRewardItem::IsUnlocked() const
{
    // OnClickClaim below writes this key. The popup's doubled claim does not, so a day taken that
    // way is covered without a tick.
    return Data::GetBool(DailyRewardDays::ClaimKey(day_));
}

void DailyRewardItem::Reset()
{
    if (engine::Text* text = refs.DayText.Get()) {
        text->Content = "Day " + std::to_string(day_ + 1);
    }
    if (engine::Text* text = refs.CoinText.Get()) {
        text->Content = std::to_string(coin_);
    }
    // Hide all the optional parts first, since the tile may still show those of the day it stood
    // for before; the branches below turn on just what this day needs.
    for (const auto* object : {&refs.DoneIcon, &refs.ClaimButton, &refs.ClaimPendingButton, &refs.ClaimDisableButton,
                               &refs.CoinIcon, &refs.Hero, &refs.Overlay}) {
        SetShown(*object, false);
    }
    SetShown(refs.CoinText, false);
    SetShown(refs.SkinName, false);

    const std::int32_t current = Data::DailyRewardCurrent();
    // Tested before the comparison with the position, because a claim moves the position past
    // today. With today 3 and position 4, day 3 is covered and day 4 shows as not yet due instead
    // of offering a claim.
    if (day_ > dayTotal_) {
        SetShown(refs.ClaimDisableButton, true);
    } else if (day_ < current) {
        SetShown(refs.Overlay, true);
        SetShown(refs.DoneIcon, IsUnlocked());
    } else if (day_ > current) {
        SetShown(refs.ClaimPendingButton, true);
    } else {
        SetShown(refs.ClaimButton, true);
        if (DailyRewardPopup* popup = dailyRewardPopup_.Get()) {
            // The popup clears its coin flag before redrawing the tiles and reads it afterwards to
            // show or hide the doubled claim, so this call is what can bring that button up.
            popup->SetCoinCurrent(coin_);
            popup->SetX2Text(coin_);
        }
    }

    // A skin day for which no skin was found shows its coins instead. OnClickClaim makes the same
    // test, so the gift paid is the one drawn.
    if (IsSkin() && skinData_) {
        SetShown(refs.Hero, true);
        if (engine::Text* name = refs.SkinName.Get()) {
            name->Content = skinData_->Name;
            name->GetObject().SetActive(true);
        }
    } else {
        SetShown(refs.CoinIcon, true);
        SetShown(refs.CoinText, true);
    }
}

void DailyRewardItem::OnClickClaim()
{
    // The claim moves the calendar on and may rebuild this tile as a day of the next week, so
    // the day is taken now and its claim stored before the popup redraws.
    const std::int32_t day = day_;
    const bool isSkin = IsSkin() && skinData_.has_value();
    if (isSkin) {
        Data::SetSkinHeroCurrent(skinData_->SkinName);
        SkinCollection::Unlock(*skinData_);
        EventController::SkinPopupReseted().Raise();
    }
    Data::SetBool(DailyRewardDays::ClaimKey(day), true);
    if (const auto& increase = Services().Hooks.IncreaseAchievementByType) {
        increase(AchievementType::ClaimDailyReward, 1);
    }
    // For a skin the popup moves the calendar on and redraws at once. For coins it starts the
    // payment from this button, and with a coin flight the redraw waits for the last coin.
    if (DailyRewardPopup* popup = dailyRewardPopup_.Get()) {
        popup->OnClickClaim(refs.ClaimButton, isSkin);
    }
}

} // namespace brimvale::game
