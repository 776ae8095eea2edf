#pragma once

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonLoader.h"

namespace brimvale::engine::tests {

// The hand-written test figure: bones root > hips > torso > (arm > hand, head), slots body,
// head, eyes, hat, weapon; skins default, squire, knight, iron_helmet, sword; animations Idle,
// Attack, Blink, Die.
inline const std::filesystem::path kSkeletonAssets = std::filesystem::path(BRIMVALE_SOURCE_DIR) / "tests/engine/skeleton/data";

inline std::shared_ptr<const SkeletonData> LoadKnight()
{
    return LoadSkeletonData(kSkeletonAssets, "skeletons/knight.json");
}

// Writes down everything an animation state reports, as "Name@time" for events (time in the
// animation) and "complete Name" for completions.
class StateJournal {
public:
    explicit StateJournal(AnimationState& state)
    {
        state.AddEventListener([this](const TrackEntry& entry, const AnimationEvent& event) {
            Lines.push_back(event.Name + "@" + Shown(event.Time) + " (" + entry.Name() + ")");
        });
        state.AddCompleteListener([this](const TrackEntry& entry) { Lines.push_back("complete " + entry.Name()); });
    }

    // What was reported since the last call.
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }

    std::vector<std::string> Lines;

private:
    static std::string Shown(float time)
    {
        std::string text = std::to_string(time);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    }
};

// Records the warnings the default logger writes while it lives.
class WarningCapture {
public:
    WarningCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64))
    {
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    ~WarningCapture()
    {
        auto& sinks = spdlog::default_logger()->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& message : sink_->last_raw()) {
            if (message.level == spdlog::level::warn) {
                lines.emplace_back(message.payload.data(), message.payload.size());
            }
        }
        return lines;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

} // namespace brimvale::engine::tests
