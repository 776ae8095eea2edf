#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/shell/config/CharacterType.h"

namespace brimvale::game {

// A menu preview that always wears its character's current skin, changing the moment any
// feature stores a new one.
class SkinCurrent : public engine::Component {
public:
    SkinCurrent(game::CharacterType characterType, engine::Handle<engine::SkeletonAnimation> character)
        : CharacterType(characterType), Character(std::move(character))
    {
    }

    game::CharacterType CharacterType = game::CharacterType::Hero;
    engine::Handle<engine::SkeletonAnimation> Character;

    // Any named skin, for a screen that previews one; nothing is stored.
    void ChangeCurrentSkin(std::string_view skinName);

protected:
    void Start() override;

private:
    void Reskin();
};

} // namespace brimvale::game
