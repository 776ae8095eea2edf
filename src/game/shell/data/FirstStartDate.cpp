/*
 * Writes the first-start date as fixed-width text and reads it back, refusing text with missing or
 * extra parts.
 */
#include "game/shell/data/FirstStartDate.h"

#include <cstdio>

namespace brimvale::game {

std::string FormatFirstStartDate(engine::LocalTime time)
{
    const engine::LocalDateParts p = engine::Split(time);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d %02d:%02d:%02d", p.month, p.day, p.year, p.hour, p.minute,
                  p.second);
    return buffer;
}

std::optional<engine::LocalTime> ParseFirstStartDate(const std::string& text)
{
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // Catches anything after the seconds: a complete date converts 6 items, one with a trailing
    // character 7, so only exactly 6 is accepted.
    char tail = 0;
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &month, &day, &year, &hour, &minute, &second, &tail) !=
        6) {
        return std::nullopt;
    }
    // Re-use the ISO reader's range checks on the same parts.
    char iso[40];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return engine::ParseIsoLocalTime(iso);
}

} // namespace brimvale::game
