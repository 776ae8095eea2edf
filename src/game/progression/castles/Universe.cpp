/*
 * Works out castle progress by walking the config records and asking the store, stage by stage,
 * what is built. Castle answers are made from stage answers and world answers from castle answers,
 * while the three badge conditions differ only in the worlds they hand to one shared affordability
 * scan. Returned pointers lead into the config passed in, so they hold only while its vectors stay
 * unchanged.
 */
#include "game/progression/castles/Universe.h"

#include <algorithm>

#include "game/shell/data/Data.h"

namespace brimvale::game {

namespace {

// The first stage that is not built and costs at most the coin total. An unaffordable stage
// does not end a castle's scan: a later, cheaper one still counts.
bool HasAffordableStage(const std::vector<const WorldConfig*>& worlds)
{
    // Read once, so the whole scan measures prices against one total. With 50 coins, an unbuilt
    // stage at 80 is passed over and one at 50 counts.
    const std::int32_t coins = Data::CoinTotal();
    for (const WorldConfig* world : worlds) {
        for (const CastleConfig& castle : world->Castles) {
            for (const CastleLevel& stage : castle.Levels) {
                if (!Universe::IsUnlocked(stage) && stage.Cost <= coins) {
                    return true;
                }
            }
        }
    }
    return false;
}

template <class Keep>
std::vector<const WorldConfig*> Worlds(const UniverseConfig& universe, Keep keep)
{
    std::vector<const WorldConfig*> found;
    for (const WorldConfig& world : universe.Worlds) {
        if (keep(world)) {
            found.push_back(&world);
        }
    }
    return found;
}

} // namespace

bool Universe::IsUnlocked(const CastleLevel& stage)
{
    // The id has to be set first, because Data::IsUnlocked takes no argument and answers for the
    // id held there. Each check overwrites it, so no id survives a call to this method.
    Data::IdCheckUnlocked() = stage.Id;
    return Data::IsUnlocked();
}

void Universe::SetUnlocked(const CastleLevel& stage, bool built)
{
    Data::IdCheckUnlocked() = stage.Id;
    Data::SetIsUnlocked(built);
}

const CastleLevel* Universe::CastleCurrent(const CastleConfig& castle)
{
    // No early exit at a gap: with stages 0 and 2 built and 1 not, this gives stage 2, while
    // BuildOrUpgrade would build stage 1 next.
    const CastleLevel* current = nullptr;
    for (const CastleLevel& stage : castle.Levels) {
        if (IsUnlocked(stage)) {
            current = &stage;
        }
    }
    return current;
}

bool Universe::IsComplete(const CastleConfig& castle)
{
    // A castle without stages counts as complete, since all_of is true on an empty list.
    return std::all_of(castle.Levels.begin(), castle.Levels.end(),
                       [](const CastleLevel& stage) { return IsUnlocked(stage); });
}

void Universe::BuildOrUpgrade(const CastleConfig& castle)
{
    const auto next = std::find_if(castle.Levels.begin(), castle.Levels.end(),
                                   [](const CastleLevel& stage) { return !IsUnlocked(stage); });
    if (next != castle.Levels.end()) {
        SetUnlocked(*next, true);
    }
}

int Universe::BuiltCount(const CastleConfig& castle)
{
    return static_cast<int>(std::count_if(castle.Levels.begin(), castle.Levels.end(),
                                          [](const CastleLevel& stage) { return IsUnlocked(stage); }));
}

bool Universe::IsUnlocked(const WorldConfig& world)
{
    return Data::IndexLevelCurrent() >= world.LevelUnlock;
}

bool Universe::IsComplete(const WorldConfig& world)
{
    return std::all_of(world.Castles.begin(), world.Castles.end(),
                       [](const CastleConfig& castle) { return IsComplete(castle); });
}

const WorldConfig* Universe::WorldCurrent(const UniverseConfig& universe)
{
    const WorldType current = Data::WorldCurrent();
    const auto it = std::find_if(universe.Worlds.begin(), universe.Worlds.end(),
                                 [current](const WorldConfig& world) { return world.WorldType == current; });
    return it == universe.Worlds.end() ? nullptr : &*it;
}

const WorldConfig* Universe::WorldDefault(const UniverseConfig& universe)
{
    // The default is known by its unlock level of 0, not by its place in the list; the first match
    // wins.
    const auto it = std::find_if(universe.Worlds.begin(), universe.Worlds.end(),
                                 [](const WorldConfig& world) { return world.LevelUnlock == 0; });
    return it == universe.Worlds.end() ? nullptr : &*it;
}

std::vector<const WorldConfig*> Universe::WorldsNotCurrent(const UniverseConfig& universe)
{
    const WorldType current = Data::WorldCurrent();
    return Worlds(universe, [current](const WorldConfig& world) { return world.WorldType != current; });
}

bool Universe::HasNotiUniverse(const UniverseConfig& universe)
{
    return HasAffordableStage(Worlds(universe, [](const WorldConfig& world) { return IsUnlocked(world); }));
}

bool Universe::HasNotiWorld(const UniverseConfig& universe)
{
    std::vector<const WorldConfig*> others = WorldsNotCurrent(universe);
    // The current world is already out, so a stage affordable there cannot raise this badge;
    // locked worlds go next.
    std::erase_if(others, [](const WorldConfig* world) { return !IsUnlocked(*world); });
    return HasAffordableStage(others);
}

bool Universe::HasNotiBuild(const UniverseConfig& universe)
{
    const WorldConfig* current = WorldCurrent(universe);
    // The null test must come first, because the scan dereferences each world it is given.
    return current != nullptr && HasAffordableStage({current});
}

} // namespace brimvale::game
