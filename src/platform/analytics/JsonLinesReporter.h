#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/remote/HttpAddress.h"

namespace brimvale::platform {

// Where the analytics and attribution reports go: one JSON line each, appended to a file of the
// data directory and, when an address is set, posted in batches. Disk and network are touched
// only by a worker thread, so a report never makes the main thread wait.
//
// A batch is posted as
//   {"batchId":"<32 hex>","deviceId":"<uuid>","events":[{"at":<ms>, ...the line's fields}]}
// where `at` is when the report was made. Batches not yet answered wait in an outbox file
// beside the reports (`<file>.outbox`, one batch a line), so reports made offline, or before a
// restart, are posted later in the order they were made (a new run stamps its reports after the
// latest time waiting in the outbox, so they also sort after them there); a batch is posted
// again with the same id until the address answers, so the server can store it once. A batch the
// address refuses (4xx) is dropped with a warning: sending it again would not change the answer.
class JsonLinesReporter {
public:
    // `address` empty: file only. An address that does not parse is reported once and ignored.
    JsonLinesReporter(std::filesystem::path file, const std::string& address);
    JsonLinesReporter(const JsonLinesReporter&) = delete;
    JsonLinesReporter& operator=(const JsonLinesReporter&) = delete;
    // Writes what is queued and tries once more to post the outbox, then stops the worker.
    ~JsonLinesReporter();

    void Report(std::string jsonLine);
    // Waits until every report made so far is written and a post of the outbox has been tried
    // (with an address).
    void Flush();

    const std::filesystem::path& File() const { return file_; }
    std::filesystem::path Outbox() const;

private:
    struct Queued {
        std::string Line;
        std::int64_t At = 0;
    };

    void Work();
    void Deliver(const std::vector<Queued>& batch);
    // Adds the reports to the outbox as batches under the size the server takes.
    void Enqueue(const std::vector<Queued>& batch);
    // Posts the outbox's batches in order until one finds no answer.
    void PostOutbox();
    void SaveOutbox() const;

    std::filesystem::path file_;
    std::optional<HttpAddress> address_;
    std::string deviceId_;
    // Worker thread only.
    std::deque<std::string> outbox_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Queued> queue_;
    std::int64_t lastAt_ = 0;
    std::uint64_t roundsAsked_ = 0;
    std::uint64_t roundsDone_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

// The id the report poster gives this device in `dataDir`: made once, kept in a file there.
std::string ReportingDeviceId(const std::filesystem::path& dataDir);

} // namespace brimvale::platform
