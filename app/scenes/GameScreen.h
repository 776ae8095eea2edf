#pragma once

#include "engine/core/Engine.h"
#include "scenes/Scenes.h"

namespace brimvale::app {

// The game screen: the follow camera over the level, the level loop's controllers, the level
// label, the goal banner, the confetti layer and the home button.
void BuildGame(engine::Engine& engine, const SceneContext& context);

} // namespace brimvale::app
