/*
 * Renames a store file and its SQLite companions as one set, and formats the time stamp that goes
 * into the new name. A target free for the whole set is chosen first, and only then are the files
 * renamed one by one, so a failure midway leaves the earlier ones under the new name.
 */
#include "platform/store/MoveAside.h"

#include <array>
#include <ctime>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace brimvale::platform {
namespace {

namespace fs = std::filesystem;

// The main file first: if its rename fails, the companions stay where SQLite expects them.
constexpr std::array<std::string_view, 4> kSuffixes = {"", "-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

bool AnyExists(const fs::path& file) {
    for (std::string_view suffix : kSuffixes) {
        std::error_code error;
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        if (fs::exists(fs::symlink_status(WithSuffix(file, suffix), error))) {
            return true;
        }
    }
    return false;
}

} // namespace

fs::path MoveAside(const fs::path& file, const std::string& stamp) {
    const fs::path base = WithSuffix(file, ".corrupt-" + stamp);
    fs::path target = base;
    // With stamp S, a leftover player.db.corrupt-S-wal alone is enough to move on to
    // player.db.corrupt-S-1. The counter is appended to base, not to the last target, so the next
    // try ends in -2 and not in -1-2.
    for (int counter = 1; AnyExists(target); ++counter) {
        target = WithSuffix(base, std::string("-").append(std::to_string(counter)));
    }
    for (std::string_view suffix : kSuffixes) {
        const fs::path from = WithSuffix(file, suffix);
        std::error_code error;
        if (!fs::exists(fs::symlink_status(from, error))) {
            continue;
        }
        const fs::path to = WithSuffix(target, suffix);
        fs::rename(from, to, error);
        if (error) {
            throw std::runtime_error("Cannot move " + from.string() + " aside to " + to.string() + ": " +
                                     error.message());
        }
    }
    return target;
}

std::string FileStamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return std::string(text.data(), length);
}

} // namespace brimvale::platform
