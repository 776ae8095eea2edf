/*
 * Turns the text rows that Storage::Count returns for a time range into the JSON of the
 * dashboard's four views. Cells arrive as text, so counts and day numbers go through Number, and
 * DayText writes the days. The funnel and ads views each join several tallies in an ordered map,
 * keyed by level index or by day, which also puts their rows in ascending order. The ads and
 * economy views both start from NamesByDay and pick out the event names they need.
 */
#include "api/DashboardViews.h"

#include <chrono>
#include <cstdio>
#include <map>

namespace brimvale::server {

namespace {

using nlohmann::json;

// An empty cell counts as 0. The cast drops any fraction, so "12.000" gives 12, and text that
// doesn't begin with a number makes std::stod throw.
std::int64_t Number(const std::string& cell) {
    if (cell.empty()) {
        return 0;
    }
    // PostgreSQL writes a SUM of whole numbers as a numeric, which may carry a fraction part.
    return static_cast<std::int64_t>(std::stod(cell));
}

// One level's totals, filled by FunnelView from three tallies. The zeros matter because a level
// may turn up in only one of them.
struct LevelRow {
    std::int64_t Started = 0;
    std::int64_t Completed = 0;
    std::int64_t Failed = 0;
    std::int64_t Skipped = 0;
    std::int64_t Players = 0;
    std::int64_t Stopped = 0;
};

} // namespace

std::optional<int> LevelIndexOf(const std::string& parameters) {
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // array, so it ends in nullopt instead of a throw.
    const json list = json::parse(parameters, nullptr, false);
    if (!list.is_array()) {
        return std::nullopt;
    }
    constexpr std::string_view Prefix = "Level_index-";
    for (const json& pair : list) {
        // The array and size tests come first so that both elements exist when they are read.
        // Other pairs are passed over, but the first LEVEL_INDEX_NAME with a text value decides
        // the answer, even if that is nullopt.
        if (!pair.is_array() || pair.size() != 2 || pair[0] != "LEVEL_INDEX_NAME" || !pair[1].is_string()) {
            continue;
        }
        const std::string text = pair[1].get<std::string>();
        if (text.rfind(Prefix, 0) != 0) {
            return std::nullopt;
        }
        int index = 0;
        std::size_t at = Prefix.size();
        // Reads digits up to the first other character: "Level_index-12_name-x" goes 0, 1, 12 and
        // stops at "_". Taking six digits at most keeps the index at 999999 or below, so it can't
        // overflow an int.
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && at < Prefix.size() + 6; ++at) {
            index = index * 10 + (text[at] - '0');
        }
        // Without a single digit after the prefix the index would stay 0, which would pass for a
        // real level 0.
        if (at == Prefix.size()) {
            return std::nullopt;
        }
        return index;
    }
    return std::nullopt;
}

