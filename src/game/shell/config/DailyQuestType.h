/*
 * Ties each kind of quest event to an integer and to the word that names it in text. The table is
 * indexed by the enumeration's value: ToString reads it by position, and DailyQuestTypeFromString
 * searches it and turns the position found back into a value. Inserting or reordering a value
 * therefore means making the same change in the table.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

// The game event a daily quest counts.
enum class DailyQuestType : std::int32_t {
    NormalEnemy = 0,
    WolfEnemy = 1,
    DemonEnemy = 2,
    GhostEnemy = 3,
    DragonEnemy = 4,
    BearEnemy = 5,
    Princess = 6,
    Chest = 7,
    LevelPassed = 8,
    LoginFacebook = 9,
    CompleteEarth = 10,
    CompleteDesert = 11,
    CompleteIceland = 12,
    CompleteInferno = 13,
    CompleteJade = 14,
    CompleteOlympus = 15,
    BuySkin = 16,
    GetShield = 17,
    GetFood = 18,
    GetSword = 19,
    GetGloves = 20,
    PushWall = 21,
    GetHolyWater = 22,
    DragonGold = 23,
    Fire = 24,
    PoliceStick = 25,
    Spider = 26,
    Yeti = 27,
    LogIntoTheGame = 28,
    WatchVideoReward = 29,
};

template <>
struct EnumNames<DailyQuestType> {
    static constexpr std::string_view TypeName = "DailyQuestType";
    // Order is matched by hand: "DragonGold" is entry 23 because DragonGold is 23. The assertions
    // below check the size and repeated words, not the order.
    static constexpr std::array<std::string_view, 30> Names{
        "NormalEnemy", "WolfEnemy", "DemonEnemy", "GhostEnemy", "DragonEnemy", "BearEnemy",
        "Princess", "Chest", "LevelPassed", "LoginFacebook", "CompleteEarth", "CompleteDesert",
        "CompleteIceland", "CompleteInferno", "CompleteJade", "CompleteOlympus", "BuySkin",
        "GetShield", "GetFood", "GetSword", "GetGloves", "PushWall", "GetHolyWater", "DragonGold",
        "Fire", "PoliceStick", "Spider", "Yeti", "LogIntoTheGame", "WatchVideoReward"
    };
};
// Names the last enumerator, so a value appended after it must take its place here.
static_assert(EnumCount<DailyQuestType> == static_cast<std::size_t>(DailyQuestType::WatchVideoReward) + 1);
static_assert(NamesAreDistinct(EnumNames<DailyQuestType>::Names));

constexpr std::string_view ToString(DailyQuestType value) { return EnumToString(value); }

constexpr std::optional<DailyQuestType> DailyQuestTypeFromString(std::string_view name) {
    return EnumFromString<DailyQuestType>(name);
}

} // namespace brimvale::game
