#pragma once

#include <nlohmann/json.hpp>

namespace brimvale::game {

// The driver's view of the day's quests and of the achievements; null before the managers exist.
nlohmann::json DailyQuestsState();
nlohmann::json AchievementsState();

} // namespace brimvale::game
