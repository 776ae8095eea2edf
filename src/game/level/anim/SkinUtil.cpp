/*
 * Sets the skin first and resets the slots second; the character type has no effect on the result.
 */
#include "game/level/anim/SkinUtil.h"

namespace brimvale::game {

void SkinUtil::ChangeSkin(engine::SkeletonAnimation& skeleton, std::string_view skinName, CharacterType characterType)
{
    ChangeSkin(skeleton.GetSkeleton(), skinName, characterType);
}

void SkinUtil::ChangeSkin(engine::Skeleton& skeleton, std::string_view skinName, CharacterType)
{
    skeleton.SetSkin(skinName);
    skeleton.SetSlotsToSetupPose();
}

} // namespace brimvale::game
