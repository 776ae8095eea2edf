#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "game/shell/config/AchievementType.h"
#include "game/shell/config/DailyQuestType.h"
#include "game/shell/noti/NotiType.h"

namespace brimvale::engine {
class Object;
}

namespace brimvale::game {

// Places where the shell calls into subsystems that build on it. The shell cannot include them
// (it is the bottom of the game), so each subsystem fills its hook when it is set up; a hook
// that nobody filled does nothing.
struct ShellHooks {
    // Storing a new level index first moves the achievement and daily quest counters on.
    std::function<void(AchievementType, std::int32_t)> IncreaseAchievementByType;
    std::function<void()> CommitAchievementCounters;
    std::function<void()> CommitDailyQuestCounters;

    // The level loop's counters that daily quests keep, and the attempt's temporary counters
    // dropped on a replay.
    std::function<void(DailyQuestType, std::int32_t)> IncreaseDailyQuestByType;
    std::function<void()> DiscardAchievementCounters;
    std::function<void()> DiscardDailyQuestCounters;
    // Each level load sets the seasonal currency shown during the level back to the stored total.
    std::function<void()> ResetEventLevelCount;
    // The win screen's continue keeps the seasonal currency collected in the level.
    std::function<void()> CommitEventLevelCount;
    // Gives a freshly built enemy that the level marks so the seasonal token it carries.
    std::function<void(engine::Object& enemy)> AddEventToken;

    // The home screen's start-up checks that belong to later subsystems, in the order it runs
    // them: castles completed, the two reminders, whether an update is out, the seasonal top-100.
    std::function<void()> CheckCompleteCastleAchievements;
    std::function<void()> CheckCompleteCastleDailyQuests;
    std::function<void()> CheckDailyQuestRepeat;
    std::function<void()> CheckDailyRewardRepeat;
    std::function<bool()> HasNewUpdate;
    std::function<void()> CheckEventTop100;
    // Opens the login screen with a step to run once the player has logged in.
    std::function<void(std::function<void()>)> ShowLoginThen;
    // Stores a number as the seasonal currency total (the test popup's third field).
    std::function<void(std::int32_t)> SetEventCurrencyTotal;
    // Adds a lucky-spin prize to the stored seasonal total, at the draw; the shown count is left
    // to the prize's flight, which ends on ShowEventCurrencyTotal.
    std::function<void(std::int32_t)> AddEventCurrency;
    std::function<void()> ShowEventCurrencyTotal;
    // The seasonal count the player sees, and one more on it (an icon of a prize landing).
    std::function<std::int32_t()> EventCountShown;
    std::function<void()> RaiseEventCountShown;

    // Whether coins (or another prize) are flying to their counter: the back key waits for them.
    std::function<bool()> CoinsFlying;

    // Each menu badge's condition, by NotiType, filled by the feature the badge stands for.
    std::array<std::function<bool()>, NotiTypeCount> HasNoti;

    // The configuration registry's reset on its first frame, in this order.
    std::function<void()> ResetHeroSkins;
    std::function<void()> ResetPrincessSkins;
    std::function<void()> ResetLibrary;
    std::function<void()> ResetDailyQuests;
};

} // namespace brimvale::game
