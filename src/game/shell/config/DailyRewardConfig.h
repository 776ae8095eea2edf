#pragma once

#include <cstdint>
#include <vector>

namespace brimvale::game {

// The day-by-day reward calendar: a first cycle authored day by day, then a week that loops.
struct DailyRewardConfig {
    std::vector<std::int32_t> DailyRewards;     // coins per 0-based day of the first cycle; whole weeks
    std::vector<std::int32_t> DailyRewardsLoop; // coins of the looping week, by day modulo 7
    std::vector<std::int32_t> DailyRewardsSkin; // days of the first cycle that give the n-th daily hero skin
};

} // namespace brimvale::game
