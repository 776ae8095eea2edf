#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/remote/HttpAddress.h"

namespace brimvale::platform {

// Where the analytics and attribution reports go: one JSON line each, appended to a file of the
// data directory and, when an address is set, posted in batches as a JSON array. Disk and
// network are touched only by a worker thread, so a report never makes the main thread wait.
// Reports are fire-and-forget: a batch the address refuses is dropped (the file still has it).
class JsonLinesReporter {
public:
    // `address` empty: file only. An address that does not parse is reported once and ignored.
    JsonLinesReporter(std::filesystem::path file, const std::string& address);
    JsonLinesReporter(const JsonLinesReporter&) = delete;
    JsonLinesReporter& operator=(const JsonLinesReporter&) = delete;
    // Writes and posts what is queued, then stops the worker.
    ~JsonLinesReporter();

    void Report(std::string jsonLine);
    // Waits until every report made so far is written (and posted, with an address).
    void Flush();

    const std::filesystem::path& File() const { return file_; }

private:
    void Work();
    void Deliver(const std::vector<std::string>& batch);

    std::filesystem::path file_;
    std::optional<HttpAddress> address_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<std::string> queue_;
    std::size_t queued_ = 0;
    std::size_t delivered_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace brimvale::platform