std::string DayText(std::int64_t day) {
    // Day 0 is 1970-01-01, so day 31 gives "1970-02-01".
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

json FunnelView(Storage& storage, std::int64_t from, std::int64_t to) {
    std::map<int, LevelRow> levels;
    for (const auto& row : storage.Count(Tally::LevelEvents, from, to)) {
        const auto index = LevelIndexOf(row[1]);
        if (!index) {
            continue;
        }
        // Creates the level on first sight. Counts are added, not assigned, because rows with
        // different parameters can carry the same index.
        LevelRow& level = levels[*index];
        const std::int64_t events = Number(row[2]);
        if (row[0] == "LEVEL_STARTED") {
            level.Started += events;
            // Only the started rows feed the player count; the player cells of the other rows are
            // not used.
            level.Players += Number(row[3]);
        } else if (row[0] == "LEVEL_COMPLETED") {
            level.Completed += events;
        } else {
            // Every name but the two above lands here, so a further event name in this tally would
            // need a branch of its own.
            level.Failed += events;
        }
    }
    for (const auto& row : storage.Count(Tally::LevelSkips, from, to)) {
        if (const auto index = LevelIndexOf(row[0])) {
            // A level seen only in this tally still gets its row, with zeros for the rest.
            levels[*index].Skipped += Number(row[1]);
        }
    }
    std::int64_t players = 0;
    for (const auto& row : storage.Count(Tally::LevelStops, from, to)) {
        if (const auto index = LevelIndexOf(row[0])) {
            levels[*index].Stopped += Number(row[1]);
            // The total is the sum of the Stopped counts, so a row without a readable level index
            // is in neither.
            players += Number(row[1]);
        }
    }
    json rows = json::array();
    for (const auto& [index, level] : levels) {
        rows.push_back({{"index", index},
                        {"started", level.Started},
                        {"completed", level.Completed},
                        {"failed", level.Failed},
                        {"skipped", level.Skipped},
                        {"players", level.Players},
                        {"stopped", level.Stopped}});
    }
    return {{"levels", rows}, {"players", players}};
}

json RetentionView(Storage& storage, std::int64_t from, std::int64_t to) {
    json days = json::array();
    for (const auto& row : storage.Count(Tally::Retention, from, to)) {
        days.push_back({{"day", DayText(Number(row[0]))},
                        {"installs", Number(row[1])},
                        {"day1", Number(row[2])},
                        {"day7", Number(row[3])}});
    }
    return {{"days", days}};
}

namespace {

// Every analytics event counted by day, for the views that pick some names.
std::map<std::int64_t, std::map<std::string, std::int64_t>> NamesByDay(Storage& storage, std::int64_t from,
                                                                       std::int64_t to) {
    std::map<std::int64_t, std::map<std::string, std::int64_t>> days;
    for (const auto& row : storage.Count(Tally::NamesByDay, from, to)) {
        // Adding means that repeated rows for one day and name sum up instead of replacing each
        // other.
        days[Number(row[0])][row[1]] += Number(row[2]);
    }
    return days;
}

// Uses find because operator[] can't be called on a const map; a name not reported that day reads
// as 0.
std::int64_t Of(const std::map<std::string, std::int64_t>& names, const std::string& name) {
    const auto it = names.find(name);
    return it == names.end() ? 0 : it->second;
}

} // namespace

json AdsView(Storage& storage, std::int64_t from, std::int64_t to) {
    std::map<std::int64_t, json> days;
    for (const auto& [day, names] : NamesByDay(storage, from, to)) {
        const std::int64_t interstitials = Of(names, "AD_INTERSTITIAL_IMPRESSION");
        const std::int64_t rewarded = Of(names, "AD_REWARD_IMPRESSION");
        const std::int64_t paid = Of(names, "paid_ad_impression");
        // A day with none of the five ad events gets no row here, though revenue below may still
        // create one.
        if (interstitials + rewarded + paid + Of(names, "AD_INTERSTITIAL_REQUEST") + Of(names, "AD_REWARD_REQUEST") ==
            0) {
            continue;
        }
        days[day] = {{"day", DayText(day)},
                     {"interstitialRequests", Of(names, "AD_INTERSTITIAL_REQUEST")},
                     {"interstitials", interstitials},
                     {"rewardedRequests", Of(names, "AD_REWARD_REQUEST")},
                     {"rewarded", rewarded},
                     {"paidImpressions", paid},
                     {"revenueMicros", json::object()}};
    }
    for (const auto& row : storage.Count(Tally::RevenueByDay, from, to)) {
        json& day = days[Number(row[0])];
        // operator[] leaves a null value for a day the first loop skipped. It is filled with zeros
        // so that each row has the same fields.
        if (day.is_null()) {
            day = {{"day", DayText(Number(row[0]))}, {"interstitialRequests", 0}, {"interstitials", 0},
                   {"rewardedRequests", 0}, {"rewarded", 0}, {"paidImpressions", 0}, {"revenueMicros", json::object()}};
        }
        // Amounts are kept apart by the row's second cell, with "?" standing in for an empty one.
        // This assigns rather than adds, so it relies on one row per day and key.
        day["revenueMicros"][row[1].empty() ? "?" : row[1]] = Number(row[2]);
    }
    json rows = json::array();
    for (auto& [day, row] : days) {
        // Moving the rows out is fine because the map isn't read again.
        rows.push_back(std::move(row));
    }
    return {{"days", rows}};
}

json EconomyView(Storage& storage, std::int64_t from, std::int64_t to) {
    // The game reports what coins bought, not how many: a payment is one event of its source.
    static const std::vector<std::pair<std::string, std::string>> Sources = {
        {"castleStages", "BUILD_CASTLE"},
        {"skins", "UNLOCK_SKIN_COINS"},
    };
    json rows = json::array();
    std::map<std::string, std::int64_t> totals;
    for (const auto& [day, names] : NamesByDay(storage, from, to)) {
        json row = {{"day", DayText(day)}};
        std::int64_t any = 0;
        for (const auto& [source, name] : Sources) {
            const std::int64_t count = Of(names, name);
            row[source] = count;
            // Totals run over the whole range, while count and any start afresh each day.
            totals[source] += count;
            any += count;
        }
        // Skins got by video or by sharing are not in Sources, so they show per day but stay out
        // of the coin payment totals.
        row["skinsByVideo"] = Of(names, "UNLOCK_SKIN_VIDEO");
        row["skinsByShare"] = Of(names, "UNLOCK_SKIN_FACEBOOK");
        // A day with only video or shared skins is still listed; a day with nothing at all is
        // dropped.
        if (any + row["skinsByVideo"].get<std::int64_t>() + row["skinsByShare"].get<std::int64_t>() > 0) {
            rows.push_back(std::move(row));
        }
    }
    json paid = json::array();
    for (const auto& [source, name] : Sources) {
        // operator[] gives 0 for a source never counted, so both sources are listed even when the
        // range holds no events.
        paid.push_back({{"source", source}, {"event", name}, {"payments", totals[source]}});
    }
    return {{"days", rows}, {"coinPayments", paid}};
}

} // namespace brimvale::server
