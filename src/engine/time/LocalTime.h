#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace brimvale::engine {

// A local date and time as the player's device shows it, with no time zone attached: the daily
// features count days and midnights in the player's own local time.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

LocalTime MakeLocalTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0);

// "YYYY-MM-DDTHH:MM:SS", the form the command line and the driver use.
std::optional<LocalTime> ParseIsoLocalTime(std::string_view text);
std::string FormatIsoLocalTime(LocalTime time);

// Calendar parts of a local time.
struct LocalDateParts {
    int year;
    unsigned month;
    unsigned day;
    int hour;
    int minute;
    int second;
};
LocalDateParts Split(LocalTime time);

} // namespace brimvale::engine
