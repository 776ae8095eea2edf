#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Ledger.h"
#include "storage/Storage.h"

namespace brimvale::serverstorm {

struct ScoreCheck {
    std::string CheckerId;    // the account the checker's custom id reached: the same at every check
    std::int64_t Checked = 0; // player and table pairs compared
    std::int64_t Lost = 0;    // stored below the acknowledged value, or not on the table
};

// Reads every table the storm posted to through the server on `port`, page by page, as a player
// of its own, and compares each player's place with `acknowledged` (taken before the reading): a
// table's value replaces the last, and the storm's values rise, so the stored value is at least
// the acknowledged one. Each shortfall is a fault.
ScoreCheck CheckScores(int port, const std::string& title, const std::string& run,
                       const std::map<std::string, std::map<std::string, std::int32_t>>& acknowledged, Faults& found);

struct EventCheck {
    std::int64_t Acknowledged = 0;
    std::int64_t Lost = 0;        // acknowledged and not stored
    std::int64_t StoredTwice = 0; // a batch sent again after a lost answer must be stored once
};

// Reads each device's analytics events from the storage itself (the server stopped) and compares
// them with every acknowledged event.
EventCheck CheckEvents(server::Storage& storage, const std::map<std::string, std::vector<std::int64_t>>& acknowledged,
                       Faults& found);

} // namespace brimvale::serverstorm
