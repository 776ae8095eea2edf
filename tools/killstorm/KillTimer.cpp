#include "KillTimer.h"

#include <csignal>

namespace brimvale::killstorm {

KillTimer::KillTimer(int pid, std::chrono::microseconds delay) : thread_([this, pid, delay] { Run(pid, delay); }) {}

KillTimer::~KillTimer()
{
    Stop();
}

bool KillTimer::Stop()
{
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
    return fired_;
}

void KillTimer::Run(int pid, std::chrono::microseconds delay)
{
    std::unique_lock lock(mutex_);
    if (wake_.wait_for(lock, delay, [this] { return stopped_; })) {
        return;
    }
    // The process is not reaped until the storm's own thread does it, so the id is still ours.
    firedInFlight_ = inFlight_.load();
    ::kill(pid, SIGKILL);
    fired_ = true;
}

} // namespace brimvale::killstorm
