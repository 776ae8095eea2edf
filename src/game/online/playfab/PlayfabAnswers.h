#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/online/playfab/Playfab.h"
#include "game/shell/PlayerProfile.h"

namespace brimvale::game {

// The backend's answer bodies as the game reads them. A body of another shape (a missing member,
// a number for a name, a position beyond 32 bits) throws AnswerError naming the member, which
// the call reports as its failure.
class AnswerError : public std::runtime_error {
public:
    explicit AnswerError(const std::string& message) : std::runtime_error(message) {}
};

PlayerProfile ReadPlayerProfile(const nlohmann::json& body);
std::vector<LeaderboardEntry> ReadLeaderboard(const nlohmann::json& body);

} // namespace brimvale::game
