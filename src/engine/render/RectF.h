#pragma once

#include <algorithm>

#include "engine/core/Vec2.h"

namespace brimvale::engine {

// An axis-aligned rectangle: its smallest corner and its size. Whether "smallest y" is the top
// (screen and UI, y down) or the bottom (world, y up) depends on the space it is in.
struct RectF {
    float X = 0;
    float Y = 0;
    float W = 0;
    float H = 0;

    constexpr RectF() = default;
    constexpr RectF(float x, float y, float w, float h) : X(x), Y(y), W(w), H(h) {}
    static constexpr RectF FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 Min() const { return {X, Y}; }
    constexpr Vec2 Max() const { return {X + W, Y + H}; }
    constexpr Vec2 Size() const { return {W, H}; }
    constexpr Vec2 Centre() const { return {X + W / 2, Y + H / 2}; }
    constexpr bool IsEmpty() const { return W <= 0 || H <= 0; }
    // Half-open, so that two rectangles sharing an edge never both contain a point on it.
    constexpr bool Contains(Vec2 p) const { return p.x >= X && p.x < X + W && p.y >= Y && p.y < Y + H; }

    constexpr RectF Intersect(const RectF& o) const
    {
        const float x0 = std::max(X, o.X);
        const float y0 = std::max(Y, o.Y);
        const float x1 = std::min(X + W, o.X + o.W);
        const float y1 = std::min(Y + H, o.Y + o.H);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }

    constexpr bool operator==(const RectF&) const = default;
};

} // namespace brimvale::engine
