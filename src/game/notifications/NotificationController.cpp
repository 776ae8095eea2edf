#include "game/notifications/NotificationController.h"

#include <algorithm>
#include <chrono>

#include "game/shell/ConfigController.h"
#include "game/shell/Util.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

int NotificationController::MinutesBeforeNewDay()
{
    // In the day's last second this is 0: the reminder is then due at once.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(Util::TimeBeforeNewDay()).count());
}

void NotificationController::CheckDailyQuestRepeat()
{
    if (game::NotificationConsole* console = Console.Get()) {
        console->UpdateDeliveryTimeBy(DailyQuestRepeat, MinutesBeforeNewDay());
    }
}

void NotificationController::CheckDailyRewardRepeat()
{
    // A clock set back before the first start counts as the first day.
    const std::int32_t today = std::max<std::int32_t>(0, Data::TotalDays());
    const int rest = MinutesBeforeNewDay();
    const std::vector<std::int32_t>& skinDays = ConfigController::DailyReward().DailyRewardsSkin;
    // From the last skin day back, so the one kept is the nearest still to come.
    std::optional<int> minutes;
    for (auto day = skinDays.rbegin(); day != skinDays.rend(); ++day) {
        if (*day >= today) {
            minutes = (*day - today) * 1440 + rest;
        }
    }
    game::NotificationConsole* console = Console.Get();
    if (minutes && console != nullptr) {
        console->UpdateDeliveryTimeBy(DailyRewardRepeat, *minutes);
    }
}

} // namespace brimvale::game
