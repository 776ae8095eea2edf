#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Faults.h"

namespace brimvale::engine {

// Hands work from service threads to the main thread. Services Post their answers; the frame
// loop Drains the queue at the start of every frame, so game state is only touched there.
class TaskQueue {
public:
    using Task = std::function<void()>;

    void Post(Task task)
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }

    // Runs what was posted before the call; tasks posted while draining wait for the next frame.
    // With a fault policy, a task that throws is reported and the rest still run.
    void Drain(Faults* faults = nullptr)
    {
        std::vector<Task> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(tasks_);
        }
        for (auto& task : batch) {
            if (faults == nullptr) {
                task();
                continue;
            }
            try {
                task();
            } catch (...) {
                faults->Report("a service answer");
            }
        }
    }

    bool Empty() const
    {
        std::lock_guard lock(mutex_);
        return tasks_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
};

} // namespace brimvale::engine
