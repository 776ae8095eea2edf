#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleSimulation.h"

namespace brimvale::game {

// A particle effect as a recipe: what a template in the level holds, so that "a copy of the
// effect" is a fresh object made from it.
struct Effect {
    std::string Name;
    engine::ParticleSettings Settings;
    // The art each particle draws (assets/art/effects), tinted by its colour; several are taken
    // in turn.
    std::vector<std::string> Shapes;
    // Seconds until the copy removes itself; 0 keeps it (its owner decides).
    double RemoveAfter = 1.0;
    bool PlayOnStart = true;
};

// Makes a copy of `effect` as a child of `parent` at `localPosition`: an object of its own with the
// emitter, which plays on its first frame unless the recipe says otherwise and removes itself when
// the recipe says so. The effects a thing keeps (its blood, its removal burst) are made the same way.
engine::Handle<engine::ParticleEmitter> SpawnEffect(engine::Object& parent, const Effect& effect,
                                                    engine::Vec2 localPosition);

// The same, placed at a world position.
engine::Handle<engine::ParticleEmitter> SpawnEffectAt(engine::Object& parent, const Effect& effect,
                                                      engine::Vec2 worldPosition);

} // namespace brimvale::game
