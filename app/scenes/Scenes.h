#pragma once

#include <functional>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "game/shell/config/ConfigAssets.h"

namespace brimvale::app {

// What the screens need from the run that builds them.
struct SceneContext {
    const game::ConfigAssets* config = nullptr;
    engine::AudioOutput* audio = nullptr;       // null: silent
    std::function<float()> screenAspect;        // width / height of the screen now
};

// Registers the game's three screens with the engine.
void RegisterScenes(engine::Engine& engine, const SceneContext& context);

} // namespace brimvale::app
