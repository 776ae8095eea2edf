/*
 * Offers the skin held in Data::SkinGift for a rewarded ad. BeforeShow dresses the hero in it, and
 * the reward callback makes it his current skin and unlocks it.
 */
#include "game/progression/win/GiftPopup.h"

#include "game/ads/AdController.h"
#include "game/level/anim/SkinUtil.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

void GiftPopup::BeforeShow()
{
    const auto& gift = Data::SkinGift();
    engine::Object* hero = Hero.Get();
    engine::SkeletonAnimation* skeleton =
        hero != nullptr ? hero->GetComponentInChildren<engine::SkeletonAnimation>(true).Get() : nullptr;
    // An empty gift slot leaves the preview as it was.
    if (skeleton != nullptr && gift) {
        SkinUtil::ChangeSkin(*skeleton, gift->SkinName, CharacterType::Hero);
    }
}

void GiftPopup::OnClickClaim()
{
    AdController* ads = AdController::Instance();
    if (ads == nullptr) {
        return;
    }
    engine::Handle<GiftPopup> self = engine::HandleTo(this);
    ads->ShowRewardedAd([self] {
        // The skin is read when the reward arrives: the slot is the one the popup was shown for.
        if (const auto& gift = Data::SkinGift()) {
            Data::SetSkinHeroCurrent(gift->SkinName);
            SkinCollection::Unlock(*gift);
        }
        // Only hiding needs the popup: the grant above works on stored data and goes through even
        // if the popup is gone.
        if (GiftPopup* popup = self.Get()) {
            popup->Hide();
        }
    });
}

} // namespace brimvale::game
