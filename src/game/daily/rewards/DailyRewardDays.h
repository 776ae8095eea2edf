#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/shell/config/DailyRewardConfig.h"
#include "game/shell/config/SkinConfig.h"

namespace brimvale::game {

// The calendar's rules for one day, shared by the popup, its tiles, the badge and the driver.
struct DailyRewardDays {
    DailyRewardDays() = delete;

    static constexpr std::int32_t Week = 7;

    // Whole days since the first start. A clock set back before the first start counts as the
    // first day, never a negative one; the calendar only moves forward, so it gives nothing more.
    static std::int32_t Today();
    // A gift is waiting: the calendar has not been claimed for today.
    static bool HasNoti();
    // The first day of the week `day` falls in.
    static std::int32_t WeekStart(std::int32_t day) { return day / Week * Week; }
    // Whether the week starting at `weekStart` is past the authored first cycle.
    static bool IsLoopWeek(const DailyRewardConfig& config, std::int32_t weekStart);
    static std::int32_t Coins(const DailyRewardConfig& config, std::int32_t day, bool isDayLoop);
    // The hero skin a day of the first cycle gives; none on a coin day, in the loop, or when the
    // authored lists do not match (more skin days than daily skins).
    static std::optional<SkinData> SkinOf(const DailyRewardConfig& config, const SkinConfig& hero, std::int32_t day,
                                          bool isDayLoop);
    static bool IsSkinDay(const DailyRewardConfig& config, std::int32_t day, bool isDayLoop);
    // "DAILY_REWARD" + day: set once the day's gift was claimed with its tile's own button.
    static std::string ClaimKey(std::int32_t day) { return "DAILY_REWARD" + std::to_string(day); }
};

} // namespace brimvale::game
