#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

// How the hero handles an item he runs into: worn, wielded, suffered, opened or reached; the
// princess's own item is handled by her rescue.
enum class ItemType : std::int32_t {
    Equipment = 0,
    Weapon = 1,
    Trap = 2,
    Chest = 3,
    Tower = 4,
    Princess = 5,
};

template <>
struct EnumNames<ItemType> {
    static constexpr std::string_view TypeName = "ItemType";
    static constexpr std::array<std::string_view, 6> Names{
        "Equipment", "Weapon", "Trap", "Chest", "Tower", "Princess"
    };
};
static_assert(EnumCount<ItemType> == static_cast<std::size_t>(ItemType::Princess) + 1);
static_assert(NamesAreDistinct(EnumNames<ItemType>::Names));

constexpr std::string_view ToString(ItemType value) { return EnumToString(value); }

constexpr std::optional<ItemType> ItemTypeFromString(std::string_view name) {
    return EnumFromString<ItemType>(name);
}

} // namespace brimvale::game
