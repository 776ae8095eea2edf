/*
 * Shows the hero skin of the current achievement milestone and claims that milestone on a tap.
 * BeforeShow reads the stored milestone index and uses it for both the skin list and the target
 * ladder, then dresses the preview hero. The claim goes to Achievements with the same index, after
 * which the popup hides.
 */
#include "game/daily/screens/AchievementGiftPopup.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/daily/achievements/Achievements.h"
#include "game/level/anim/SkinUtil.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

void AchievementGiftPopup::BeforeShow()
{
    // Kept for the claim, so the tap claims the milestone that was drawn even if the stored index
    // has changed since.
    indexSkin_ = Data::IndexSkinAchievement();
    skinData_.reset();
    achievementTargetData_.reset();
    const std::vector<SkinData> skins = SkinCollection::SkinAchievements(ConfigController::Hero());
    const auto& ladder = ConfigController::Achievement().AchievementTargetDatas;
    const auto index = static_cast<std::size_t>(indexSkin_);
    // The two lists are checked separately because their lengths may differ. Past the last skin
    // the name is blank and the preview hero is left as it was.
    if (indexSkin_ >= 0 && index < skins.size()) {
        skinData_ = skins[index];
    }
    if (indexSkin_ >= 0 && index < ladder.size()) {
        achievementTargetData_ = ladder[index];
    }
    if (engine::Text* name = SkinName.Get()) {
        name->Content = skinData_ ? skinData_->Name : std::string();
    }
    engine::Object* hero = Hero.Get();
    engine::SkeletonAnimation* skeleton =
        hero != nullptr ? hero->GetComponentInChildren<engine::SkeletonAnimation>(true).Get() : nullptr;
    if (skeleton != nullptr && skinData_) {
        SkinUtil::ChangeSkin(*skeleton, skinData_->SkinName, CharacterType::Hero);
    }
}

void AchievementGiftPopup::OnClickClaimButton()
{
    if (Achievements* achievements = Achievements::Instance()) {
        achievements->ClaimMilestone(static_cast<std::size_t>(indexSkin_));
    }
    Hide();
}

} // namespace brimvale::game
