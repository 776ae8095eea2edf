#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

// How a trap hurts the hero: a wall he pushes, thorns and arrows he runs through, a bomb.
enum class TrapType : std::int32_t {
    Wall = 0,
    Thorn = 1,
    Bow = 2,
    Bomb = 3,
};

template <>
struct EnumNames<TrapType> {
    static constexpr std::string_view TypeName = "TrapType";
    static constexpr std::array<std::string_view, 4> Names{
        "Wall", "Thorn", "Bow", "Bomb"
    };
};
static_assert(EnumCount<TrapType> == static_cast<std::size_t>(TrapType::Bomb) + 1);
static_assert(NamesAreDistinct(EnumNames<TrapType>::Names));

constexpr std::string_view ToString(TrapType value) { return EnumToString(value); }

constexpr std::optional<TrapType> TrapTypeFromString(std::string_view name) {
    return EnumFromString<TrapType>(name);
}

} // namespace brimvale::game
