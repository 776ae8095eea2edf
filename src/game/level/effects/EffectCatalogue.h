#pragma once

#include <vector>

#include "game/level/effects/Effect.h"
#include "game/shell/config/EnemyType.h"
#include "game/shell/config/ItemName.h"

namespace brimvale::game::effects {

// The level's particle effects: bursts of the art in assets/art/effects (sparks, stars, puffs,
// drops, coins, shards, leaves, embers) in the colours of docs/art.md. The effect of a thing says
// what happened to it at a glance, nothing more.

Effect SelectTarget();   // a short golden burst where the player tapped: "this one"
Effect IncreaseDamage(); // the hero's power rises after a kill
Effect PickItem();       // an item taken
Effect Blood();          // a blade that draws blood hits
Effect CoinChest();      // coins spring from an opened chest
Effect UsedUp(ItemName name); // an item's removal: a wall's rubble, a bomb's blast, a puff for the rest
Effect Glow(ItemName name);   // the idle shimmer around an item waiting on the floor

// An enemy kind's attack effects in the order its attack uses them (empty for most kinds).
std::vector<Effect> EnemyAttack(EnemyType type);

// A weapon's effect templates (Fxs) by its name; empty for weapons without one.
std::vector<Effect> WeaponFxs(ItemName name);

} // namespace brimvale::game::effects
