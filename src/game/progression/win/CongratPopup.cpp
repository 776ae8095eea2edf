/*
 * Shows a won skin on the matching character's preview and lets the player put it on. Show keeps a
 * copy of the skin, which onClickUse later stores as that character's current one; both buttons
 * then hide the popup. Nothing here unlocks the skin.
 */
#include "game/progression/win/CongratPopup.h"

#include <algorithm>

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/level/anim/SkinUtil.h"
#include "game/shell/Services.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

// A skin not found in the hero's collection counts as the princess's, and so does every skin while
// that collection is null.
bool CongratPopup::IsHeroSkin(const SkinData& skin)
{
    // Skin names are the skeletons' own ("hero_pumpkin"), so the name cannot tell; the
    // collection can.
    const SkinConfig* hero = Services().Config.Hero;
    return hero != nullptr && std::any_of(hero->SkinDatas.begin(), hero->SkinDatas.end(), [&](const SkinData& own) {
               return own.SkinName == skin.SkinName;
           });
}

void CongratPopup::Show(const SkinData& skin, std::int32_t gold, const std::string& caption)
{
    Popup::Show();
    skinData_ = skin;
    const bool hero = IsHeroSkin(skin);
    engine::Handle<engine::Object> shown = hero ? Hero : Princess;
    if (engine::Object* preview = (hero ? Hero : Princess).Get()) {
        preview->SetActive(true);
    }
    // The other preview is switched off explicitly, as an earlier Show may have left it on.
    if (engine::Object* other = (hero ? Princess : Hero).Get()) {
        other->SetActive(false);
    }
    if (engine::Object* preview = shown.Get()) {
        engine::Handle<engine::SkeletonAnimation> skeleton =
            preview->GetComponentInChildren<engine::SkeletonAnimation>(true);
        if (skeleton) {
            SkinUtil::ChangeSkin(*skeleton, skin.SkinName, hero ? CharacterType::Hero : CharacterType::Princess);
        }
    }
    if (engine::Text* name = NameSkin.Get()) {
        name->Content = caption;
    }
    if (engine::Object* row = GroupCoin.Get()) {
        row->SetActive(gold > 0);
    }
    // With no gold the old total stays in the text, but its group was just hidden.
    if (engine::Text* total = TotalCoinText.Get(); total != nullptr && gold > 0) {
        total->Content = std::to_string(gold);
    }
}

void CongratPopup::Hide()
{
    GetObject().SetActive(false);
}

void CongratPopup::onClickUse()
{
    // Empty until the first Show, in which case the button only hides the popup.
    if (skinData_) {
        if (IsHeroSkin(*skinData_)) {
            Data::SetSkinHeroCurrent(skinData_->SkinName);
        } else {
            Data::SetSkinPrincessCurrent(skinData_->SkinName);
        }
    }
    Hide();
}

void CongratPopup::onClickClose()
{
    Hide();
}

} // namespace brimvale::game
