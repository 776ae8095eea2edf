#pragma once

#include <string_view>

namespace brimvale::game {

// The seasonal event's store keys and its leaderboard's name. The values are those the game
// has always stored under, whatever the season is called this year.
struct HLWConstant {
    HLWConstant() = delete;

    static constexpr std::string_view TIME_START = "TIME_START";
    static constexpr std::string_view PUMPKIN_TOTAL = "TURKEY_TOTAL";
    static constexpr std::string_view PUMPKIN_TOTAL_TEXT = "TURKEY_TOTAL_TEXT";
    static constexpr std::string_view TABLE_NAME = "THANKSGIVING";
    static constexpr std::string_view IS_CHECKED_TOP_100 = "IS_CHECKED_TOP_100";
    // The event screen's one-time coin gift has been claimed.
    static constexpr std::string_view IS_CLAIMED_GOLD = "IsTGClaimedGold";
};

} // namespace brimvale::game
