#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace brimvale::platform {

// A store file that cannot be used is renamed, never deleted: the player's progress may still be
// recoverable by hand from it, and a support request can ask for it.
//
// Renames `file` to `<name>.corrupt-<stamp>` in the same folder, together with the SQLite
// companions that belong to it (`-wal`, `-shm`, `-journal`), which keep their suffixes so the set
// still opens as one database. When a name of that set is taken, `-1`, `-2`, ... is appended to
// the stamp. Returns the new path of `file`. Throws std::runtime_error naming both paths when a
// rename fails; nothing is removed in that case either.
std::filesystem::path MoveAside(const std::filesystem::path& file, const std::string& stamp);

// `when` in local time as YYYYMMDD-HHMMSS, the form used in moved-aside file names.
std::string FileStamp(std::chrono::system_clock::time_point when);

} // namespace brimvale::platform
