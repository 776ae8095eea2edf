#pragma once

#include <nlohmann/json.hpp>

namespace brimvale::game {

// What the driver's state tells of the level being played (see docs/driver.md, "state"): the
// hero, and the level with its enemies and items. Null while no level is loaded.
nlohmann::json HeroReport();
nlohmann::json LevelReport();

} // namespace brimvale::game
