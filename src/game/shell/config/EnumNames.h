#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace brimvale::game {

// The enumerations of the configuration data are plain integers from 0 in declared order,
// and the files name them in words. Each enumeration keeps its words in one table whose
// position is the integer value, so the two can never drift apart. The table lives in a
// specialisation of this template next to the enumeration:
//
//   template <> struct EnumNames<WorldType> {
//       static constexpr std::string_view TypeName = "WorldType";
//       static constexpr std::array<std::string_view, 6> Names{"Earth", ...};
//   };
template <typename E>
struct EnumNames;

template <typename E>
inline constexpr std::size_t EnumCount = EnumNames<E>::Names.size();

// An out-of-range value (a stray integer cast to the enumeration) has no name: empty.
template <typename E>
constexpr std::string_view EnumToString(E value) {
    const auto raw = static_cast<std::underlying_type_t<E>>(value);
    if (raw < 0 || static_cast<std::size_t>(raw) >= EnumCount<E>) {
        return {};
    }
    return EnumNames<E>::Names[static_cast<std::size_t>(raw)];
}

// Exact, case-sensitive match: a designer's "buttonclick" is a typo, not a synonym.
template <typename E>
constexpr std::optional<E> EnumFromString(std::string_view name) {
    for (std::size_t i = 0; i < EnumCount<E>; ++i) {
        if (EnumNames<E>::Names[i] == name) {
            return static_cast<E>(static_cast<std::underlying_type_t<E>>(i));
        }
    }
    return std::nullopt;
}

// For the static_assert beside each table: a name used twice would make one value
// unreachable from the files.
template <std::size_t N>
constexpr bool NamesAreDistinct(const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (names[i] == names[j]) {
                return false;
            }
        }
    }
    return true;
}

} // namespace brimvale::game
