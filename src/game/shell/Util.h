#pragma once

#include <chrono>
#include <string>

namespace brimvale::engine {
class Object;
}

namespace brimvale::game {

// General helpers several screens share.
struct Util {
    Util() = delete;

    using Span = std::chrono::milliseconds;

    // Destroys at once every child of `parent`, from the last to the first.
    static void Clear(engine::Object& parent);
    // From now to 23:59:59 of the current local date: one second short of midnight, and
    // negative during the day's last second.
    static Span TimeBeforeNewDay();
    // TimeBeforeNewDay as "05:07:09".
    static std::string SecondsToTimeFormatBeforeNewDay();
    // "2d 5h" when the span holds whole days, else "23:05:09".
    static std::string FormatTime(Span span);
    // True when the device reports no network reachability at all.
    static bool NotInternet();
};

} // namespace brimvale::game
