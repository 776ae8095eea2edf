#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace brimvale::server::tests {

// Three devices' reports for the dashboard's queries, posted as the game's poster would: one
// batch per device per day. Device A plays levels 1 to 3 over a week (a failure, a skip, an
// interstitial, a castle stage), B plays levels 1 and 2 on its install day (a rewarded video, a
// skin for coins), C installs a day later and plays level 1. The install day of A and B is
// `installDay` (days since the epoch).
using BatchPoster = std::function<void(const nlohmann::json& batch)>;
void SeedDashboardEvents(std::int64_t installDay, const BatchPoster& post);

// The funnel the seed makes, per level from 1.
struct SeededLevel {
    int Level;
    std::int64_t Started, Completed, Failed, Skipped, Players, Stopped;
};
const std::vector<SeededLevel>& SeededFunnel();

} // namespace brimvale::server::tests
