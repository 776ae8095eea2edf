#pragma once

namespace brimvale::engine {

// Where a block sits inside a box: texts in their rectangle, labels around their anchor, the
// children of a layout group inside its padding.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 for left, 0.5 for centre, 1 for right.
constexpr float HorizontalFraction(Alignment a)
{
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}

// 0 for upper, 0.5 for middle, 1 for lower: measured downwards, as on screen.
constexpr float VerticalFraction(Alignment a)
{
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

} // namespace brimvale::engine
