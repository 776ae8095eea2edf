#pragma once

#include <cstdint>
#include <functional>

#include "game/shell/config/AchievementType.h"

namespace brimvale::game {

// Places where the shell calls into subsystems that build on it. The shell cannot include them
// (it is the bottom of the game), so each subsystem fills its hook when it is set up; a hook
// that nobody filled does nothing.
struct ShellHooks {
    // Storing a new level index first moves the achievement and daily quest counters on.
    std::function<void(AchievementType, std::int32_t)> IncreaseAchievementByType;
    std::function<void()> CommitAchievementCounters;
    std::function<void()> CommitDailyQuestCounters;

    // The configuration registry's reset on its first frame, in this order.
    std::function<void()> ResetHeroSkins;
    std::function<void()> ResetPrincessSkins;
    std::function<void()> ResetLibrary;
    std::function<void()> ResetDailyQuests;
};

} // namespace brimvale::game
