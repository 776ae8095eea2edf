/*
 * Defines the two skinned characters and ties each to a text name for conversion in both
 * directions, with compile-time checks on the number of names and on repeats.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

// Which of the two skinned characters a preview or skin list belongs to.
enum class CharacterType : std::int32_t {
    Hero = 0,
    Princess = 1,
};

template <>
struct EnumNames<CharacterType> {
    static constexpr std::string_view TypeName = "CharacterType";
    static constexpr std::array<std::string_view, 2> Names{
        "Hero", "Princess"
    };
};
// The last value is 1, so two names are expected; their order is not checked and must follow the
// enumerators.
static_assert(EnumCount<CharacterType> == static_cast<std::size_t>(CharacterType::Princess) + 1);
static_assert(NamesAreDistinct(EnumNames<CharacterType>::Names));

constexpr std::string_view ToString(CharacterType value) { return EnumToString(value); }

constexpr std::optional<CharacterType> CharacterTypeFromString(std::string_view name) {
    return EnumFromString<CharacterType>(name);
}

} // namespace brimvale::game
