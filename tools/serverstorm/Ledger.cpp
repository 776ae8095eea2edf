/*
 * Keeps what the storm's threads share: the server's phase, the faults and the acknowledged data.
 * The storm moves the phase with Down, Up, Hold and Release, and clients wait on it in WaitUp.
 * Each class locks its own mutex, and readers get copies they can walk unlocked.
 */
#include "Ledger.h"

#include <algorithm>

namespace brimvale::serverstorm {

void Phase::Down() {
    std::lock_guard lock(turn_);
    // Odd means down only while Down and Up alternate: 1 at first, 2 after Up, 3 after Down.
    generation_.fetch_add(1);
}

void Phase::Up(int port) {
    {
        std::lock_guard lock(turn_);
        port_.store(port);
        generation_.fetch_add(1);
    }
    changed_.notify_all();
}

bool Phase::WaitUp(const std::atomic<bool>& stop, int& generation, int& port) {
    std::unique_lock lock(turn_);
    if (held_) {
        // Counted once per call, before the loop, so a wake-up does not count the same client
        // twice.
        ++parked_;
        changed_.notify_all();
    }
    // Woken by Up and Release; the bound only lets a stop be seen while the server stays down.
    while ((generation_.load() % 2 != 0 || held_) && !stop.load()) {
        changed_.wait_for(lock, std::chrono::milliseconds(50));
    }
    generation = generation_.load();
    port = port_.load();
    return !stop.load();
}

void Phase::Hold(int clients) {
    std::unique_lock lock(turn_);
    held_ = true;
    parked_ = 0;
    changed_.wait(lock, [&] { return parked_ >= clients; });
}

void Phase::Release() {
    {
        std::lock_guard lock(turn_);
        held_ = false;
    }
    changed_.notify_all();
}

void Faults::Add(const std::string& what) {
    count_.fetch_add(1);
    std::lock_guard lock(turn_);
    // The 21st fault still raises the count, but its words are dropped.
    if (first_.size() < 20) {
        first_.push_back(what);
    }
}

std::vector<std::string> Faults::First() {
    std::lock_guard lock(turn_);
    return first_;
}

void Ledger::Score(const std::string& playerId, const std::string& table, std::int32_t value) {
    std::lock_guard lock(turn_);
    std::int32_t& kept = scores_[playerId][table];
    // Answers of 70, then 50 keep 70; a new entry starts at 0.
    kept = std::max(kept, value);
}

std::map<std::string, std::map<std::string, std::int32_t>> Ledger::Scores() {
    std::lock_guard lock(turn_);
    return scores_;
}

void Ledger::Batch(const std::string& deviceId, const std::vector<std::int64_t>& ats) {
    std::lock_guard lock(turn_);
    auto& kept = events_[deviceId];
    kept.insert(kept.end(), ats.begin(), ats.end());
}

std::map<std::string, std::vector<std::int64_t>> Ledger::Events() {
    std::lock_guard lock(turn_);
    return events_;
}

} // namespace brimvale::serverstorm
