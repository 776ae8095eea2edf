#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

// What wins a level; every enemy, item and princess also carries one to say what it counts
// as. Each enemy kind sits at its EnemyType value plus 3, but the game never converts between
// the two: levels author both.
enum class LevelTarget : std::int32_t {
    None = 0,
    Princess = 1,
    Chest = 2,
    Bear = 3,
    Buynip = 4,
    Demon = 5,
    Dragon = 6,
    DragonGold = 7,
    DragonHead = 8,
    Enemy = 9,
    EnemyHorn = 10,
    Fire = 11,
    Ghost = 12,
    Goblin = 13,
    IceDragon = 14,
    Jung = 15,
    Kappa = 16,
    PoisonSnake = 17,
    PoliceStick = 18,
    Spider = 19,
    Umibozu = 20,
    Wendigo = 21,
    Wolf = 22,
    WolfGhost = 23,
    Yeti = 24,
    EnemyNormal = 25,
    Tower = 26,
    KillAll = 27,
};

template <>
struct EnumNames<LevelTarget> {
    static constexpr std::string_view TypeName = "LevelTarget";
    static constexpr std::array<std::string_view, 28> Names{
        "None", "Princess", "Chest", "Bear", "Buynip", "Demon", "Dragon", "DragonGold",
        "DragonHead", "Enemy", "EnemyHorn", "Fire", "Ghost", "Goblin", "IceDragon", "Jung", "Kappa",
        "PoisonSnake", "PoliceStick", "Spider", "Umibozu", "Wendigo", "Wolf", "WolfGhost", "Yeti",
        "EnemyNormal", "Tower", "KillAll"
    };
};
static_assert(EnumCount<LevelTarget> == static_cast<std::size_t>(LevelTarget::KillAll) + 1);
static_assert(NamesAreDistinct(EnumNames<LevelTarget>::Names));

constexpr std::string_view ToString(LevelTarget value) { return EnumToString(value); }

constexpr std::optional<LevelTarget> LevelTargetFromString(std::string_view name) {
    return EnumFromString<LevelTarget>(name);
}

} // namespace brimvale::game
