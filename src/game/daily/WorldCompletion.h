#pragma once

#include <optional>

#include "game/shell/config/AchievementType.h"
#include "game/shell/config/DailyQuestType.h"
#include "game/shell/config/UniverseConfig.h"

namespace brimvale::game::daily {

// Whether every stage of every castle of the world is built (a world without castles is). A
// stage is built when the store holds more than 0 under its Id, the key the castles write.
bool IsWorldComplete(const WorldConfig& world);

// The counters a completed world raises.
DailyQuestType CompleteQuestOf(WorldType world);
AchievementType CompleteAchievementOf(WorldType world);

} // namespace brimvale::game::daily
