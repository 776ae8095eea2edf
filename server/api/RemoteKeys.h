#pragma once

#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace brimvale::server {

enum class RemoteValueKind { WholeNumber, Text, Flag };

// A key of the game's remote configuration and the kind of value the game reads from it.
struct RemoteKey {
    std::string_view Name;
    RemoteValueKind Kind;
};

std::span<const RemoteKey> RemoteKeys();

inline constexpr std::size_t MaxRemoteTextBytes = 1000;
inline constexpr int MaxCacheSeconds = 7 * 24 * 3600;

// The values an operator saves, checked key by key: every key must be one the game knows, and
// each value of that key's kind (a whole number that fits the game's 32-bit field, a text, true
// or false). Throws ApiError 400 "invalid_remote_value" naming the first key that is wrong;
// returns the values as the JSON text the game is served. A key left out keeps the game's default.
std::string CheckedRemoteValues(const nlohmann::json& values);

} // namespace brimvale::server
