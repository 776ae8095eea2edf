#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/tasks/TaskQueue.h"
#include "engine/time/LocalTime.h"

namespace brimvale::platform {

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled };
enum class DependencyStatus { Available, UnavailableMissing };

std::string_view DependencyStatusName(DependencyStatus status);

// Where the remote configuration's active values are kept inside a data directory.
std::filesystem::path RemoteConfigFile(const std::filesystem::path& dataDir);

// What the service knows of its last fetch.
struct FetchInfo {
    FetchStatus LastFetchStatus = FetchStatus::Success;
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::None;
    // Meaningful when the last fetch was throttled: no fetch is asked for before then.
    engine::LocalTime ThrottledEndTime{};
};

// Remote key-values of the game: defaults registered by the game, values fetched from a JSON
// document (an object of keys to texts, numbers or booleans) at an address or in a file, and
// activated when the game says so. Values are texts; the game parses them.
//
// The fetch runs on a thread of its own; its result is handed to the main thread's task queue,
// and only there does the service's state change, so every call is for the main thread. Every
// answer goes through the queue as work (see TaskQueue::Begin), so an automated run can wait for
// it or hold it back.
// An answer of 429 from the address throttles the service until its Retry-After has passed.
//
// The active values are kept in a file (KeepActiveIn), so a start without network applies what
// was last activated rather than the defaults.
class RemoteConfigService {
public:
    using Clock = std::function<engine::LocalTime()>;

    RemoteConfigService(engine::TaskQueue& mainThread, Clock now);
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;
    // Waits for a fetch in flight; its answer is dropped.
    ~RemoteConfigService();

    // Where fetches read from; the last call wins. A fetch from an address lays its values over
    // those of `shipped` (the document that ships with the game, if any), so a server that has
    // no set yet, or sets only a few keys, leaves the shipped values standing.
    void UseAddress(std::string address, std::filesystem::path shipped = {});
    void UseFile(std::filesystem::path file);
    // A document handed over as it is (the automation driver's remote values).
    void UseDocument(std::string json);
    // Every fetch fails, as with no network.
    void UseFailure();
    bool HasSource() const { return source_.kind != Source::Kind::None; }

    // Answers on the main thread: available when a source is set.
    void CheckDependencies(std::function<void(DependencyStatus)> answer);

    // Reads the values last activated from `file` as the active ones, and writes every later
    // activation there. A missing file is a first start; one that does not read is reported and
    // the defaults stand (it is replaced at the next activation).
    void KeepActiveIn(std::filesystem::path file);

    void SetDefaults(std::vector<std::pair<std::string, std::string>> defaults);
    // Starts a fetch; `done` runs on the main thread when it ends, whatever its outcome. Values
    // fetched less than `cacheExpirationSeconds` ago are not asked for again.
    void Fetch(double cacheExpirationSeconds, std::function<void()> done);
    // Makes the fetched values the active ones; returns whether anything new was activated.
    bool Activate();

    FetchInfo Info() const { return info_; }
    // The active value, else the default, else empty.
    std::string GetValue(const std::string& key) const;
    bool FetchDone() const { return fetchesDone_ > 0; }

private:
    struct Source {
        enum class Kind { None, Address, File, Document, Failure } kind = Kind::None;
        std::string text;
        std::filesystem::path shipped; // under an address's values
    };
    struct Outcome {
        FetchStatus status = FetchStatus::Failure;
        FetchFailureReason reason = FetchFailureReason::Error;
        double retryAfterSeconds = 0;
        std::map<std::string, std::string> values;
    };

    static Outcome Read(const Source& source);
    // `done` through the queue as the answer of a service call, under the name `what`.
    void Answer(std::string what, std::function<void()> done);
    void SaveActive() const;
    static Outcome FromDocument(const std::string& text, const std::string& where);
    static Outcome FromFile(const std::filesystem::path& file);
    void Finish(Outcome outcome, engine::LocalTime startedAt);

    engine::TaskQueue* mainThread_;
    Clock now_;
    Source source_;
    std::vector<std::pair<std::string, std::string>> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool fetchedIsNew_ = false;
    FetchInfo info_;
    std::optional<engine::LocalTime> lastSuccess_;
    std::filesystem::path activeFile_;
    int fetchesDone_ = 0;
    bool inFlight_ = false;
    std::thread worker_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace brimvale::platform
