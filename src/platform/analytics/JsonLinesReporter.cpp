#include "platform/analytics/JsonLinesReporter.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "platform/device/Uuid.h"
#include "platform/remote/HttpLib.h"

namespace brimvale::platform {

namespace {

// The server's default body limit is 8 KiB; a batch stays under it with room for its envelope.
constexpr std::size_t MaxBatchBytes = 7000;
constexpr std::size_t MaxBatchEvents = 100;
// How long an unanswered outbox waits before it is tried again with no new report to carry it.
constexpr auto RetryInterval = std::chrono::seconds(30);

std::int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The report's own line with the time it was made in front: {"at":123,"name":...}.
std::string Stamped(const std::string& line, std::int64_t at)
{
    const std::string stamp = "{\"at\":" + std::to_string(at);
    return line.size() > 2 ? stamp + "," + line.substr(1) : stamp + "}";
}

// The latest `at` of a batch kept in the outbox; 0 for a line that does not read as one. A run
// carries on from the times its predecessor left waiting: its first report may come within the
// millisecond of their last (which may even lie ahead of the clock, having been moved on to keep
// order), and the server orders a device's reports by that time first.
std::int64_t LastStamp(const std::string& batch)
{
    const nlohmann::json parsed = nlohmann::json::parse(batch, nullptr, false);
    std::int64_t last = 0;
    if (parsed.is_object() && parsed.contains("events") && parsed["events"].is_array()) {
        for (const auto& event : parsed["events"]) {
            if (event.is_object() && event.contains("at") && event["at"].is_number_integer()) {
                last = std::max(last, event["at"].get<std::int64_t>());
            }
        }
    }
    return last;
}

std::string NewBatchId()
{
    std::string id = NewUuid();
    std::erase(id, '-');
    return id;
}

} // namespace

std::string ReportingDeviceId(const std::filesystem::path& dataDir)
{
    const std::filesystem::path file = dataDir / "report_device_id";
    std::string id;
    if (std::ifstream in(file); in && std::getline(in, id) && !id.empty()) {
        return id;
    }
    id = NewUuid();
    std::ofstream out(file, std::ios::trunc);
    out << id << '\n';
    if (!out) {
        spdlog::warn("cannot keep the reporting device id in {}; this run reports under a new one", file.string());
    }
    return id;
}

JsonLinesReporter::JsonLinesReporter(std::filesystem::path file, const std::string& address)
    : file_(std::move(file))
{
    if (!address.empty()) {
        address_ = HttpAddress::Parse(address);
        if (!address_) {
            spdlog::warn("reports for {} are kept in the file only: \"{}\" is not an http address",
                         file_.filename().string(), address);
        }
    }
    if (address_) {
        deviceId_ = ReportingDeviceId(file_.parent_path());
        std::ifstream in(Outbox());
        for (std::string line; std::getline(in, line);) {
            if (!line.empty()) {
                outbox_.push_back(line);
                lastAt_ = std::max(lastAt_, LastStamp(line));
            }
        }
    }
    worker_ = std::thread([this] { Work(); });
}

JsonLinesReporter::~JsonLinesReporter()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

std::filesystem::path JsonLinesReporter::Outbox() const
{
    std::filesystem::path outbox = file_;
    outbox += ".outbox";
    return outbox;
}

void JsonLinesReporter::Report(std::string jsonLine)
{
    {
        std::lock_guard lock(mutex_);
        // Times only move forward, so a device's events sort in the order they were reported
        // even when two share a millisecond.
        lastAt_ = std::max(NowMs(), lastAt_ + 1);
        queue_.push_back({std::move(jsonLine), lastAt_});
    }
    wake_.notify_one();
}

void JsonLinesReporter::Flush()
{
    std::unique_lock lock(mutex_);
    const std::uint64_t round = ++roundsAsked_;
    wake_.notify_one();
    idle_.wait(lock, [&] { return roundsDone_ >= round; });
}

void JsonLinesReporter::Work()
{
    std::unique_lock lock(mutex_);
    // A start with batches left from an earlier run tries them at once.
    bool due = !outbox_.empty();
    for (;;) {
        const auto ready = [&] { return stopping_ || !queue_.empty() || roundsAsked_ > roundsDone_; };
        if (!due) {
            if (outbox_.empty()) {
                wake_.wait(lock, ready);
            } else {
                wake_.wait_for(lock, RetryInterval, ready);
            }
        }
        due = false;
        // Every report queued before a flush asked for this round is in this batch.
        const std::uint64_t round = roundsAsked_;
        const bool last = stopping_;
        std::vector<Queued> batch;
        batch.swap(queue_);
        lock.unlock();
        Deliver(batch);
        lock.lock();
        roundsDone_ = round;
        idle_.notify_all();
        if (last && queue_.empty()) {
            return;
        }
    }
}

void JsonLinesReporter::Deliver(const std::vector<Queued>& batch)
{
    if (!batch.empty()) {
        std::ofstream out(file_, std::ios::app);
        for (const Queued& report : batch) {
            out << report.Line << '\n';
        }
        if (!out) {
            spdlog::warn("could not append {} report(s) to {}", batch.size(), file_.string());
        }
    }
    if (!address_) {
        return;
    }
    Enqueue(batch);
    PostOutbox();
}

void JsonLinesReporter::Enqueue(const std::vector<Queued>& batch)
{
    std::string events;
    std::size_t count = 0;
    const auto close = [&] {
        if (count > 0) {
            outbox_.push_back("{\"batchId\":\"" + NewBatchId() + "\",\"events\":[" + events + "]}");
            events.clear();
            count = 0;
        }
    };
    for (const Queued& report : batch) {
        const std::string event = Stamped(report.Line, report.At);
        if (count == MaxBatchEvents || (count > 0 && events.size() + event.size() + 1 > MaxBatchBytes)) {
            close();
        }
        events += (count == 0 ? "" : ",") + event;
        ++count;
    }
    close();
    if (!batch.empty()) {
        SaveOutbox();
    }
}

void JsonLinesReporter::PostOutbox()
{
    if (outbox_.empty()) {
        return;
    }
    httplib::Client client(address_->Origin);
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    client.set_write_timeout(5);
    const std::size_t before = outbox_.size();
    while (!outbox_.empty()) {
        // The device id joins at sending time, so the outbox keeps only what each batch is.
        const std::string& kept = outbox_.front();
        const std::string body = "{\"deviceId\":" + nlohmann::json(deviceId_).dump() + "," + kept.substr(1);
        const auto result = client.Post(address_->Path, body, "application/json");
        if (!result) {
            spdlog::warn("could not post reports to {}{}: {}; {} batch(es) wait for the next try", address_->Origin,
                         address_->Path, httplib::to_string(result.error()), outbox_.size());
            break;
        }
        if (result->status >= 500 || result->status == 429 || result->status == 408) {
            spdlog::warn("{}{} answered status {}; {} batch(es) wait for the next try", address_->Origin,
                         address_->Path, result->status, outbox_.size());
            break;
        }
        if (result->status < 200 || result->status >= 300) {
            spdlog::warn("{}{} refused a batch of reports with status {}: {}", address_->Origin, address_->Path,
                         result->status, result->body.substr(0, 300));
        }
        outbox_.pop_front();
    }
    if (outbox_.size() != before) {
        SaveOutbox();
    }
}

void JsonLinesReporter::SaveOutbox() const
{
    const std::filesystem::path outbox = Outbox();
    std::error_code error;
    if (outbox_.empty()) {
        std::filesystem::remove(outbox, error);
        return;
    }
    // Written beside and renamed over, so a crash mid-write keeps the previous outbox.
    std::filesystem::path partial = outbox;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        for (const std::string& line : outbox_) {
            out << line << '\n';
        }
        if (!out.flush()) {
            spdlog::warn("cannot write the report outbox {}; unsent reports may be lost at exit", partial.string());
            return;
        }
    }
    std::filesystem::rename(partial, outbox, error);
    if (error) {
        spdlog::warn("cannot keep the report outbox in {}: {}", outbox.string(), error.message());
    }
}

} // namespace brimvale::platform
