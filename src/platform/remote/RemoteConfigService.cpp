#include "platform/remote/RemoteConfigService.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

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

RemoteConfigService::RemoteConfigService(engine::TaskQueue& mainThread, Clock now)
    : mainThread_(&mainThread), now_(std::move(now))
{
}

RemoteConfigService::~RemoteConfigService()
{
    *alive_ = false;
    if (worker_.joinable()) {
        worker_.join();
    }
}

void RemoteConfigService::UseAddress(std::string address) { source_ = {Source::Kind::Address, std::move(address)}; }
void RemoteConfigService::UseFile(std::filesystem::path file) { source_ = {Source::Kind::File, file.string()}; }
void RemoteConfigService::UseDocument(std::string json) { source_ = {Source::Kind::Document, std::move(json)}; }
void RemoteConfigService::UseFailure() { source_ = {Source::Kind::Failure, {}}; }

void RemoteConfigService::CheckDependencies(std::function<void(DependencyStatus)> answer)
{
    const DependencyStatus status = HasSource() ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
    std::weak_ptr<bool> alive = alive_;
    mainThread_->Post([alive, status, answer = std::move(answer)] {
        if (auto a = alive.lock(); a && *a) {
            answer(status);
        }
    });
}

void RemoteConfigService::SetDefaults(std::vector<std::pair<std::string, std::string>> defaults)
{
    defaults_ = std::move(defaults);
}

void RemoteConfigService::Fetch(double cacheExpirationSeconds, std::function<void()> done)
{
    std::weak_ptr<bool> alive = alive_;
    auto post = [this, alive](std::function<void()> task) {
        mainThread_->Post([alive, task = std::move(task)] {
            if (auto a = alive.lock(); a && *a) {
                task();
            }
        });
    };
    if (inFlight_) {
        info_.LastFetchStatus = FetchStatus::Pending;
        post(std::move(done));
        return;
    }
    const engine::LocalTime now = now_();
    const bool fresh = lastSuccess_ &&
                       now - *lastSuccess_ < std::chrono::milliseconds(static_cast<long long>(cacheExpirationSeconds * 1000));
    const bool throttled = info_.LastFetchFailureReason == FetchFailureReason::Throttled && now < info_.ThrottledEndTime;
    if (fresh || throttled) {
        // Nothing is asked for: the cached values stand, the throttle holds.
        post(std::move(done));
        return;
    }
    if (worker_.joinable()) {
        worker_.join();
    }
    inFlight_ = true;
    info_.LastFetchStatus = FetchStatus::Pending;
    worker_ = std::thread([this, post, source = source_, now, done = std::move(done)]() mutable {
        Outcome outcome = Read(source);
        post([this, outcome = std::move(outcome), now, done = std::move(done)]() mutable {
            Finish(std::move(outcome), now);
            done();
        });
    });
}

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
    active_ = fetched_;
    fetchedIsNew_ = false;
    return true;
}

std::string RemoteConfigService::GetValue(const std::string& key) const
{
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
    Outcome outcome;
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        spdlog::warn("remote configuration from {} is not JSON: {}", where, e.what());
        return outcome;
    }
    if (!document.is_object()) {
        spdlog::warn("remote configuration from {} must be a JSON object of keys to values", where);
        return outcome;
    }
    for (const auto& [key, value] : document.items()) {
        outcome.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    outcome.status = FetchStatus::Success;
    outcome.reason = FetchFailureReason::None;
    return outcome;
}

RemoteConfigService::Outcome RemoteConfigService::Read(const Source& source)
{
    switch (source.kind) {
    case Source::Kind::None:
    case Source::Kind::Failure:
        return {};
    case Source::Kind::Document:
        return FromDocument(source.text, "the driver");
    case Source::Kind::File: {
        std::ifstream in(source.text);
        if (!in) {
            spdlog::warn("remote configuration file {} cannot be read", source.text);
            return {};
        }
        std::stringstream text;
        text << in.rdbuf();
        return FromDocument(text.str(), source.text);
    }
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
        return FromDocument(result->body, source.text);
    }
    }
    return {};
}

} // namespace brimvale::platform
