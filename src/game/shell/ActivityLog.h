#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace brimvale::game {

// One analytics event: a name and its ordered parameters (text or a 64-bit integer).
struct AnalyticsEvent {
    using Value = std::variant<std::string, std::int64_t>;
    std::string Name;
    std::vector<std::pair<std::string, Value>> Parameters;
};

// What happened since someone last looked: the names of events raised, of sounds requested, the
// analytics events and attribution tokens sent. The automation driver reads and empties it.
struct ActivityLog {
    std::vector<std::string> Events;
    std::vector<std::string> Sounds;
    std::vector<AnalyticsEvent> Analytics;
    std::vector<std::string> Attribution;
    // Every attribution report in order: a token event is named by its token and has no
    // parameters; an ad revenue report is named "ad_revenue".
    std::vector<AnalyticsEvent> AttributionEvents;

    void Clear()
    {
        Events.clear();
        Sounds.clear();
        Analytics.clear();
        Attribution.clear();
        AttributionEvents.clear();
    }
};

} // namespace brimvale::game
