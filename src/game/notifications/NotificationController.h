#pragma once

#include "engine/core/Handle.h"
#include "game/notifications/NotificationConsole.h"
#include "game/shell/Singleton.h"

namespace brimvale::game {

// The game's two reminders, asked for by the home screen at each arrival: the day's quests
// before the local day ends, and the next skin day of the daily rewards.
class NotificationController final : public Singleton<NotificationController> {
public:
    static constexpr const char* DailyQuestRepeat = "daily_quest_repeat";
    static constexpr const char* DailyRewardRepeat = "daily_reward_repeat";

    explicit NotificationController(engine::Handle<game::NotificationConsole> console) : Console(std::move(console)) {}

    engine::Handle<game::NotificationConsole> Console;

    void CheckDailyQuestRepeat();
    void CheckDailyRewardRepeat();

    // Whole minutes from now to 23:59:59 of the local day, the fraction dropped.
    static int MinutesBeforeNewDay();
};

} // namespace brimvale::game
