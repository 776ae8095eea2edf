/*
 * Pairs each unlock route with its word, stored at the position equal to its value. Text that
 * matches no word gives nullopt, leaving the caller to decide how to report it.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

// The one route by which a skin is unlocked.
enum class SkinType : std::int32_t {
    // SkinData starts from this route.
    Coin = 0,
    Ads = 1,
    Daily = 2,
    Facebook = 3,
    Achievement = 4,
    Giftcode = 5,
    Halloween = 6,
};

template <>
struct EnumNames<SkinType> {
    static constexpr std::string_view TypeName = "SkinType";
    static constexpr std::array<std::string_view, 7> Names{
        "Coin", "Ads", "Daily", "Facebook", "Achievement", "Giftcode", "Halloween"
    };
};
static_assert(EnumCount<SkinType> == static_cast<std::size_t>(SkinType::Halloween) + 1);
// A table with two words left out also fails here, since both missing entries would be equal empty
// views.
static_assert(NamesAreDistinct(EnumNames<SkinType>::Names));

constexpr std::string_view ToString(SkinType value) { return EnumToString(value); }

constexpr std::optional<SkinType> SkinTypeFromString(std::string_view name) {
    return EnumFromString<SkinType>(name);
}

} // namespace brimvale::game
