#pragma once

#include "engine/core/Component.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/level/effects/Effect.h"

namespace brimvale::game {

class Enemy;
class Hero;
class Item;

// The hero's fists or weapon: an attack box reaching forward by the weapon's range. When it meets
// an enemy's body the fight is decided at once: a hero strictly stronger than the enemy's number
// (whatever its sign) kills it and takes its number into his own; otherwise the enemy strikes and
// the hero dies.
class HeroAttack : public engine::Component {
public:
    engine::Handle<game::Hero> Hero;
    engine::Handle<engine::BoxCollider2D> BoxCollider2D;
    Effect IncreaseDamage;

    // The attack box reaches `range` ahead of the hero; its height stays.
    void ChangeRange(float range);
    void PlaySoundAttackBefore();
    void PlaySoundAttack();

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Fight(Enemy& enemy);
    void TransferNumber(Enemy& enemy);
    void Strike();
    void WeaponEffect(Enemy& enemy, Item* weapon);

    engine::Handle<Enemy> enemy_;
};

} // namespace brimvale::game
