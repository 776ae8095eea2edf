/*
 * Turns the backend's JSON bodies into the game's structs, checking type and range before a value
 * is converted. Text and Whole fetch their value through Member and are given the path of the
 * object at hand, so an error can say where it arose. One bad row fails the whole leaderboard;
 * none is skipped.
 */
#include "game/online/playfab/PlayfabAnswers.h"

#include <cstdint>
#include <limits>

namespace brimvale::game {

namespace {

// Returns a reference into the given object, valid only as long as that body lives.
const nlohmann::json& Member(const nlohmann::json& object, const char* name, const std::string& at)
{
    if (!object.is_object()) {
        throw AnswerError(at + ": expected an object");
    }
    const auto it = object.find(name);
    if (it == object.end()) {
        throw AnswerError(at + "." + name + ": missing");
    }
    return *it;
}

std::string Text(const nlohmann::json& object, const char* name, const std::string& at)
{
    const nlohmann::json& value = Member(object, name, at);
    if (!value.is_string()) {
        throw AnswerError(at + "." + name + ": expected a string");
    }
    return value.get<std::string>();
}

std::int32_t Whole(const nlohmann::json& object, const char* name, const std::string& at)
{
    const nlohmann::json& value = Member(object, name, at);
    // Unsigned values are tested as such, since 2^64-1 read as signed would turn into -1 and pass.
    // A number with a fraction, such as 1.5, is no integer and fails.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                          : value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) {
        throw AnswerError(at + "." + name + ": expected a 32-bit whole number");
    }
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

} // namespace

PlayerProfile ReadPlayerProfile(const nlohmann::json& body)
{
    return {Text(body, "playerId", "profile"), Text(body, "displayName", "profile")};
}

std::vector<LeaderboardEntry> ReadLeaderboard(const nlohmann::json& body)
{
    const nlohmann::json& rows = Member(body, "entries", "leaderboard");
    if (!rows.is_array()) {
        throw AnswerError("leaderboard.entries: expected an array");
    }
    std::vector<LeaderboardEntry> entries;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // For the fourth row a missing score reads "leaderboard.entries[3].value: missing".
        const std::string at = "leaderboard.entries[" + std::to_string(i) + "]";
        const nlohmann::json& e = rows[i];
        // The values go in by the order of LeaderboardEntry's fields; swapping the two whole
        // numbers would still compile.
        entries.push_back({Text(e, "displayName", at), Whole(e, "position", at), Whole(e, "value", at),
                           Text(e, "playerId", at)});
    }
    return entries;
}

} // namespace brimvale::game
