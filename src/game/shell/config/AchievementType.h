/*
 * Defines the kinds of count an achievement can keep and ties each to a text name, so that a value
 * can be turned into a string and a string back into a value. The names stand in the order of the
 * enumerators, and compile-time checks stop the build when the two lists differ in length or a
 * name is repeated.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

// The lifelong count an achievement keeps.
enum class AchievementType : std::int32_t {
    NormalEnemy = 0,
    WolfEnemy = 1,
    DemonEnemy = 2,
    GhostEnemy = 3,
    DragonEnemy = 4,
    BearEnemy = 5,
    Princess = 6,
    Chest = 7,
    BuySkin = 8,
    PlayToLevel = 9,
    CompleteEarth = 10,
    CompleteDesert = 11,
    CompleteIceland = 12,
    CompleteInferno = 13,
    CompleteJade = 14,
    CompleteOlympus = 15,
    JoinGroupFacebookSuccessfully = 16,
    ClaimDailyReward = 17,
};

template <>
struct EnumNames<AchievementType> {
    static constexpr std::string_view TypeName = "AchievementType";
    static constexpr std::array<std::string_view, 18> Names{
        "NormalEnemy", "WolfEnemy", "DemonEnemy", "GhostEnemy", "DragonEnemy", "BearEnemy",
        "Princess", "Chest", "BuySkin", "PlayToLevel", "CompleteEarth", "CompleteDesert",
        "CompleteIceland", "CompleteInferno", "CompleteJade", "CompleteOlympus",
        "JoinGroupFacebookSuccessfully", "ClaimDailyReward"
    };
};
// The last value is 17, so 18 names are expected. Two names in swapped order would still pass, and
// a kind added at the end must replace ClaimDailyReward here.
static_assert(EnumCount<AchievementType> == static_cast<std::size_t>(AchievementType::ClaimDailyReward) + 1);
static_assert(NamesAreDistinct(EnumNames<AchievementType>::Names));

constexpr std::string_view ToString(AchievementType value) { return EnumToString(value); }

constexpr std::optional<AchievementType> AchievementTypeFromString(std::string_view name) {
    return EnumFromString<AchievementType>(name);
}

} // namespace brimvale::game
