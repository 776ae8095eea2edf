/*
 * Keeps the values the game has acknowledged and judges, after a restart, which differences a kill
 * can explain. Acknowledge also learns: the keys that change across an action are remembered, by
 * shape, as keys that this kind of action writes. CheckAfterRestart uses that knowledge through
 * MayWrite to excuse the changes of an action in flight. Both calls end by taking the new snapshot
 * as acknowledged and clearing the action in flight.
 */
#include "Ledger.h"

namespace brimvale::killstorm {

using nlohmann::json;

const std::string StartUp = "start-up";
const std::string AnyAction = "*";

std::string Text(const json& value)
{
    return value.is_null() ? "(absent)" : value.dump();
}

// A key with its runs of digits made '#': one day's quest or one castle stage stands for all.
std::string Shape(const std::string& key)
{
    std::string shape;
    for (const char c : key) {
        if (c >= '0' && c <= '9') {
            // A run of digits adds one '#', so QUEST_7 and QUEST_100 both become QUEST_#.
            if (shape.empty() || shape.back() != '#') {
                shape += '#';
            }
        } else {
            shape += c;
        }
    }
    return shape;
}

// A new key counts as changed, as does a new value. A key that is gone from the new snapshot is
// not counted and is simply dropped.
std::size_t Ledger::Acknowledge(const std::string& kind, const Snapshot& after)
{
    std::size_t changed = 0;
    for (const auto& [key, value] : after) {
        const auto before = acknowledged_.find(key);
        if (before == acknowledged_.end() || before->second != value) {
            writes_[kind].insert(Shape(key));
            ++changed;
        }
    }
    acknowledged_ = after;
    inFlight_.reset();
    return changed;
}

bool Ledger::MayWrite(const std::string& kind, const std::string& key) const
{
    // Keys declared for any action are tried first. The test on kind stops the recursion after one
    // level.
    if (kind != AnyAction && MayWrite(AnyAction, key)) {
        return true;
    }
    const auto seen = writes_.find(kind);
    if (seen == writes_.end()) {
        return false;
    }
    // Shapes hold no digits, so a declared name without a final '*' needs '#' where the key has
    // digits. A name with the '*' is compared with the key itself, digits included.
    const std::string shape = Shape(key);
    for (const std::string& pattern : seen->second) {
        // A declared name ending in '*' stands for every key it begins.
        if (pattern == shape || (pattern.ends_with('*') && key.starts_with(pattern.substr(0, pattern.size() - 1)))) {
            return true;
        }
    }
    return false;
}

std::vector<Loss> Ledger::CheckAfterRestart(const Snapshot& found, const json& state,
                                            const std::map<std::string, json>& exact,
                                            const std::optional<Purchase>& purchase, std::size_t& checked)
{
    std::vector<Loss> losses;
    // Absent keys read as null, so a key missing on both sides counts as unchanged.
    const auto value = [](const Snapshot& snapshot, const std::string& key) {
        const auto at = snapshot.find(key);
        return at == snapshot.end() ? json() : at->second;
    };
    // The union of both key sets is walked, so keys that vanished and keys that appeared are both
    // checked.
    std::set<std::string> keys;
    for (const auto& [key, v] : acknowledged_) {
        keys.insert(key);
    }
    for (const auto& [key, v] : found) {
        keys.insert(key);
    }
    for (const std::string& key : keys) {
        ++checked;
        const json before = value(acknowledged_, key);
        const json now = value(found, key);
        if (now == before) {
            continue;
        }
        // The restarted game's own start-up writes what it finds missing (the first-start dates).
        if (before.is_null() && MayWrite(StartUp, key)) {
            continue;
        }
        if (inFlight_) {
            // With 100 coins before and 600 known for the action, only 100 or 600 passes. The
            // looser test by shape is not tried for such a key.
            if (const auto known = exact.find(key); known != exact.end()) {
                if (now == known->second) {
                    continue;
                }
                losses.push_back({key, Text(before) + " or, from the " + *inFlight_ + " in flight, " + Text(known->second),
                                  Text(now)});
                continue;
            }
            // A kill cannot take back a key the store had: an absent key is lost even in flight.
            if (!now.is_null() && MayWrite(*inFlight_, key)) {
                continue;
            }
        }
        losses.push_back({key,
                          Text(before) + (inFlight_ ? " (no " + *inFlight_ + " was seen to write this key)" : ""),
                          Text(now)});
    }
    // Payment and goods must move together. From 1000 coins and 3 things at a price of 200, either
    // 1000 and 3 or 800 and 4 is right, while 800 and 3 is a loss.
    if (inFlight_ && purchase) {
        const int coins = state.value("coins", 0);
        const int owned = OwnedThings(state);
        const bool neither = coins == purchase->Coins && owned == purchase->Owned;
        const bool both = coins == purchase->Coins - purchase->Price && owned == purchase->Owned + 1;
        ++checked;
        if (!neither && !both) {
            losses.push_back({"coins paid and things owned, together",
                              std::to_string(purchase->Coins) + " coins and " + std::to_string(purchase->Owned) +
                                  " things, or " + std::to_string(purchase->Coins - purchase->Price) + " and " +
                                  std::to_string(purchase->Owned + 1),
                              std::to_string(coins) + " coins and " + std::to_string(owned) + " things"});
        }
    }
    // Taken over even when losses were found, so one loss is not reported again after the next
    // restart.
    acknowledged_ = found;
    inFlight_.reset();
    return losses;
}

} // namespace brimvale::killstorm
