#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/level/effects/Effect.h"
#include "game/level/format/LevelDefinition.h"
#include "game/level/targets/ITarget.h"
#include "game/shell/config/ItemType.h"
#include "game/shell/config/LevelTarget.h"

namespace brimvale::game {

class Elements;
class TargetAnim;
class Trap;

// A thing on a floor that the hero runs into: a weapon, equipment, a trap, a chest, a tower, or
// the princess's own item. `Data` is what the level file says of it (number, multiplier, kind,
// the look it gives the hero, attacks, range); the rest are its parts in the level.
class Item : public engine::Component, public ITarget {
public:
    game::LevelTarget LevelTarget = game::LevelTarget::None;
    game::ItemType ItemType = game::ItemType::Equipment;
    ItemData Data;
    engine::Handle<engine::TextLabel> DamageText;
    engine::Handle<engine::SpriteRenderer> SpriteRenderer;
    engine::Handle<game::Trap> Trap;
    engine::Handle<engine::Object> Fx;
    engine::Handle<engine::ParticleEmitter> ParticleSystem;
    engine::Handle<game::Elements> Roads;
    std::vector<Effect> Fxs;
    engine::Handle<engine::Collider> Collider2D;
    engine::Handle<engine::Object> SelectedImage;

    void OnClick() override;

    // The item is used up: it leaves its floor and loses its colliders (at the end of the frame),
    // its label, sprite and idle effect go, its removal effect plays and its counters rise.
    void Destroy();
    bool IsUsedUp() const { return usedUp_; }

    // One of the weapon's attack animations, drawn uniformly; `fallback` when it lists none.
    std::string GetRandomAttack(const std::string& fallback);
    // The hero's power after taking this item: X times it when X is positive, else plus Damage.
    std::int32_t GetTargetDamage(const TargetAnim& hero) const;

protected:
    void Start() override;

private:
    bool usedUp_ = false;
};

} // namespace brimvale::game
