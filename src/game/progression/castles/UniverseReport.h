#pragma once

#include <nlohmann/json.hpp>

namespace brimvale::game {

// The driver's view of the castles: the current world, and per world whether it is open and how
// many stages of each castle are built, with the three badge conditions.
nlohmann::json UniverseReport();

} // namespace brimvale::game
