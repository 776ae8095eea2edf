#include "game/daily/rewards/DailyRewardsSetup.h"

#include "game/daily/rewards/DailyRewardDays.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

namespace {

// The week the calendar shows (from the stored position; opening it may move that on first),
// each day with its gift and whether it was claimed with its own button.
nlohmann::json DailyRewardState()
{
    const DailyRewardConfig& config = ConfigController::DailyReward();
    const std::int32_t current = Data::DailyRewardCurrent();
    const std::int32_t weekStart = DailyRewardDays::WeekStart(current);
    const bool loop = DailyRewardDays::IsLoopWeek(config, weekStart);
    nlohmann::json week = nlohmann::json::array();
    for (std::int32_t day = weekStart; day < weekStart + DailyRewardDays::Week; ++day) {
        const auto skin = DailyRewardDays::SkinOf(config, ConfigController::Hero(), day, loop);
        week.push_back({{"day", day},
                        {"coins", DailyRewardDays::Coins(config, day, loop)},
                        {"skin", skin ? nlohmann::json(skin->SkinName) : nlohmann::json()},
                        {"claimed", Data::GetBool(DailyRewardDays::ClaimKey(day))}});
    }
    return {{"totalDays", DailyRewardDays::Today()},
            {"current", current},
            {"hasNoti", DailyRewardDays::HasNoti()},
            {"loop", loop},
            {"week", week}};
}

} // namespace

void InstallDailyRewards(SubsystemInstall& install)
{
    install.AddState("dailyReward", [] { return DailyRewardState(); });
}

} // namespace brimvale::game
