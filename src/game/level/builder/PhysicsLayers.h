#pragma once

namespace brimvale::engine {
class PhysicsWorld;
}

namespace brimvale::game {

// The collision layers of a level, and which of them meet (see docs/levels.md). Each of the
// hero's four colliders has a layer of its own, so that each notices only its kind of thing:
//   floors       - hero:           he stands on them (solid) and notices them (trigger);
//   enemy bodies - hero attack:    the fight;
//   items        - hero item:      weapons, equipment, traps, chests, towers;
//   princess     - hero princess:  her rescue;
//   tap areas meet nothing: only the tap's ray query finds them.
struct LevelLayers {
    static constexpr int Floor = 8;
    static constexpr int Hero = 9;
    static constexpr int Target = 10; // the bodies of items
    static constexpr int TapArea = 11;
    static constexpr int EnemyBody = 12;
    static constexpr int HeroAttack = 13;
    static constexpr int HeroItem = 14;
    static constexpr int HeroPrincess = 15;
    static constexpr int Princess = 16;

    // Sets the matrix for these layers; the rest of the matrix is left as it is.
    static void Configure(engine::PhysicsWorld& world);
};

} // namespace brimvale::game
