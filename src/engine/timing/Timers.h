#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/Handle.h"

namespace brimvale::engine {

// Identifies one scheduled call; cancelling a finished or unknown id does nothing.
struct TimerId {
    std::uint64_t value = 0;
    bool operator==(const TimerId&) const = default;
};

// Delayed and repeating calls on game time. A call may belong to an owner (an object or a
// component): when the owner is destroyed its calls are dropped, so a callback never runs on
// something that is gone. Calls that fall due in the same step run in the order they are due,
// then in the order they were made; a callback may schedule or cancel calls, itself included.
// With a fault policy set, a callback that throws is reported and its call dropped, repeating or
// not; without one the exception goes on to whoever advanced the timers.
class Timers {
public:
    using Callback = std::function<void()>;

    void SetFaults(Faults* faults) { faults_ = faults; }

    TimerId After(double now, double delay, Callback callback, std::shared_ptr<const LifeToken> owner = {});
    // First call `firstDelay` from now, then every `interval` seconds until cancelled.
    TimerId Every(double now, double firstDelay, double interval, Callback callback,
                  std::shared_ptr<const LifeToken> owner = {});

    void Cancel(TimerId id);
    void CancelOwnedBy(const std::shared_ptr<const LifeToken>& owner);
    bool IsScheduled(TimerId id) const;

    // Runs every call due at or before `now`. A repeating call that fell behind by several
    // intervals runs once per interval missed.
    void Advance(double now);

    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::uint64_t order;
        double due;
        double interval; // 0: once
        Callback callback;
        std::weak_ptr<const LifeToken> owner;
        bool owned;
    };

    TimerId Add(double due, double interval, Callback callback, std::shared_ptr<const LifeToken> owner);
    static bool OwnerGone(const Entry& e);

    void Run(const Callback& callback, std::uint64_t id, const std::shared_ptr<const LifeToken>& owner);

    Faults* faults_ = nullptr;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextOrder_ = 1;
};

} // namespace brimvale::engine
