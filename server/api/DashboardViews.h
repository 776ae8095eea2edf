#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "storage/Storage.h"

namespace brimvale::server {

// The operators' dashboard's views of the reported events, each as the JSON its /admin/api
// query answers (docs/backend.md, "The dashboard"). Events count when they happened from `from`
// to before `to` (ms since the epoch); days are UTC days written YYYY-MM-DD.

// Per level index: started, completed, failed, skipped, players who started it, and players
// whose last level started is this one (where they stopped).
nlohmann::json FunnelView(Storage& storage, std::int64_t from, std::int64_t to);
// Per install day: devices, and how many came back one and seven days later.
nlohmann::json RetentionView(Storage& storage, std::int64_t from, std::int64_t to);
// Per day: interstitials and rewarded videos shown, paid impressions and their revenue.
nlohmann::json AdsView(Storage& storage, std::int64_t from, std::int64_t to);
// Per day and in total: coin payments by what they bought (castle stages, skins).
nlohmann::json EconomyView(Storage& storage, std::int64_t from, std::int64_t to);

// The level index in a level event's parameters ("Level_index-3_name-..."), if it has one.
std::optional<int> LevelIndexOf(const std::string& parameters);
// "2026-12-25" for a day counted from the epoch.
std::string DayText(std::int64_t day);

} // namespace brimvale::server
