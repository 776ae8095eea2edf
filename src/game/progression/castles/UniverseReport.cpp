/*
 * Gathers castle progress into one JSON object by asking Universe about each configured world,
 * without building or buying a stage.
 */
#include "game/progression/castles/UniverseReport.h"

#include <string>

#include "game/progression/castles/Universe.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

nlohmann::json UniverseReport()
{
    const UniverseConfig& universe = ConfigController::Universe();
    nlohmann::json worlds = nlohmann::json::object();
    for (const WorldConfig& world : universe.Worlds) {
        // One count per castle in config order: [2, 0] means two stages built on castle 0 and none
        // on castle 1.
        nlohmann::json built = nlohmann::json::array();
        for (const CastleConfig& castle : world.Castles) {
            built.push_back(Universe::BuiltCount(castle));
        }
        // Keyed by type name, so a type must occur once; a second entry would replace the first.
        worlds[std::string(ToString(world.WorldType))] = {
            {"unlocked", Universe::IsUnlocked(world)}, {"complete", Universe::IsComplete(world)}, {"built", built}};
    }
    return {{"world", std::string(ToString(Data::WorldCurrent()))},
            {"worlds", worlds},
            {"hasNotiUniverse", Universe::HasNotiUniverse(universe)},
            {"hasNotiWorld", Universe::HasNotiWorld(universe)},
            {"hasNotiBuild", Universe::HasNotiBuild(universe)}};
}

} // namespace brimvale::game
