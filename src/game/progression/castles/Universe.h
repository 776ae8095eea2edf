#pragma once

#include <optional>
#include <vector>

#include "game/shell/config/UniverseConfig.h"

namespace brimvale::game {

// The built state of castles and the player's place in the universe. The records hold no state:
// a stage is built when the integer stored under its Id is above 0, the current world is the
// stored world type. Everything is read afresh from the store on each call.
struct Universe {
    Universe() = delete;

    // --- a stage --------------------------------------------------------------------------
    static bool IsUnlocked(const CastleLevel& stage);
    // Stages are never unbuilt by the game; false exists for tools and tests.
    static void SetUnlocked(const CastleLevel& stage, bool built);

    // --- a castle -------------------------------------------------------------------------
    // The last built stage in list order (every stage is looked at), or none.
    static const CastleLevel* CastleCurrent(const CastleConfig& castle);
    static bool IsComplete(const CastleConfig& castle);
    // Builds the first stage not yet built; nothing on a complete castle. The caller pays.
    static void BuildOrUpgrade(const CastleConfig& castle);
    // How many stages are built (the stars of the build screen).
    static int BuiltCount(const CastleConfig& castle);

    // --- a world --------------------------------------------------------------------------
    static bool IsUnlocked(const WorldConfig& world);
    static bool IsComplete(const WorldConfig& world);

    // --- the universe ---------------------------------------------------------------------
    // The world whose type is the stored current world; none only for a stored type the
    // universe does not hold (the game never stores one).
    static const WorldConfig* WorldCurrent(const UniverseConfig& universe);
    static const WorldConfig* WorldDefault(const UniverseConfig& universe);
    static std::vector<const WorldConfig*> WorldsNotCurrent(const UniverseConfig& universe);

    // Some stage could be bought now: in any unlocked world; in the unlocked worlds other than
    // the current one; in the current world's castles. The castle buttons' badges.
    static bool HasNotiUniverse(const UniverseConfig& universe);
    static bool HasNotiWorld(const UniverseConfig& universe);
    static bool HasNotiBuild(const UniverseConfig& universe);
};

} // namespace brimvale::game
