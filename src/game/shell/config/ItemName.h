/*
 * Numbers the items and keeps their words in a table at the same positions, which ToString indexes
 * and ItemNameFromString searches. Several words also occur in other enumerations with other
 * values, so a word or number means something only together with its type.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

// What an item is; picks its sounds, its weapon effects and the quest counters it raises.
enum class ItemName : std::int32_t {
    Archery = 0,
    Axe = 1,
    Blood = 2,
    Electric = 3,
    // EnemyType::Fire is 8; scoped enumerations keep the two from being mixed without a cast.
    Fire = 4,
    Ice = 5,
    Katana = 6,
    Knife = 7,
    Mace = 8,
    Poison = 9,
    Pollaxe = 10,
    Shuriken = 11,
    Sword = 12,
    Bomb = 13,
    Bow = 14,
    Thorn = 15,
    Wall = 16,
    Food = 17,
    Gloves = 18,
    HolyWater = 19,
    Key = 20,
    Shield = 21,
    // ItemType also has a Chest, with value 3, and a Tower, with value 4.
    Chest = 22,
    Claws = 23,
    Tower = 24,
};

template <>
struct EnumNames<ItemName> {
    static constexpr std::string_view TypeName = "ItemName";
    static constexpr std::array<std::string_view, 25> Names{
        "Archery", "Axe", "Blood", "Electric", "Fire", "Ice", "Katana", "Knife", "Mace", "Poison",
        "Pollaxe", "Shuriken", "Sword", "Bomb", "Bow", "Thorn", "Wall", "Food", "Gloves",
        "HolyWater", "Key", "Shield", "Chest", "Claws", "Tower"
    };
};
static_assert(EnumCount<ItemName> == static_cast<std::size_t>(ItemName::Tower) + 1);
static_assert(NamesAreDistinct(EnumNames<ItemName>::Names));

constexpr std::string_view ToString(ItemName value) { return EnumToString(value); }

// The type is part of the function's name because overloads cannot differ in return type alone;
// ToString can be overloaded on its argument.
constexpr std::optional<ItemName> ItemNameFromString(std::string_view name) {
    return EnumFromString<ItemName>(name);
}

} // namespace brimvale::game
