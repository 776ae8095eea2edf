#include "platform/analytics/JsonLinesReporter.h"

#include <fstream>

#include <spdlog/spdlog.h>

#include "platform/remote/HttpLib.h"

namespace brimvale::platform {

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

void JsonLinesReporter::Report(std::string jsonLine)
{
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(jsonLine));
        ++queued_;
    }
    wake_.notify_one();
}

void JsonLinesReporter::Flush()
{
    std::unique_lock lock(mutex_);
    const std::size_t target = queued_;
    idle_.wait(lock, [&] { return delivered_ >= target; });
}

void JsonLinesReporter::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty() && stopping_) {
            return;
        }
        std::vector<std::string> batch;
        batch.swap(queue_);
        lock.unlock();
        Deliver(batch);
        lock.lock();
        delivered_ += batch.size();
        idle_.notify_all();
    }
}

void JsonLinesReporter::Deliver(const std::vector<std::string>& batch)
{
    {
        std::ofstream out(file_, std::ios::app);
        for (const std::string& line : batch) {
            out << line << '\n';
        }
        if (!out) {
            spdlog::warn("could not append {} report(s) to {}", batch.size(), file_.string());
        }
    }
    if (!address_) {
        return;
    }
    std::string body = "[";
    for (std::size_t i = 0; i < batch.size(); ++i) {
        body += (i == 0 ? "" : ",") + batch[i];
    }
    body += "]";
    httplib::Client client(address_->Origin);
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    client.set_write_timeout(5);
    const auto result = client.Post(address_->Path, body, "application/json");
    if (!result) {
        spdlog::warn("could not post {} report(s) to {}{}: {}", batch.size(), address_->Origin, address_->Path,
                     httplib::to_string(result.error()));
    } else if (result->status < 200 || result->status >= 300) {
        spdlog::warn("{}{} refused {} report(s) with status {}", address_->Origin, address_->Path, batch.size(),
                     result->status);
    }
}

} // namespace brimvale::platform
