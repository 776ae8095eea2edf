/*
 * Works out the held spins from one stored start time and the clock passed in. Prepare makes that
 * start usable before the wheel reads it, Held and UntilNext derive from it, and Take charges a
 * spin by moving it.
 */
#include "game/daily/luckyspin/LuckySpinSpins.h"

#include <algorithm>

#include <spdlog/fmt/fmt.h>

#include "game/shell/data/Data.h"
#include "game/shell/data/FirstStartDate.h"

namespace brimvale::game {

std::optional<engine::LocalTime> LuckySpinSpins::Start()
{
    const std::string stored = Data::GetString(TimeStartKey, "");
    if (stored.empty()) {
        return std::nullopt;
    }
    return ParseFirstStartDate(stored);
}

void LuckySpinSpins::SetStart(engine::LocalTime start) { Data::SetString(TimeStartKey, FormatFirstStartDate(start)); }

void LuckySpinSpins::Prepare(engine::LocalTime now)
{
    const std::optional<engine::LocalTime> start = Start();
    if (!start) {
        // Also a start that does not read: the player gets the first opening's two spins.
        SetStart(now - Max * Period);
    } else if (*start > now) {
        SetStart(now);
    }
}

std::int32_t LuckySpinSpins::Held(engine::LocalTime now)
{
    const std::optional<engine::LocalTime> start = Start();
    if (!start || *start > now) {
        return 0;
    }
    // A start 25 minutes ago gives 2 whole periods; one 35 minutes ago gives 3, cut to Max.
    const auto periods = (now - *start) / Period;
    return static_cast<std::int32_t>(std::min<decltype(periods)>(periods, Max));
}

std::chrono::milliseconds LuckySpinSpins::UntilNext(engine::LocalTime now)
{
    const engine::LocalTime start = Start().value_or(now);
    return std::chrono::duration_cast<std::chrono::milliseconds>(start + Period - now);
}

void LuckySpinSpins::Take(engine::LocalTime now, std::int32_t heldBefore)
{
    // From one spin, time already waited is dropped: a start 17 minutes ago becomes now, not 7
    // minutes ago.
    SetStart(heldBefore >= Max ? now - Period : now);
}

std::string LuckySpinSpins::CountdownText(std::chrono::milliseconds left)
{
    // Adding 999 rounds up: 1 ms left shows 00:01, while 0 or an overdue spin shows 00:00.
    const auto seconds = std::max<std::int64_t>(0, (left.count() + 999) / 1000);
    return fmt::format("{:02}:{:02}", (seconds / 60) % 60, seconds % 60);
}

} // namespace brimvale::game
