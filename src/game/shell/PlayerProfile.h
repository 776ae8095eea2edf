#pragma once

#include <string>

namespace brimvale::game {

// The online backend's profile of the signed-in player.
struct PlayerProfile {
    std::string PlayerId;
    std::string DisplayName;
};

} // namespace brimvale::game
