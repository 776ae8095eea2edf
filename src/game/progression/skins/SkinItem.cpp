/*
 * Draws one skin tile and turns taps on it into choosing, buying or earning its skin. Init binds
 * the skin and the owning popup; Reset then works out the visible marks from the stored unlock
 * flag, the coin total, the day count and the event state. Buying, watching an ad and sharing all
 * end in Done, which selects and unlocks the skin and has the popup redraw its tiles, while the
 * other route buttons just open another popup. The popup is held by handle and looked up at each
 * use, so OnClick and Done return early once it is gone.
 */
#include "game/progression/skins/SkinItem.h"

#include <string>

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/ads/AdController.h"
#include "game/level/anim/SkinUtil.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/progression/skins/SkinPopup.h"
#include "game/shell/SeasonalEvent.h"
#include "game/shell/Services.h"
#include "game/shell/analytics/AnalyticController.h"
#include "game/shell/data/Data.h"
#include "game/shell/popups/PopupController.h"

namespace brimvale::game {

// These popups are only named as template arguments for ShowPopup, so they are declared here and
// not included.
class DailyRewardPopup;
class AchievementDailyQuestPopup;
class GiftcodePopup;
class HLWPopup;

namespace {

template <class T>
void ShowPopup()
{
    if (PopupController* popups = PopupController::Instance()) {
        popups->Show<T>();
    }
}

} // namespace

void SkinItem::Init(const SkinData& skin, engine::Handle<SkinPopup> popup)
{
    skinData = skin;
    skinPopup = std::move(popup);
}

// Compares the tile's skin name with the one stored for the popup's character, so it follows the
// saved choice and not a skin that is merely being previewed.
bool SkinItem::IsCurrent() const
{
    const SkinPopup* popup = skinPopup.Get();
    return popup != nullptr && skinData.SkinName == popup->CurrentSkin();
}

void SkinItem::Reset()
{
    const SkinPopup* popup = skinPopup.Get();
    if (engine::Object* box = parts_.SkeletonGraphic.Get()) {
        if (engine::Handle<engine::SkeletonAnimation> skeleton =
                box->GetComponentInChildren<engine::SkeletonAnimation>(true)) {
            // Without a popup to ask, the preview is dressed as the hero's.
            SkinUtil::ChangeSkin(*skeleton, skinData.SkinName,
                                 popup != nullptr ? popup->CharacterType : CharacterType::Hero);
        }
    }
    for (const engine::Handle<engine::Text>& cost : {parts_.Cost, parts_.CostDisable}) {
        if (engine::Text* text = cost.Get()) {
            text->Content = std::to_string(skinData.Coin);
        }
    }
    // Everything goes dark first, because the steps below only switch marks on: a tile redrawn
    // after its purchase would otherwise keep its buy button.
    for (const engine::Handle<engine::Object>* button :
         {&parts_.ButtonBuy, &parts_.ButtonDisableBuy, &parts_.ButtonAds, &parts_.ButtonDailyReward,
          &parts_.ButtonFacebook, &parts_.ButtonAchievement, &parts_.ButtonGiftcode, &parts_.ButtonHalloween,
          &parts_.UsedLabel, &parts_.DockActive}) {
        engine::ShowIfPresent(*button, false);
    }
    if (!SkinCollection::IsUnlocked(skinData)) {
        // A local copy, so the change to coins lasts for this redraw only. With DayDaily 3, a
        // TotalDays of 3 still gives the daily button and 4 gives the price.
        SkinType route = skinData.SkinType;
        // A daily skin is sold once its day has passed, an event skin once the event has ended.
        if ((route == SkinType::Daily && Data::TotalDays() > skinData.DayDaily) ||
            (route == SkinType::Halloween && !SeasonalEvent::IsRunning())) {
            route = SkinType::Coin;
        }
        switch (route) {
        case SkinType::Coin:
            // A total equal to the price is enough: 500 coins against a price of 500 show
            // ButtonBuy, 499 show ButtonDisableBuy.
            engine::ShowIfPresent(Data::CoinTotal() >= skinData.Coin ? parts_.ButtonBuy : parts_.ButtonDisableBuy, true);
            break;
        case SkinType::Ads: engine::ShowIfPresent(parts_.ButtonAds, true); break;
        case SkinType::Daily: engine::ShowIfPresent(parts_.ButtonDailyReward, true); break;
        case SkinType::Facebook: engine::ShowIfPresent(parts_.ButtonFacebook, true); break;
        case SkinType::Achievement: engine::ShowIfPresent(parts_.ButtonAchievement, true); break;
        case SkinType::Giftcode: engine::ShowIfPresent(parts_.ButtonGiftcode, true); break;
        case SkinType::Halloween: engine::ShowIfPresent(parts_.ButtonHalloween, true); break;
        }
    }
    if (IsCurrent()) {
        engine::ShowIfPresent(parts_.DockActive, true);
        engine::ShowIfPresent(parts_.UsedLabel, true);
    }
}

// A tap on a locked skin only tries it on: the large character wears it and the dock moves here,
// but the stored choice and the used label stay where they were.
void SkinItem::OnClick()
{
    SkinPopup* popup = skinPopup.Get();
    if (popup == nullptr) {
        return;
    }
    if (SkinCollection::IsUnlocked(skinData)) {
        popup->SetSkin(skinData);
        // Clears the label on the popup's tiles, this one included, so it has to run before the
        // label is set here.
        popup->ResetUsedLabel();
        SetActiveUsedLabel(true);
    }
    popup->ChangeCharacterSkin(skinData.SkinName);
    popup->ResetDock();
    SetActiveDock(true);
}

// The choice and the unlock are stored before the popup redraws, because that redraw reads both:
// this tile then finds itself unlocked and current.
void SkinItem::Done()
{
    SkinPopup* popup = skinPopup.Get();
    if (popup == nullptr) {
        return;
    }
    popup->SetSkin(skinData);
    SkinCollection::Unlock(skinData);
    popup->Reset();
    SetActiveUsedLabel(true);
}

void SkinItem::OnClickButtonBuy()
{
    // The button shows only while the total covers the price: it is the one guard.
    AnalyticController::UnlockSkinCoins();
    // Held until the method returns, so it spans the coin write and the writes made by Done.
    const auto together = Data::Together();
    Data::SetCoinTotal(Data::CoinTotal() - skinData.Coin);
    Done();
}

void SkinItem::OnClickButtonAds()
{
    AnalyticController::UnlockSkinVideo();
    if (AdController* ads = AdController::Instance()) {
        // The callback holds a handle and not the raw pointer, since the tile may be destroyed
        // before the reward arrives; Done is then not called.
        engine::Handle<SkinItem> self = engine::HandleTo(this);
        ads->ShowRewardedAd([self] {
            if (SkinItem* item = self.Get()) {
                item->Done();
            }
        });
    }
}

void SkinItem::OnClickFacebookButton()
{
    platform::SocialNetwork* social = Services().Social;
    if (social == nullptr) {
        return;
    }
    platform::FeedShare share;
    share.Link = Services().Settings.GetOr("store.page", "");
    share.LinkName = "Brimvale";
    share.LinkCaption = "Join me now!";
    engine::Handle<SkinItem> self = engine::HandleTo(this);
    social->ShareFeed(share, [self](const platform::ShareResult& result) {
        SkinItem* item = self.Get();
        // Any result that does not report a share leaves the skin locked and the event unsent.
        if (item == nullptr || !result.Shared()) {
            return;
        }
        item->Done();
        AnalyticController::UnlockSkinFacebook();
    });
}

void SkinItem::OnClickButtonDailyReward() { ShowPopup<DailyRewardPopup>(); }
void SkinItem::OnClickButtonAchievement() { ShowPopup<AchievementDailyQuestPopup>(); }
void SkinItem::OnClickButtonGiftcode() { ShowPopup<GiftcodePopup>(); }
void SkinItem::OnClickButtonHalloween() { ShowPopup<HLWPopup>(); }

void SkinItem::SetActiveDock(bool active) { engine::ShowIfPresent(parts_.DockActive, active); }
void SkinItem::SetActiveUsedLabel(bool active) { engine::ShowIfPresent(parts_.UsedLabel, active); }

} // namespace brimvale::game
