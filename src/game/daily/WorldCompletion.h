#pragma once

#include <optional>

#include "game/shell/config/AchievementType.h"
#include "game/shell/config/DailyQuestType.h"
#include "game/shell/config/UniverseConfig.h"

namespace brimvale::game::daily {

// The counters a completed world raises (whether it is complete is the castles' rule,
// Universe::IsComplete).
DailyQuestType CompleteQuestOf(WorldType world);
AchievementType CompleteAchievementOf(WorldType world);

} // namespace brimvale::game::daily
