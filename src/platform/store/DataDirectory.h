#pragma once

#include <filesystem>

namespace brimvale::platform {

// The folder the operating system gives this game for its own files (on desktop Linux under
// $XDG_DATA_HOME or ~/.local/share, on phones inside the app's sandbox), created if needed. When
// SDL cannot provide one, the current directory is used and a warning says so: the game can
// still run and keep its progress, only in a less expected place.
std::filesystem::path DefaultDataDirectory();

// Where the player store lives inside a data directory.
std::filesystem::path StoreFile(const std::filesystem::path& dataDir);

} // namespace brimvale::platform
