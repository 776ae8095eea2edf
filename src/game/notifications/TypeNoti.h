#pragma once

#include <cstdint>
#include <string_view>

namespace brimvale::game {

// How a reminder is delivered.
enum class TypeNoti : std::int32_t {
    OnceTime = 0, // once
    Repeat = 1,   // then again at a fixed interval
};

constexpr std::string_view ToString(TypeNoti type) { return type == TypeNoti::Repeat ? "Repeat" : "OnceTime"; }

} // namespace brimvale::game
