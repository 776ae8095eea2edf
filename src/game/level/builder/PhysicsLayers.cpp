/*
 * Closes the level's nine layers off from everything by switching every pairing off, then opens
 * the four pairs that should meet.
 */
#include "game/level/builder/PhysicsLayers.h"

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"

namespace brimvale::game {

void LevelLayers::Configure(engine::PhysicsWorld& world)
{
    const int level[] = {Floor, Hero, Target, TapArea, EnemyBody, HeroAttack, HeroItem, HeroPrincess, Princess};
    // Has to run before the four calls below, or it would clear them again.
    for (int a : level) {
        for (int b = 0; b < engine::Object::LayerCount; ++b) {
            world.SetLayersCollide(a, b, false);
        }
    }
    world.SetLayersCollide(Floor, Hero, true);
    world.SetLayersCollide(EnemyBody, HeroAttack, true);
    world.SetLayersCollide(Target, HeroItem, true);
    world.SetLayersCollide(Princess, HeroPrincess, true);
}

} // namespace brimvale::game
