#pragma once

namespace brimvale::engine {
class PhysicsWorld;
}

namespace brimvale::game {

// The collision layers of a level, and which of them meet (see docs/levels.md):
//   floors  - hero:    he stands on them (solid) and notices them (trigger);
//   hero    - targets: he notices the enemy or item he was sent to;
//   tap areas meet nothing: only the tap's ray query finds them.
// Floors, targets and tap areas are static and never meet one another anyway.
struct LevelLayers {
    static constexpr int Floor = 8;
    static constexpr int Hero = 9;
    static constexpr int Target = 10;
    static constexpr int TapArea = 11;

    // Sets the matrix for these four layers; the rest of the matrix is left as it is.
    static void Configure(engine::PhysicsWorld& world);
};

} // namespace brimvale::game
