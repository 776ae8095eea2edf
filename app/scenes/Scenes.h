#pragma once

#include "engine/core/Engine.h"
#include "game/shell/config/ConfigAssets.h"

namespace brimvale::app {

// Registers the game's three screens with the engine.
void RegisterScenes(engine::Engine& engine, const game::ConfigAssets& config);

} // namespace brimvale::app
