#include "game/shell/Util.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "game/shell/Services.h"

namespace brimvale::game {

using namespace std::chrono;

void Util::Clear(engine::Object& parent)
{
    for (std::size_t i = parent.ChildCount(); i-- > 0;) {
        if (i < parent.ChildCount()) {
            parent.GetEngine().DestroyNow(parent.Child(i));
        }
    }
}

Util::Span Util::TimeBeforeNewDay()
{
    const engine::LocalTime now = Services().Engine().Wall().Now();
    const auto endOfDay = floor<days>(now) + hours{23} + minutes{59} + seconds{59};
    return duration_cast<Span>(endOfDay - now);
}

namespace {

// Hours, minutes and seconds of a span, each truncated toward zero as a clock reads them.
std::string ClockText(Util::Span span)
{
    const long long totalSeconds = duration_cast<seconds>(span).count(); // truncates toward zero
    const long long h = (totalSeconds / 3600) % 24;
    const long long m = (totalSeconds / 60) % 60;
    const long long s = totalSeconds % 60;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", std::llabs(h), std::llabs(m), std::llabs(s));
    return buffer;
}

} // namespace

std::string Util::SecondsToTimeFormatBeforeNewDay()
{
    return ClockText(TimeBeforeNewDay());
}

std::string Util::FormatTime(Span span)
{
    // A countdown that has run out reads 00:00:00 rather than a negative time.
    if (span.count() < 0) {
        span = Span::zero();
    }
    const long long wholeDays = duration_cast<days>(span).count();
    if (wholeDays >= 1) {
        const long long h = duration_cast<hours>(span).count() % 24;
        return std::to_string(wholeDays) + "d " + std::to_string(h) + "h";
    }
    return ClockText(span);
}

bool Util::NotInternet()
{
    return !Services().Device().IsReachable();
}

} // namespace brimvale::game
