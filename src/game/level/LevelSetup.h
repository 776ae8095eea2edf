#pragma once

#include <nlohmann/json.hpp>

#include "game/shell/SubsystemInstall.h"

namespace brimvale::game {

// Level play's part of a run: what the driver's state tells of the level being played.
void InstallLevel(SubsystemInstall& install);

// The hero of the level being played, and the level with its enemies and items (see
// docs/driver.md, "state"); null while no level is loaded.
nlohmann::json HeroReport();
nlohmann::json LevelReport();

} // namespace brimvale::game
