#include "engine/time/LocalTime.h"

#include <cstdio>

namespace brimvale::engine {

using namespace std::chrono;

LocalTime MakeLocalTime(int year, unsigned month, unsigned day, int hour, int minute, int second)
{
    const local_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return LocalTime{date} + hours{hour} + minutes{minute} + seconds{second};
}

std::optional<LocalTime> ParseIsoLocalTime(std::string_view text)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    const std::string copy(text);
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) {
        return std::nullopt;
    }
    const year_month_day date{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}};
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
        return std::nullopt;
    }
    return MakeLocalTime(y, static_cast<unsigned>(mo), static_cast<unsigned>(d), h, mi, s);
}

LocalDateParts Split(LocalTime time)
{
    const auto days = floor<std::chrono::days>(time);
    const year_month_day date{days};
    const hh_mm_ss<milliseconds> clock{time - days};
    return {static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
            static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count())};
}

std::string FormatIsoLocalTime(LocalTime time)
{
    const LocalDateParts p = Split(time);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return buffer;
}

} // namespace brimvale::engine
