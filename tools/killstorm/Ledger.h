#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Player.h"
#include "Snapshot.h"

namespace brimvale::killstorm {

// A write that did not survive a kill: the key, what the storm expected and what it found.
struct Loss {
    std::string Key;
    std::string Expected;
    std::string Found;
};

// What the game has acknowledged: the values it reported after an action had answered. After a
// kill, every key must hold its acknowledged value, except the keys the action in flight writes,
// which may hold their value before it or one it writes.
class Ledger {
public:
    const Snapshot& Acknowledged() const { return acknowledged_; }

    // An action answered and the game reported `after`: its values are acknowledged, and the keys
    // it changed are the keys that kind of action writes. Returns how many keys changed.
    std::size_t Acknowledge(const std::string& kind, const Snapshot& after);

    // The action of `kind` begins; a kill before its report catches it in flight.
    void Begin(const std::string& kind) { inFlight_ = kind; }
    void Settled() { inFlight_.reset(); }
    const std::optional<std::string>& InFlight() const { return inFlight_; }

    // Compares what the restarted game reports with the acknowledged values. `exact` and
    // `purchase` are what the action in flight wrote with a value known beforehand; `state` is
    // the restarted game's `state`. Then takes `found` as the new acknowledged values.
    std::vector<Loss> CheckAfterRestart(const Snapshot& found, const nlohmann::json& state,
                                        const std::map<std::string, nlohmann::json>& exact,
                                        const std::optional<Purchase>& purchase, std::size_t& checked);

    // Keys every action of `kind` may write besides those seen: the game's own bookkeeping that a
    // storm may not have seen that kind write yet (counters of play, dates of first sight).
    void Declare(const std::string& kind, std::set<std::string> keys) { writes_[kind].insert(keys.begin(), keys.end()); }

private:
    bool MayWrite(const std::string& kind, const std::string& key) const;

    Snapshot acknowledged_;
    std::map<std::string, std::set<std::string>> writes_;
    std::optional<std::string> inFlight_;
};

std::string Text(const nlohmann::json& value);

// The kind of the writes a game makes while it starts, before its first answer and on its way
// to the home screen.
extern const std::string StartUp;
// Declared keys of this kind may be written during any action: the game's clock-driven
// bookkeeping, which moves as game time passes whatever the player does.
extern const std::string AnyAction;

} // namespace brimvale::killstorm
