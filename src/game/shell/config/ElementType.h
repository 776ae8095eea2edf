/*
 * Pairs the two floor shapes with their words, so that text and value convert through a single
 * table.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

// A floor segment's shape: a level's floors are chains of tiles, flat or rising.
enum class ElementType : std::int32_t {
    Roads = 0,
    Stairs = 1,
};

// Must stand before the assertions and functions below, which instantiate it; the primary template
// has no definition to fall back on.
template <>
struct EnumNames<ElementType> {
    static constexpr std::string_view TypeName = "ElementType";
    static constexpr std::array<std::string_view, 2> Names{
        "Roads", "Stairs"
    };
};
static_assert(EnumCount<ElementType> == static_cast<std::size_t>(ElementType::Stairs) + 1);
static_assert(NamesAreDistinct(EnumNames<ElementType>::Names));

constexpr std::string_view ToString(ElementType value) { return EnumToString(value); }

// "Stairs" gives Stairs, while "stairs" gives nullopt.
constexpr std::optional<ElementType> ElementTypeFromString(std::string_view name) {
    return EnumFromString<ElementType>(name);
}

} // namespace brimvale::game
