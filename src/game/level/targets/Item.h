#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/level/format/LevelDefinition.h"
#include "game/level/targets/ITarget.h"
#include "game/shell/config/ItemType.h"
#include "game/shell/config/LevelTarget.h"

namespace brimvale::game {

class Elements;

// A thing on a floor that the hero goes to: a weapon, equipment, a trap, a chest, a tower or
// the princess. Its body collider is what the hero meets.
class Item : public engine::Component, public ITarget {
public:
    game::LevelTarget LevelTarget = game::LevelTarget::None;
    game::ItemType ItemType = game::ItemType::Equipment;
    ItemData Data;
    engine::Handle<game::Elements> Roads;
    engine::Handle<engine::Collider> Collider2D;
    engine::Handle<engine::Object> SelectedImage;

    void OnClick() override;
};

} // namespace brimvale::game
