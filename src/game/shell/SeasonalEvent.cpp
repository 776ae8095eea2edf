/*
 * Measures the time to this year's 2 December: noon on 1 December gives 43,200,000 ms, and from
 * the deadline on the result is zero or negative.
 */
#include "game/shell/SeasonalEvent.h"

#include "game/shell/Services.h"

namespace brimvale::game {

std::chrono::milliseconds SeasonalEvent::TimeLeft(engine::LocalTime now)
{
    const engine::LocalDateParts today = engine::Split(now);
    const engine::LocalTime end = engine::MakeLocalTime(today.year, 12, 2);
    return std::chrono::duration_cast<std::chrono::milliseconds>(end - now);
}

bool SeasonalEvent::IsRunning()
{
    return IsRunning(Services().Engine().Wall().Now());
}

} // namespace brimvale::game
