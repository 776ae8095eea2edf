/*
 * Carries values through three stages: Read turns the chosen source into an Outcome, Finish stores
 * a successful one in fetched_, and Activate copies that into active_, which GetValue consults
 * before the defaults. A fetch therefore changes nothing the game reads until Activate is called.
 * The worker thread runs the static Read on its own copy of the source and touches no member;
 * Finish runs later from the task queue. The shared alive_ flag lets queued answers notice that
 * the service is gone.
 */
#include "platform/remote/RemoteConfigService.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/json/ReplyJson.h"
#include "platform/remote/HttpAddress.h"
#include "platform/remote/HttpLib.h"

namespace brimvale::platform {

namespace {

// A throttling answer without Retry-After still keeps the game away this long.
constexpr double DefaultThrottleSeconds = 60;

} // namespace

std::string_view DependencyStatusName(DependencyStatus status)
{
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    }
    return "Unknown";
}

std::filesystem::path RemoteConfigFile(const std::filesystem::path& dataDir)
{
    return dataDir / "remote_config.json";
}

RemoteConfigService::RemoteConfigService(engine::TaskQueue& mainThread, Clock now)
    : mainThread_(&mainThread), now_(std::move(now))
{
}

// Clearing the flag first makes any answer still in the queue skip its callback. The join must
// follow because destroying a joinable std::thread terminates the program; it can last as long as
// the HTTP timeouts allow.
RemoteConfigService::~RemoteConfigService()
{
    *alive_ = false;
    if (worker_.joinable()) {
        worker_.join();
    }
}

// The path is stored before the file is read, so later activations are written there even when
// nothing usable was found now.
void RemoteConfigService::KeepActiveIn(std::filesystem::path file)
{
    activeFile_ = std::move(file);
    std::ifstream in(activeFile_);
    if (!in) {
        return; // nothing activated yet on this device
    }
    std::stringstream text;
    text << in.rdbuf();
    engine::json::ParsedReply parsed = engine::json::ParseReply(text.str());
    if (!parsed.Document) {
        spdlog::warn("the remote configuration kept in {} is not JSON ({}); the defaults apply until the next fetch",
                     activeFile_.string(), parsed.Problem);
        return;
    }
    // Unlike FromDocument, which turns other types into text, this accepts string values alone,
    // since SaveActive writes nothing else. One value of another type rejects the whole file, and
    // active_ stays as it was.
    const nlohmann::json document = std::move(*parsed.Document);
    const bool allTexts = document.is_object() && std::all_of(document.begin(), document.end(),
                                                              [](const nlohmann::json& v) { return v.is_string(); });
    if (!allTexts) {
        spdlog::warn("the remote configuration kept in {} is not an object of keys to texts; the defaults apply until "
                     "the next fetch",
                     activeFile_.string());
        return;
    }
    active_ = document.get<std::map<std::string, std::string>>();
}

