#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Faults.h"

namespace brimvale::engine {

// Hands work from service threads to the main thread. Services Post their answers; the frame
// loop Drains the queue at the start of every frame, so game state is only touched there.
//
// A service that starts work off the main thread registers it with Begin and answers through the
// Work it gets back. The queue then knows what is in flight, so an automated run can wait for
// the answers instead of depending on how fast the machine is (AwaitWork), and can hold them back
// to play a slow or missing answer (Hold).
class TaskQueue {
public:
    using Task = std::function<void()>;

    // One piece of work in flight. Answer may be called from any thread; a Work dropped without
    // an answer (a service that gave up) ends the work all the same.
    class Work {
    public:
        Work() = default;
        Work(Work&& other) noexcept : queue_(std::exchange(other.queue_, nullptr)), id_(other.id_) {}
        Work& operator=(Work&& other) noexcept
        {
            if (this != &other) {
                Answer(nullptr);
                queue_ = std::exchange(other.queue_, nullptr);
                id_ = other.id_;
            }
            return *this;
        }
        Work(const Work&) = delete;
        Work& operator=(const Work&) = delete;
        ~Work() { Answer(nullptr); }

        // Queues the answer and ends the work in one step, so whoever waits finds it queued.
        void Answer(Task task)
        {
            if (queue_ != nullptr) {
                std::exchange(queue_, nullptr)->End(id_, std::move(task));
            }
        }

    private:
        friend class TaskQueue;
        Work(TaskQueue& queue, std::uint64_t id) : queue_(&queue), id_(id) {}

        TaskQueue* queue_ = nullptr;
        std::uint64_t id_ = 0;
    };

    void Post(Task task)
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back({std::move(task), false});
    }

    // `what` names the work in the log when it is late. The queue must outlive the Work.
    Work Begin(std::string what)
    {
        std::lock_guard lock(mutex_);
        const std::uint64_t id = nextId_++;
        open_.push_back({id, std::move(what), true});
        return Work(*this, id);
    }

    // Held, the answers of work stay queued (those already queued too) and nobody waits for
    // them; released, the next Drain hands them over.
    void Hold(bool held)
    {
        std::lock_guard lock(mutex_);
        held_ = held;
    }
    bool Held() const
    {
        std::lock_guard lock(mutex_);
        return held_;
    }
    std::size_t WorkInFlight() const
    {
        std::lock_guard lock(mutex_);
        return open_.size();
    }
    // How many pieces of work were ever begun. It never falls, so a caller can tell whether
    // something was asked however fast the answer came back.
    std::uint64_t WorkBegun() const
    {
        std::lock_guard lock(mutex_);
        return nextId_ - 1;
    }

    // Waits until every piece of work begun so far has answered, or `limit` has passed. Returns
    // the names of those still open then; they are not waited for again (their answers are
    // still handed over when they come). Returns at once while held.
    std::vector<std::string> AwaitWork(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(mutex_);
        const auto settled = [this] {
            return held_ || std::none_of(open_.begin(), open_.end(), [](const Open& o) { return o.awaited; });
        };
        if (answered_.wait_for(lock, limit, settled)) {
            return {};
        }
        std::vector<std::string> late;
        for (Open& open : open_) {
            if (open.awaited) {
                open.awaited = false;
                late.push_back(open.what);
            }
        }
        return late;
    }

    // Runs what was posted before the call; tasks posted while draining wait for the next frame.
    // With a fault policy, a task that throws is reported and the rest still run.
    void Drain(Faults* faults = nullptr)
    {
        std::vector<Task> batch = TakeRunnable();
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
    struct Entry {
        Task task;
        bool answer = false;
    };
    struct Open {
        std::uint64_t id = 0;
        std::string what;
        bool awaited = true;
    };

    void End(std::uint64_t id, Task task)
    {
        {
            std::lock_guard lock(mutex_);
            if (task) {
                tasks_.push_back({std::move(task), true});
            }
            std::erase_if(open_, [id](const Open& o) { return o.id == id; });
        }
        answered_.notify_all();
    }

    std::vector<Task> TakeRunnable()
    {
        std::lock_guard lock(mutex_);
        std::vector<Task> batch;
        std::vector<Entry> kept;
        for (Entry& entry : tasks_) {
            if (held_ && entry.answer) {
                kept.push_back(std::move(entry));
            } else {
                batch.push_back(std::move(entry.task));
            }
        }
        tasks_ = std::move(kept);
        return batch;
    }

    mutable std::mutex mutex_;
    std::condition_variable answered_;
    std::vector<Entry> tasks_;
    std::vector<Open> open_;
    std::uint64_t nextId_ = 1;
    bool held_ = false;
};

} // namespace brimvale::engine
