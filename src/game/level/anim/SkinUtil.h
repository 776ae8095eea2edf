#pragma once

#include <string_view>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/shell/config/CharacterType.h"

namespace brimvale::game {

// Puts one named skin on a character's skeleton and resets its slots, so nothing of the
// previous skin stays. A name the skeleton lacks is refused by the skeleton (with a warning)
// and the skin stays as it was.
class SkinUtil {
public:
    SkinUtil() = delete;

    // A skeleton in the level world or a preview on a canvas: the same component draws both.
    static void ChangeSkin(engine::SkeletonAnimation& skeleton, std::string_view skinName, CharacterType characterType);
    static void ChangeSkin(engine::Skeleton& skeleton, std::string_view skinName, CharacterType characterType);
};

} // namespace brimvale::game
