#pragma once

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string>

namespace brimvale::platform::tests {

// Records what the default logger writes while it lives, so a test can check what a player's
// log would say.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The messages written at `level`, one a line.
    std::string At(spdlog::level::level_enum level) const {
        std::string lines;
        for (const auto& message : sink_->last_raw()) {
            if (message.level == level) {
                lines.append(message.payload.data(), message.payload.size()).append("\n");
            }
        }
        return lines;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

} // namespace brimvale::platform::tests
