/*
 * Numbers the enemy kinds from 0 and keeps their words in a table at the same positions, which
 * both conversions below use. The numbers belong to this enumeration alone, even where another one
 * uses the same words.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

// The kind of an enemy; picks its sounds, effects and quest counters.
enum class EnemyType : std::int32_t {
    Bear = 0,
    Buynip = 1,
    Demon = 2,
    Dragon = 3,
    // DailyQuestType has DragonGold at 23 and DragonEnemy at 4, so casting this value to a quest
    // type would count the wrong dragon.
    DragonGold = 4,
    DragonHead = 5,
    Enemy = 6,
    EnemyHorn = 7,
    Fire = 8,
    Ghost = 9,
    Goblin = 10,
    IceDragon = 11,
    Jung = 12,
    Kappa = 13,
    PoisonSnake = 14,
    PoliceStick = 15,
    Spider = 16,
    Umibozu = 17,
    Wendigo = 18,
    Wolf = 19,
    WolfGhost = 20,
    Yeti = 21,
    // The matching quest word is NormalEnemy, so carrying the name across by text finds nothing.
    EnemyNormal = 22,
};

template <>
struct EnumNames<EnemyType> {
    static constexpr std::string_view TypeName = "EnemyType";
    static constexpr std::array<std::string_view, 23> Names{
        "Bear", "Buynip", "Demon", "Dragon", "DragonGold", "DragonHead", "Enemy", "EnemyHorn",
        "Fire", "Ghost", "Goblin", "IceDragon", "Jung", "Kappa", "PoisonSnake", "PoliceStick",
        "Spider", "Umibozu", "Wendigo", "Wolf", "WolfGhost", "Yeti", "EnemyNormal"
    };
};
static_assert(EnumCount<EnemyType> == static_cast<std::size_t>(EnemyType::EnemyNormal) + 1);
static_assert(NamesAreDistinct(EnumNames<EnemyType>::Names));

constexpr std::string_view ToString(EnemyType value) { return EnumToString(value); }

constexpr std::optional<EnemyType> EnemyTypeFromString(std::string_view name) {
    return EnumFromString<EnemyType>(name);
}

} // namespace brimvale::game
