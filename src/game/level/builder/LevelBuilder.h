#pragma once

#include "engine/core/Engine.h"
#include "game/level/format/LevelDefinition.h"
#include "game/level/loop/LevelAssets.h"

namespace brimvale::game {

// Turns a level as read from its map into objects and components, under one root object named
// after the file (the instance name analytics reports) carrying the Level component.
//
// Building runs in two passes. The first makes every object with its colliders, art and
// characters. The second runs the floors' creation steps (neighbour discovery by physics
// queries) once every collider stands, in hierarchy order, and then adds the Level component,
// which finds the hero and the enemies. An engine component's Awake would run as each tile is
// added, before its neighbours exist.
class LevelBuilder {
public:
    LevelBuilder() = delete;

    // Needs a PhysicsWorld on `engine`; sets the level's collision layers on it.
    static engine::Handle<engine::Object> Build(engine::Engine& engine, const LevelDefinition& level,
                                                const LevelAssets& assets, engine::Object* parent = nullptr);

    // Physical make-up of the hero (see docs/levels.md for the jump it gives).
    static constexpr float HeroMass = 1.25f;
    static constexpr float HeroGravityScale = 2.0f;
};

} // namespace brimvale::game