void RemoteConfigService::SaveActive() const
{
    if (activeFile_.empty()) {
        return;
    }
    // Written beside and then renamed over, so a crash mid-write leaves the previous values.
    std::filesystem::path partial = activeFile_;
    // The partial file sits in the same directory as the final one, so the rename stays within one
    // file system. The inner block closes the stream before the rename.
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << nlohmann::json(active_).dump(2) << '\n';
        if (!out.flush()) {
            spdlog::warn("cannot write the remote configuration to {}; the next start without network uses the "
                         "values kept before",
                         partial.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, activeFile_, error);
    if (error) {
        spdlog::warn("cannot keep the remote configuration in {}: {}", activeFile_.string(), error.message());
    }
}

void RemoteConfigService::UseAddress(std::string address, std::filesystem::path shipped)
{
    source_ = {Source::Kind::Address, std::move(address), std::move(shipped)};
}
void RemoteConfigService::UseFile(std::filesystem::path file) { source_ = {Source::Kind::File, file.string(), {}}; }
void RemoteConfigService::UseDocument(std::string json) { source_ = {Source::Kind::Document, std::move(json), {}}; }
void RemoteConfigService::UseFailure() { source_ = {Source::Kind::Failure, {}, {}}; }

// The callback is queued rather than run here, so a caller sees its own call return before the
// answer arrives. The queued work holds a weak pointer to the flag, so it does not keep the flag
// alive and can outlive the service; an empty callback is skipped.
void RemoteConfigService::Answer(std::string what, std::function<void()> done)
{
    std::weak_ptr<bool> alive = alive_;
    mainThread_->Begin(std::move(what)).Answer([alive, done = std::move(done)] {
        if (auto a = alive.lock(); a && *a && done) {
            done();
        }
    });
}

void RemoteConfigService::CheckDependencies(std::function<void(DependencyStatus)> answer)
{
    const DependencyStatus status = HasSource() ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
    Answer("the remote configuration's dependency check", [status, answer = std::move(answer)] { answer(status); });
}

void RemoteConfigService::SetDefaults(std::vector<std::pair<std::string, std::string>> defaults)
{
    defaults_ = std::move(defaults);
}

// Each path ends in an answer, but only the last one starts a thread. A call during a running
// fetch does not wait for it: its callback is queued at once, with the status reading Pending.
void RemoteConfigService::Fetch(double cacheExpirationSeconds, std::function<void()> done)
{
    if (inFlight_) {
        info_.LastFetchStatus = FetchStatus::Pending;
        Answer("the remote configuration fetch", std::move(done));
        return;
    }
    const engine::LocalTime now = now_();
    // Age counts from the start of the last successful fetch. With an expiration of 1.5, a fetch
    // begun 1499 ms ago is still fresh and one begun 1500 ms ago is not; 0 turns the cache off,
    // though a throttle still holds.
    const bool fresh = lastSuccess_ &&
                       now - *lastSuccess_ < std::chrono::milliseconds(static_cast<long long>(cacheExpirationSeconds * 1000));
    const bool throttled = info_.LastFetchFailureReason == FetchFailureReason::Throttled && now < info_.ThrottledEndTime;
    if (fresh || throttled) {
        // Nothing is asked for: the cached values stand, the throttle holds.
        Answer("the remote configuration fetch", std::move(done));
        return;
    }
    // inFlight_ is false here, so the previous worker has already handed over its outcome and the
    // join is short. It is still needed, because assigning to a joinable std::thread terminates
    // the program.
    if (worker_.joinable()) {
        worker_.join();
    }
    inFlight_ = true;
    info_.LastFetchStatus = FetchStatus::Pending;
    std::weak_ptr<bool> alive = alive_;
    // The captures are evaluated on the calling thread, so the work is registered with the queue
    // before the worker starts. Copying source_ lets a later UseAddress or UseFile change the
    // member while Read is running.
    worker_ = std::thread([this, alive, work = mainThread_->Begin("the remote configuration fetch"), source = source_,
                           now, done = std::move(done)]() mutable {
        Outcome outcome = Read(source);
        work.Answer([this, alive, outcome = std::move(outcome), now, done = std::move(done)]() mutable {
            if (auto a = alive.lock(); a && *a) {
                Finish(std::move(outcome), now);
                done();
            }
        });
    });
}

// A failed or throttled fetch updates the status but leaves fetched_ and lastSuccess_ alone, so
// earlier values can still be activated. The throttle also counts from the start: begun at
// 12:00:00 with a wait of 120 seconds, it ends at 12:02:00.
void RemoteConfigService::Finish(Outcome outcome, engine::LocalTime startedAt)
{
    inFlight_ = false;
    ++fetchesDone_;
    info_.LastFetchStatus = outcome.status;
    info_.LastFetchFailureReason = outcome.reason;
    if (outcome.reason == FetchFailureReason::Throttled) {
        info_.ThrottledEndTime =
            startedAt + std::chrono::milliseconds(static_cast<long long>(outcome.retryAfterSeconds * 1000));
    }
    if (outcome.status == FetchStatus::Success) {
        fetched_ = std::move(outcome.values);
        fetchedIsNew_ = true;
        lastSuccess_ = startedAt;
    }
}

bool RemoteConfigService::Activate()
{
    if (!fetchedIsNew_) {
        return false;
    }
    // The whole set is replaced, not merged, so a key missing from the new values falls back to
    // its default. fetched_ is copied and kept, while the cleared flag makes a second call return
    // false until another fetch succeeds.
    active_ = fetched_;
    fetchedIsNew_ = false;
    SaveActive();
    return true;
}

std::string RemoteConfigService::GetValue(const std::string& key) const
{
    // An active value that is an empty text still counts and hides the default. Among defaults
    // with the same key, the first one wins.
    if (const auto it = active_.find(key); it != active_.end()) {
        return it->second;
    }
    for (const auto& [name, value] : defaults_) {
        if (name == key) {
            return value;
        }
    }
    return {};
}

RemoteConfigService::Outcome RemoteConfigService::FromDocument(const std::string& text, const std::string& where)
{
    // A new Outcome starts as Failure with reason Error, so the early returns report a failure
    // without setting anything.
    Outcome outcome;
    engine::json::ParsedReply parsed = engine::json::ParseReply(text);
    if (!parsed.Document) {
        spdlog::warn("remote configuration from {} is not JSON: {}", where, parsed.Problem);
        return outcome;
    }
    const nlohmann::json document = std::move(*parsed.Document);
    if (!document.is_object()) {
        spdlog::warn("remote configuration from {} must be a JSON object of keys to values", where);
        return outcome;
    }
    for (const auto& [key, value] : document.items()) {
        // Texts are taken without their quotes and anything else as its JSON form: 5 becomes "5"
        // and true becomes "true".
        outcome.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    outcome.status = FetchStatus::Success;
    outcome.reason = FetchFailureReason::None;
    return outcome;
}

// Runs on the worker thread and must stay free of service state. Blocking here is fine for the
// main thread, which gets the result through the queue.
RemoteConfigService::Outcome RemoteConfigService::Read(const Source& source)
{
    switch (source.kind) {
    case Source::Kind::None:
    case Source::Kind::Failure:
        return {};
    case Source::Kind::Document:
        return FromDocument(source.text, "the driver");
    case Source::Kind::File:
        return FromFile(source.text);
    case Source::Kind::Address: {
        const auto address = HttpAddress::Parse(source.text);
        if (!address) {
            spdlog::warn("remote configuration address \"{}\" is not an http address", source.text);
            return {};
        }
        httplib::Client client(address->Origin);
        client.set_connection_timeout(5);
        client.set_read_timeout(10);
        const auto result = client.Get(address->Path);
        if (!result) {
            spdlog::warn("remote configuration from {}: {}", source.text, httplib::to_string(result.error()));
            return {};
        }
        if (result->status == 429) {
            Outcome throttled;
            throttled.reason = FetchFailureReason::Throttled;
            throttled.retryAfterSeconds = DefaultThrottleSeconds;
            // A number replaces the default wait, so "120" gives 120 seconds. Text that std::stod
            // cannot start to read throws, and the 60 seconds set above remain.
            if (const std::string retry = result->get_header_value("Retry-After"); !retry.empty()) {
                try {
                    throttled.retryAfterSeconds = std::stod(retry);
                } catch (const std::exception&) {
                    // A date form of Retry-After: keep the default wait.
                }
            }
            return throttled;
        }
        if (result->status != 200) {
            spdlog::warn("remote configuration from {} answered status {}", source.text, result->status);
            return {};
        }
        Outcome fetched = FromDocument(result->body, source.text);
        // The shipped document is read only after the address succeeded; a failed request stays a
        // failure. std::map::merge leaves existing keys untouched, so with a=1 from the server and
        // a=2, b=3 shipped, the result is a=1, b=3. An unreadable shipped file adds nothing and
        // the fetch still succeeds.
        if (fetched.status == FetchStatus::Success && !source.shipped.empty()) {
            // Only keys the server does not set come from the shipped document.
            fetched.values.merge(FromFile(source.shipped).values);
        }
        return fetched;
    }
    }
    return {};
}

RemoteConfigService::Outcome RemoteConfigService::FromFile(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) {
        spdlog::warn("remote configuration file {} cannot be read", file.string());
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return FromDocument(text.str(), file.string());
}

} // namespace brimvale::platform
