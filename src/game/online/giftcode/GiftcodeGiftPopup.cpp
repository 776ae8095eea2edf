/*
 * Previews the gift-code skin and grants it on claim. BeforeShow looks the skin up again at each
 * showing and dresses the preview; the claim button uses that same stored skin.
 */
#include "game/online/giftcode/GiftcodeGiftPopup.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/level/anim/SkinUtil.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

void GiftcodeGiftPopup::BeforeShow()
{
    skinData = SkinCollection::SkinGiftcode(ConfigController::Hero());
    engine::Object* box = Hero.Get();
    if (!skinData || box == nullptr) {
        return;
    }
    if (engine::Handle<engine::SkeletonAnimation> skeleton =
            box->GetComponentInChildren<engine::SkeletonAnimation>(true)) {
        SkinUtil::ChangeSkin(*skeleton, skinData->SkinName, CharacterType::Hero);
    }
}

void GiftcodeGiftPopup::OnClickClaimButton()
{
    // Without a skin the button just closes the popup.
    if (skinData) {
        Data::SetSkinHeroCurrent(skinData->SkinName);
        SkinCollection::Unlock(*skinData);
        // Raised last, so listeners find the skin already worn and unlocked.
        EventController::SkinPopupReseted().Raise();
    }
    Hide();
}

} // namespace brimvale::game
