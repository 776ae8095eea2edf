#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

// Which of the decorative motions a placed object plays: a hammer's swing (HammerAnimation), a
// hop (JumpAnimation), a pulse (ScaleAnimation), a float (WavyAnimation), or none.
enum class MotionType : std::int32_t {
    None = 0,
    Swing = 1,
    Hop = 2,
    Pulse = 3,
    Float = 4,
};

template <>
struct EnumNames<MotionType> {
    static constexpr std::string_view TypeName = "MotionType";
    static constexpr std::array<std::string_view, 5> Names{"None", "Swing", "Hop", "Pulse", "Float"};
};
static_assert(EnumCount<MotionType> == static_cast<std::size_t>(MotionType::Float) + 1);
static_assert(NamesAreDistinct(EnumNames<MotionType>::Names));

// How an authored object moves: the motion and what it overrides of that motion's defaults
// (0 keeps the default).
struct MotionSetting {
    MotionType Motion = MotionType::None;
    float Duration = 0; // the swing's forward half, one hop, one half of a pulse or a float
    float Amount = 0;   // the swing's forward angle, the height of a hop or float, the pulse's peak scale
    float Delay = 0;    // before the first hop

    bool operator==(const MotionSetting&) const = default;
};

} // namespace brimvale::game
