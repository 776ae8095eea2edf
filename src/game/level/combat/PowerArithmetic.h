#pragma once

#include <cmath>
#include <cstdint>

namespace brimvale::game {

// A level's numbers are authored small (the shipped ones stay within a hundred), but a
// multiplier taken again and again, or a hostile map, would carry a power past 32 bits. The
// reader holds every authored number to these bounds, and every sum and product of powers is
// taken wide and held to MaxPower, so a fight between in-range numbers keeps its rules and no
// fight can wrap around. The level tool's solver computes with the same functions.
inline constexpr std::int32_t MaxAuthoredPower = 1'000'000;
inline constexpr double MaxAuthoredMultiplier = 100.0;
inline constexpr std::int32_t MaxPower = 1'000'000'000;

constexpr std::int32_t ClampPower(std::int64_t power)
{
    return static_cast<std::int32_t>(power > MaxPower ? MaxPower : power < -MaxPower ? -MaxPower : power);
}

// A product taken in floating point, truncated towards zero as an integer cast would.
inline std::int32_t ClampPower(double power)
{
    if (std::isnan(power)) {
        return 0;
    }
    return ClampPower(static_cast<std::int64_t>(std::trunc(std::fmax(std::fmin(power, MaxPower), -MaxPower))));
}

constexpr std::int32_t AddPower(std::int32_t power, std::int32_t gain)
{
    return ClampPower(static_cast<std::int64_t>(power) + gain);
}

// The size of a foe's power, which the hero's must exceed; -2147483648 has no 32-bit size.
constexpr std::int64_t PowerSize(std::int32_t power)
{
    return power < 0 ? -static_cast<std::int64_t>(power) : power;
}

} // namespace brimvale::game
