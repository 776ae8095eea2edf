/*
 * Answers the calendar's questions about a single day: whether a gift waits, how many coins it
 * holds and which hero skin goes with it. The functions hold no state and write nothing; they work
 * from the stored day counters and the config the caller passes in. A caller finds out with
 * IsLoopWeek whether a week lies past the first cycle, then hands that flag to Coins and SkinOf
 * for its days.
 */
#include "game/daily/rewards/DailyRewardDays.h"

#include <algorithm>

#include "game/progression/skins/SkinCollection.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

std::int32_t DailyRewardDays::Today()
{
    return std::max<std::int32_t>(0, Data::TotalDays());
}

bool DailyRewardDays::HasNoti()
{
    return Today() >= Data::DailyRewardCurrent();
}

bool DailyRewardDays::IsLoopWeek(const DailyRewardConfig& config, std::int32_t weekStart)
{
    return weekStart >= static_cast<std::int32_t>(config.DailyRewards.size());
}

std::int32_t DailyRewardDays::Coins(const DailyRewardConfig& config, std::int32_t day, bool isDayLoop)
{
    if (isDayLoop || day < 0 || day >= static_cast<std::int32_t>(config.DailyRewards.size())) {
        const auto& loop = config.DailyRewardsLoop;
        // Adding Week before the second modulo keeps the index from going negative: day -1 gives
        // 6. The last modulo wraps a loop list shorter than a week, so with 5 entries day 13 gives
        // 6, then entry 1.
        return loop.empty() ? 0 : loop[static_cast<std::size_t>(((day % Week) + Week) % Week) % loop.size()];
    }
    return config.DailyRewards[static_cast<std::size_t>(day)];
}

bool DailyRewardDays::IsSkinDay(const DailyRewardConfig& config, std::int32_t day, bool isDayLoop)
{
    const auto& skinDays = config.DailyRewardsSkin;
    return !isDayLoop && std::find(skinDays.begin(), skinDays.end(), day) != skinDays.end();
}

std::optional<SkinData> DailyRewardDays::SkinOf(const DailyRewardConfig& config, const SkinConfig& hero,
                                               std::int32_t day, bool isDayLoop)
{
    if (!IsSkinDay(config, day, isDayLoop)) {
        return std::nullopt;
    }
    const auto& skinDays = config.DailyRewardsSkin;
    // The place of the day among the skin days picks the skin: with skin days 2 and 6, day 6 takes
    // the second daily skin.
    const auto position = static_cast<std::size_t>(std::find(skinDays.begin(), skinDays.end(), day) - skinDays.begin());
    const std::vector<SkinData> skins = SkinCollection::SkinsDailyReward(hero);
    if (position >= skins.size()) {
        return std::nullopt;
    }
    return skins[position];
}

} // namespace brimvale::game
