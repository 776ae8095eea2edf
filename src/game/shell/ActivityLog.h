#pragma once

#include <cstddef>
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
// analytics events and attribution tokens sent. The automation driver reads and empties it; a
// run without the driver turns Recording off, so a long play keeps nothing. A reader that looks
// seldom loses the oldest entries of a list once it holds Capacity of them.
struct ActivityLog {
    static constexpr std::size_t Capacity = 4096;

    bool Recording = true;
    std::vector<std::string> Events;
    std::vector<std::string> Sounds;
    std::vector<AnalyticsEvent> Analytics;
    std::vector<std::string> Attribution;
    // Every attribution report in order: a token event is named by its token and has no
    // parameters; an ad revenue report is named "ad_revenue".
    std::vector<AnalyticsEvent> AttributionEvents;

    template <class T, class Value>
    void Note(std::vector<T>& list, Value&& value)
    {
        if (!Recording) {
            return;
        }
        if (list.size() >= Capacity) {
            // Half at once, so a full list costs one move per entry noted, not one per entry kept.
            list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(Capacity / 2));
        }
        list.emplace_back(std::forward<Value>(value));
    }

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
