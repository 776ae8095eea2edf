/*
 * Ties each world to its stored integer and its name, with compile-time checks and conversions
 * both ways.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

// The six worlds of the universe; stored as its integer under the current-world key.
enum class WorldType : std::int32_t {
    // Saved games hold these numbers, so after a renumbering a stored 3 would no longer mean Jade.
    Earth = 0,
    Desert = 1,
    Inferno = 2,
    Jade = 3,
    Olympus = 4,
    Iceland = 5,
};

template <>
struct EnumNames<WorldType> {
    static constexpr std::string_view TypeName = "WorldType";
    // Position is the only link to the integers above: Jade is 3 and so stands fourth.
    static constexpr std::array<std::string_view, 6> Names{
        "Earth", "Desert", "Inferno", "Jade", "Olympus", "Iceland"
    };
};
static_assert(EnumCount<WorldType> == static_cast<std::size_t>(WorldType::Iceland) + 1);
static_assert(NamesAreDistinct(EnumNames<WorldType>::Names));

constexpr std::string_view ToString(WorldType value) { return EnumToString(value); }

constexpr std::optional<WorldType> WorldTypeFromString(std::string_view name) {
    return EnumFromString<WorldType>(name);
}

} // namespace brimvale::game
