#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/config/WorldType.h"

namespace brimvale::game {

// One build stage of a castle.
struct CastleLevel {
    std::string Id;     // persistent key of the built flag, used unchanged; unique in the universe
    std::string Sprite; // the castle once this stage is built
    std::int32_t Cost = 0;
};

struct CastleConfig {
    std::vector<CastleLevel> Levels; // stages in build order
};

struct WorldConfig {
    game::WorldType WorldType = game::WorldType::Earth;
    std::int32_t LevelUnlock = 0;       // 0-based level index from which the world is open
    std::vector<CastleConfig> Castles;  // position = castle index
    std::string Background;             // picture on the world selection card
};

struct UniverseConfig {
    std::vector<WorldConfig> Worlds;

    // The type of the default world, the first world whose LevelUnlock is 0; it is the
    // current world of a new player. None when no world opens at index 0 (the loader
    // refuses such a file).
    std::optional<game::WorldType> DefaultWorldType() const;
};

} // namespace brimvale::game
