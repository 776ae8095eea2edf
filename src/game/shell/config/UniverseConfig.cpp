/*
 * Finds the default world by a first-match scan, so list order decides between several zero-unlock
 * worlds.
 */
#include "game/shell/config/UniverseConfig.h"

namespace brimvale::game {

std::optional<WorldType> UniverseConfig::DefaultWorldType() const {
    for (const WorldConfig& world : Worlds) {
        if (world.LevelUnlock == 0) {
            return world.WorldType;
        }
    }
    return std::nullopt;
}

} // namespace brimvale::game
