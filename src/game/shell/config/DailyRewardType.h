/*
 * Gives the three claim states of a day tile their integers and their words, converted both ways
 * through one table. Both conversions are constexpr, so they also work in constant expressions.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

// Where a day tile of the daily reward stands relative to the next day to claim.
enum class DailyRewardType : std::int32_t {
    Claimed = 0,
    Current = 1,
    NotClaimed = 2,
};

template <>
struct EnumNames<DailyRewardType> {
    static constexpr std::string_view TypeName = "DailyRewardType";
    static constexpr std::array<std::string_view, 3> Names{
        "Claimed", "Current", "NotClaimed"
    };
};
static_assert(EnumCount<DailyRewardType> == static_cast<std::size_t>(DailyRewardType::NotClaimed) + 1);
static_assert(NamesAreDistinct(EnumNames<DailyRewardType>::Names));

// A value cast from outside 0 to 2, such as 3, yields an empty view instead of reading past the
// table.
constexpr std::string_view ToString(DailyRewardType value) { return EnumToString(value); }

constexpr std::optional<DailyRewardType> DailyRewardTypeFromString(std::string_view name) {
    return EnumFromString<DailyRewardType>(name);
}

} // namespace brimvale::game
