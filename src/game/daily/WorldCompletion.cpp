/*
 * Translates a world into the quest type and the achievement type that its completion raises. Both
 * functions are plain lookups without state, and a new world needs a case in each.
 */
#include "game/daily/WorldCompletion.h"

namespace brimvale::game::daily {

DailyQuestType CompleteQuestOf(WorldType world)
{
    switch (world) {
    case WorldType::Earth: return DailyQuestType::CompleteEarth;
    case WorldType::Desert: return DailyQuestType::CompleteDesert;
    case WorldType::Inferno: return DailyQuestType::CompleteInferno;
    case WorldType::Jade: return DailyQuestType::CompleteJade;
    case WorldType::Olympus: return DailyQuestType::CompleteOlympus;
    case WorldType::Iceland: return DailyQuestType::CompleteIceland;
    }
    // Reached when no case matches. A world without its own case would therefore be counted as
    // Earth.
    return DailyQuestType::CompleteEarth;
}

// Achievements::CheckCompleteCastle passes the result to IncreaseByType, so a wrong pairing here
// would raise another world's count.
AchievementType CompleteAchievementOf(WorldType world)
{
    switch (world) {
    case WorldType::Earth: return AchievementType::CompleteEarth;
    case WorldType::Desert: return AchievementType::CompleteDesert;
    case WorldType::Inferno: return AchievementType::CompleteInferno;
    case WorldType::Jade: return AchievementType::CompleteJade;
    case WorldType::Olympus: return AchievementType::CompleteOlympus;
    case WorldType::Iceland: return AchievementType::CompleteIceland;
    }
    return AchievementType::CompleteEarth;
}

} // namespace brimvale::game::daily
