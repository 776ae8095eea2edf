#pragma once

namespace brimvale::game {

// A 3-component vector as authored for UI previews (local position, scale, Euler angles in
// degrees). Only the canvas reads it, so it stays a plain value without arithmetic.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const Vec3&) const = default;
};

} // namespace brimvale::game
