/*
 * Runs delayed and repeating calls from an unsorted list, against the time the caller passes in.
 * After and Every turn delays into absolute due times and file them through Add; Advance picks the
 * earliest due entry, updates the list and then makes the call through Run, which deals with
 * exceptions. Entries hold their owner weakly, so the list does not keep the token alive.
 */
#include "engine/timing/Timers.h"

#include <algorithm>
#include <string>

namespace brimvale::engine {

TimerId Timers::After(double now, double delay, Callback callback, std::shared_ptr<const LifeToken> owner)
{
    return Add(now + std::max(0.0, delay), 0, std::move(callback), std::move(owner));
}

TimerId Timers::Every(double now, double firstDelay, double interval, Callback callback,
                      std::shared_ptr<const LifeToken> owner)
{
    // A zero interval would fire forever within one step; the smallest sensible interval is a frame.
    return Add(now + std::max(0.0, firstDelay), std::max(interval, 1e-3), std::move(callback), std::move(owner));
}

TimerId Timers::Add(double due, double interval, Callback callback, std::shared_ptr<const LifeToken> owner)
{
    // Once locked, an expired weak pointer looks like one that was never set, so this flag records
    // whether there was an owner at all.
    const bool owned = owner != nullptr;
    entries_.push_back(Entry{nextId_, nextOrder_++, due, interval, std::move(callback), owner, owned});
    return TimerId{nextId_++};
}

void Timers::Cancel(TimerId id)
{
    std::erase_if(entries_, [&](const Entry& e) { return e.id == id.value; });
}

void Timers::CancelOwnedBy(const std::shared_ptr<const LifeToken>& owner)
{
    std::erase_if(entries_, [&](const Entry& e) { return e.owned && e.owner.lock() == owner; });
}

bool Timers::IsScheduled(TimerId id) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id.value; });
}

bool Timers::OwnerGone(const Entry& e)
{
    if (!e.owned) {
        return false;
    }
    const auto owner = e.owner.lock();
    return owner == nullptr || !owner->alive;
}

void Timers::Advance(double now)
{
    // Pick the earliest due call one at a time, so that whatever a callback schedules or cancels
    // is seen by the rest of this step.
    constexpr double epsilon = 1e-9;
    while (true) {
        std::erase_if(entries_, OwnerGone);
        auto next = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return a.due < b.due || (a.due == b.due && a.order < b.order);
        });
        // The margin lets a due time that rounding left just above now still run in this step.
        if (next == entries_.end() || next->due > now + epsilon) {
            return;
        }
        // Copied because the callback may schedule or cancel calls, which can move or destroy the
        // entry that next points to.
        Callback callback = next->callback;
        const std::uint64_t id = next->id;
        const std::shared_ptr<const LifeToken> owner = next->owner.lock();
        // Rescheduled before the call, so a callback can cancel its own repeats. The new time
        // counts from the old due time, not from now: due 1.0, interval 0.5 and now 2.1 gives
        // calls for 1.0, 1.5 and 2.0, and leaves 2.5 waiting.
        if (next->interval > 0) {
            next->due += next->interval;
            next->order = nextOrder_++;
        } else {
            entries_.erase(next);
        }
        Run(callback, id, owner);
    }
}

void Timers::Run(const Callback& callback, std::uint64_t id, const std::shared_ptr<const LifeToken>& owner)
{
    if (faults_ == nullptr) {
        callback();
        return;
    }
    try {
        callback();
    } catch (...) {
        const std::string name = faults_->NameOf(nullptr, owner.get());
        faults_->Report("a timed call of " + (name.empty() ? std::string("no owner") : name));
        // A repeating call is already back in the list by now and has to be removed; a single one
        // is gone, so this does nothing.
        Cancel(TimerId{id});
    }
}

} // namespace brimvale::engine
