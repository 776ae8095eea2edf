/*
 * Turns a fixed table of device days into analytics batches, stamps each event with a time and
 * hands each batch to the caller's function, which does the posting. The funnel totals that these
 * batches should produce are written out by hand beside it, not computed. A change to a level
 * event or a skip in the table therefore needs a matching change in the totals, and the tests that
 * count days, ads or payments rest on the same table.
 */
#include "server/DashboardSeed.h"

#include <map>

namespace brimvale::server::tests {

namespace {

using nlohmann::json;

constexpr std::int64_t DayMs = 86'400'000;

// The index counts from 0 and the level in the text from 1: index 0 gives
// "Level_index-0_name-level001(Clone)".
json Level(const std::string& name, int index) {
    return {{"name", name},
            {"parameters",
             json::array({json::array({"LEVEL_INDEX_NAME",
                                       "Level_index-" + std::to_string(index) + "_name-level00" +
                                           std::to_string(index + 1) + "(Clone)"})})}};
}

json Plain(const std::string& name) {
    return {{"name", name}, {"parameters", json::array()}};
}

// Amounts are in millionths of the currency, so 12000 is 0.012 USD.
json Paid(std::int64_t micros) {
    return {{"name", "paid_ad_impression"},
            {"parameters", json::array({json::array({"valuemicros", micros}), json::array({"currency", "USD"}),
                                        json::array({"precision", 1}), json::array({"adunitid", "unit-1"}),
                                        json::array({"network", "admob"})})}};
}

} // namespace

void SeedDashboardEvents(std::int64_t installDay, const BatchPoster& post) {
    // Device, day after the install day, events in the order they happened.
    const std::vector<std::tuple<std::string, int, std::vector<json>>> plays = {
        {"device-A", 0,
         {Level("LEVEL_STARTED", 0), Level("LEVEL_COMPLETED", 0), Level("LEVEL_STARTED", 1), Level("LEVEL_FAILED", 1),
          Level("LEVEL_STARTED", 1), Plain("SKIP_LEVEL"), Level("LEVEL_STARTED", 2)}},
        {"device-A", 1, {Plain("AD_INTERSTITIAL_REQUEST"), Plain("AD_INTERSTITIAL_IMPRESSION"), Paid(12000)}},
        {"device-A", 7, {Level("LEVEL_STARTED", 2), Level("LEVEL_COMPLETED", 2), Plain("BUILD_CASTLE")}},
        {"device-B", 0,
         {Level("LEVEL_STARTED", 0), Level("LEVEL_FAILED", 0), Level("LEVEL_STARTED", 0), Level("LEVEL_COMPLETED", 0),
          Plain("AD_REWARD_IMPRESSION"), Paid(30000), Plain("UNLOCK_SKIN_COINS"), Level("LEVEL_STARTED", 1)}},
        {"device-C", 1, {Level("LEVEL_STARTED", 0)}},
        {"device-C", 2, {Plain("CLICK_RANK_BUTTON")}},
    };
    int batch = 0;
    for (const auto& [device, day, events] : plays) {
        json stamped = json::array();
        // Each batch starts one hour into its UTC day and its events are a second apart, so none
        // slips into a neighbouring day.
        std::int64_t at = (installDay + day) * DayMs + 3'600'000;
        for (json event : events) {
            event["at"] = at;
            at += 1000;
            stamped.push_back(std::move(event));
        }
        // The ids run from 0 again on every call, so a second seeding of the same server would
        // look like repeats.
        post({{"batchId", "dashboard-seed-batch-" + std::to_string(batch++)}, {"deviceId", device}, {"events", stamped}});
    }
}

const std::vector<SeededLevel>& SeededFunnel() {
    // Level 1 has 4 starts: one by A, two by B, one by C. Each device stops at the last level it
    // started: C at 1, B at 2, A at 3.
    static const std::vector<SeededLevel> levels = {
        // level, started, completed, failed, skipped, players, stopped
        {1, 4, 2, 1, 0, 3, 1},
        {2, 3, 0, 1, 1, 2, 1},
        {3, 2, 1, 0, 0, 1, 1},
    };
    return levels;
}

} // namespace brimvale::server::tests
