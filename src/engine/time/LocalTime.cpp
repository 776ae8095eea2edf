/*
 * Converts between calendar fields, ISO text and a millisecond count of local time, without
 * consulting a time zone. Parsing checks the layout, then the date and clock ranges, before it
 * builds the value; formatting goes back through Split. Milliseconds are dropped on the way out,
 * so a time that carries them comes back from text rounded down to the second.
 */
#include "engine/time/LocalTime.h"

#include <cstdio>

namespace brimvale::engine {

using namespace std::chrono;

// Checks no ranges itself. The clock parts are added as durations, so hour 24 on 31 January gives
// midnight on 1 February.
LocalTime MakeLocalTime(int year, unsigned month, unsigned day, int hour, int minute, int second)
{
    const local_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return LocalTime{date} + hours{hour} + minutes{minute} + seconds{second};
}

std::optional<LocalTime> ParseIsoLocalTime(std::string_view text)
{
    // Exactly the form FormatIsoLocalTime writes: scanf's %d would also take " 7", "+7" or "7"
    // where two digits belong, so the text is checked character by character.
    constexpr std::string_view Form = "dddd-dd-ddTdd:dd:dd";
    // Must come before the loop, which indexes text by the positions of Form.
    if (text.size() != Form.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < Form.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (Form[i] == 'd' ? !digit : text[i] != Form[i]) {
            return std::nullopt;
        }
    }
    const auto number = [text](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int y = number(0, 4), mo = number(5, 2), d = number(8, 2), h = number(11, 2), mi = number(14, 2),
              s = number(17, 2);
    // Can hold a day that does not exist; ok() below then refuses 2023-02-29 but accepts
    // 2024-02-29.
    const year_month_day date{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}};
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
        return std::nullopt;
    }
    return MakeLocalTime(y, static_cast<unsigned>(mo), static_cast<unsigned>(d), h, mi, s);
}

LocalDateParts Split(LocalTime time)
{
    // Rounds down, not toward zero, so the time of day is not negative before 1970: one second
    // before the epoch is 1969-12-31 at 23:59:59.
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
    // Years outside 0 to 9999 give text that ParseIsoLocalTime refuses.
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return buffer;
}

} // namespace brimvale::engine
