#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/shell/PlayerProfile.h"

namespace brimvale::game {

// One row of a leaderboard as the backend returns it.
struct LeaderboardEntry {
    std::string DisplayName; // "name|CC" as written at login
    int Position = 0;        // 0-based rank
    std::int32_t StatValue = 0;
    std::string PlayerId;
};

// Every call of the game to its backend. Each returns at once; the result or the error comes
// later on the main thread through the callbacks given. Where the error callback is empty, a
// failure calls nothing.
class Playfab {
public:
    using Done = std::function<void()>;
    using Failed = std::function<void(const std::string& error)>;

    // The backend title of the game: the setting "backend.titleId".
    static std::string TitleId();
    static constexpr int MaxResultsCount = 100;

    // Logs in with the device's custom id, creating the account when there is none.
    static void Login(Done result, Failed error = {});
    static void UpdateDisplayName(const std::string& displayName, Done result, Failed error = {});
    static void UpdateScore(const std::string& nameTable, std::int32_t score, Done result, Failed error = {});
    static void GetPlayerProfile(std::function<void(const PlayerProfile&)> result, Failed error = {});
    // Up to MaxResultsCount entries from `startPosition`, in position order.
    static void GetLeaderboard(const std::string& nameTable, int startPosition,
                               std::function<void(const std::vector<LeaderboardEntry>&)> result, Failed error = {});
    // Whether the player is among the first hundred of the table; a failing step never answers.
    static void IsTop100(const std::string& tableName, std::function<void(bool)> action);
};

} // namespace brimvale::game
