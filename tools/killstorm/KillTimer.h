#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace brimvale::killstorm {

// SIGKILLs a process after a delay from a thread of its own, so the kill can land while the
// storm waits for the game to answer a command. The storm marks each command it sends (Sending)
// and each answer it reads (Answered), and the timer notes which of the two held when it fired.
class KillTimer {
public:
    KillTimer(int pid, std::chrono::microseconds delay);
    ~KillTimer();
    KillTimer(const KillTimer&) = delete;
    KillTimer& operator=(const KillTimer&) = delete;

    void Sending() { inFlight_ = true; }
    void Answered() { inFlight_ = false; }

    // Stops the timer; true when it had fired already.
    bool Stop();
    bool Fired() const { return fired_; }
    // Whether a command was in flight when it fired.
    bool FiredInFlight() const { return firedInFlight_; }

private:
    void Run(int pid, std::chrono::microseconds delay);

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false;
    std::atomic<bool> inFlight_{false};
    std::atomic<bool> fired_{false};
    std::atomic<bool> firedInFlight_{false};
    std::thread thread_;
};

} // namespace brimvale::killstorm
