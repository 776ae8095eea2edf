#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brimvale::server {

// What the server accepts from a client; docs/backend.md states the same rules for client
// writers. Each *Problem returns what is wrong, or nothing when the text is good.

inline constexpr std::size_t MaxDisplayNameLength = 40; // characters (code points)
inline constexpr std::size_t MaxCustomIdLength = 100;   // bytes
inline constexpr int MaxLeaderboardResults = 100;
// A deeper page would only make the database skip rows for nobody: no client reads that far.
inline constexpr std::int64_t MaxStartPosition = 1'000'000;

// Valid UTF-8, 1 to 40 characters, no control characters (U+0000-U+001F, U+007F-U+009F, and
// the line and paragraph separators U+2028, U+2029). Spaces and "|" are allowed: the game
// writes "name|CC".
std::optional<std::string> DisplayNameProblem(std::string_view name);

// 1 to 100 printable ASCII characters without spaces (the game sends a GUID).
std::optional<std::string> CustomIdProblem(std::string_view customId);

// The statistics (leaderboard tables) the game keeps: "WORLD", "THANKSGIVING", and one per
// country: exactly two upper-case letters A-Z.
bool IsStatisticName(std::string_view name);

// The id a device gives one batch of reports (the poster sends 32 hex digits): 16 to 64
// letters, digits or "-".
bool IsBatchId(std::string_view id);

// A title id the server may be set up with: 1 to 32 letters and digits.
bool IsTitleId(std::string_view title);

} // namespace brimvale::server
