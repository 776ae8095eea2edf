#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/Component.h"

namespace brimvale::app {

// The designer's loop behind `--level FILE --watch`: while the game screen is up, the level file
// is looked at a few times a second of game time; each time it has been saved (rewritten in place,
// or replaced by a rename as Tiled may do), the level is rebuilt from it and the level tool's
// verdict on it is logged. A file the reader refuses is logged with the reader's message and the
// level already in play stays.
class LevelWatch final : public engine::Component {
public:
    LevelWatch(std::filesystem::path file, std::filesystem::path assetDir);

    // How often the file is looked at, in seconds of game time.
    static constexpr double PollInterval = 0.25;

protected:
    void Start() override;

private:
    // What tells one save from the next: the file's identity, size and time of change.
    struct Stamp {
        std::uint64_t Inode = 0;
        std::uint64_t Size = 0;
        std::int64_t ChangedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    static std::optional<Stamp> StampOf(const std::filesystem::path& file);

    void Poll();
    // Reads and judges the file; false when the reader refuses it.
    bool Judge() const;

    std::filesystem::path file_;
    std::filesystem::path assetDir_;
    std::optional<Stamp> seen_;
};

} // namespace brimvale::app
