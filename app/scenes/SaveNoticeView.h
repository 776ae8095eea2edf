#pragma once

#include "engine/core/Engine.h"

namespace brimvale::app {

// The banner that tells the player whether their progress is being saved (game::SaveNotice):
// its own surviving canvas, drawn above every screen and popup, at the top of the screen. It
// never takes a tap: the game goes on under it. Built once, with the long-lived controllers.
void BuildSaveNotice(engine::Engine& engine, float screenAspect);

} // namespace brimvale::app
