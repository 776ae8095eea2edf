#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brimvale::engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Where a ray from the centre of the unit square, at `turn` (0..1 of a full turn, clockwise
// from twelve o'clock on screen), meets the square's edge.
Vec2 EdgePoint(float turn, bool fromBottom, bool clockwise)
{
    float angle = turn * 2 * Pi;
    if (!clockwise) {
        angle = -angle;
    }
    if (fromBottom) {
        angle += Pi;
    }
    const Vec2 d{std::sin(angle), -std::cos(angle)};
    const float reach = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return {0.5f + d.x * reach, 0.5f + d.y * reach};
}

} // namespace

std::vector<Vec2> FillPolygon(FillMethod method, float amount, bool fromEnd, bool clockwise)
{
    const float t = std::clamp(amount, 0.0f, 1.0f);
    if (t <= 0) {
        return {};
    }
    switch (method) {
    case FillMethod::None:
        return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    case FillMethod::Horizontal: {
        const float u0 = fromEnd ? 1 - t : 0;
        const float u1 = fromEnd ? 1 : t;
        return {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
    }
    case FillMethod::Vertical: {
        const float v0 = fromEnd ? 0 : 1 - t;
        const float v1 = fromEnd ? t : 1;
        return {{0, v0}, {1, v0}, {1, v1}, {0, v1}};
    }
    case FillMethod::Radial: {
        std::vector<Vec2> points{{0.5f, 0.5f}, EdgePoint(0, fromEnd, clockwise)};
        // The square's corners sit at 1/8, 3/8, 5/8 and 7/8 of a turn from the start.
        for (float corner = 0.125f; corner < t; corner += 0.25f) {
            points.push_back(EdgePoint(corner, fromEnd, clockwise));
        }
        points.push_back(EdgePoint(t, fromEnd, clockwise));
        return points;
    }
    }
    return {};
}

std::vector<Vec2> RoundedRectPolygon(const RectF& rect, float radius, int segments)
{
    const float r = std::clamp(radius, 0.0f, std::min(rect.W, rect.H) / 2);
    if (r <= 0 || segments < 1) {
        return {{rect.X, rect.Y}, {rect.X + rect.W, rect.Y}, {rect.X + rect.W, rect.Y + rect.H}, {rect.X, rect.Y + rect.H}};
    }
    const Vec2 centres[4] = {{rect.X + rect.W - r, rect.Y + r},
                             {rect.X + rect.W - r, rect.Y + rect.H - r},
                             {rect.X + r, rect.Y + rect.H - r},
                             {rect.X + r, rect.Y + r}};
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(4 * (segments + 1)));
    for (int corner = 0; corner < 4; ++corner) {
        // Each corner sweeps a quarter turn, starting a quarter turn on from the last.
        const float start = -Pi / 2 + static_cast<float>(corner) * Pi / 2;
        for (int i = 0; i <= segments; ++i) {
            const float a = start + (Pi / 2) * static_cast<float>(i) / static_cast<float>(segments);
            points.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
        }
    }
    return points;
}

} // namespace brimvale::engine
