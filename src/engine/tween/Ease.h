#pragma once

#include <optional>
#include <string_view>

namespace brimvale::engine {

// Named easing curves. Every curve maps normalised time t in [0, 1] to progress, 0 at the start
// and 1 at the end; Back and Elastic overshoot in between, Flash swings between 0 and 1.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

// The ease a tween gets when it names none: a gentle settle that reads as natural for fades,
// fills and UI moves.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// How many times a Flash curve travels between start and end. Odd, so that it finishes at the end:
// 0 -> 1 -> 0 -> 1 -> 0 -> 1, i.e. the value lights up three times.
inline constexpr int kFlashLegs = 5;

// Progress along `ease` at normalised time t; t outside [0, 1] is clamped.
//
// The Flash family is a smooth pulse train, (1 - cos(pi * kFlashLegs * w)) / 2, so each leg eases in
// and out and the value never leaves [0, 1] (safe for alpha). The variants differ only in how the
// pulses are spaced in time: w = t for Flash, t^2 for InFlash (pulses speed up), 1 - (1 - t)^2 for
// OutFlash (fast pulses that slow down and settle), the quadratic in-out for InOutFlash.
float Evaluate(Ease ease, float t);

// The name used in configuration and level files, e.g. "OutQuint".
std::string_view EaseName(Ease ease);

// The ease with exactly that name (case-sensitive), or nothing if there is none.
std::optional<Ease> EaseFromName(std::string_view name);

} // namespace brimvale::engine
