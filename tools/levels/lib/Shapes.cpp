/*
 * Does the geometry for boxes, edges and circles: where a vertical line crosses a shape, how far a
 * point lies from it, and how far it extends left and right. Circles are solved from centre and
 * radius, the other kinds by walking the sides between consecutive points. Skin widens
 * VerticalSpan sideways for polygons and edges but is not part of DistanceTo, so a caller that
 * wants it must subtract it.
 */
#include "lib/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brimvale::game::level_tool {

namespace {

float SegmentDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b)
{
    const engine::Vec2 ab = b - a;
    const float length2 = ab.x * ab.x + ab.y * ab.y;
    // How far along a to b the nearest point lies, clamped below to the two ends. A zero-length
    // side takes t as 0 and measures to a, avoiding a division by zero.
    float t = length2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return (p - (a + ab * t)).Length();
}

bool InsideConvex(const std::vector<engine::Vec2>& points, engine::Vec2 p)
{
    // Either winding: inside when p is on the same side of every edge (on an edge counts).
    bool positive = false;
    bool negative = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const engine::Vec2 a = points[i];
        const engine::Vec2 b = points[(i + 1) % points.size()];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        positive = positive || cross > 0;
        negative = negative || cross < 0;
    }
    return !(positive && negative);
}

} // namespace

Shape Shape::Box(float left, float bottom, float right, float top)
{
    Shape shape;
    shape.Points = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    return shape;
}

Shape Shape::Edge(engine::Vec2 from, engine::Vec2 to)
{
    Shape shape;
    shape.Kind = ShapeKind::Edge;
    shape.Points = {from, to};
    return shape;
}

Shape Shape::Circle(engine::Vec2 centre, float radius)
{
    Shape shape;
    shape.Kind = ShapeKind::Circle;
    shape.Centre = centre;
    shape.Radius = radius;
    return shape;
}

std::optional<Interval> Shape::VerticalSpan(float x) const
{
    if (Kind == ShapeKind::Circle) {
        const float dx = std::fabs(x - Centre.x);
        if (dx > Radius) {
            return std::nullopt;
        }
        // At dx equal to Radius the root is 0 and the span shrinks to a single point.
        const float h = std::sqrt(Radius * Radius - dx * dx);
        return Interval{Centre.y - h, Centre.y + h};
    }
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    bool found = false;
    // An edge's two points make one side; wrapping round would only visit it again backwards.
    const std::size_t count = Kind == ShapeKind::Edge ? 1 : Points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Vec2 a = Points[i];
        const engine::Vec2 b = Points[(i + 1) % Points.size()];
        const float from = std::min(a.x, b.x);
        const float to = std::max(a.x, b.x);
        // Box2D rounds polygons and edges by its skin: a ray along a box's side, or through the end
        // of an edge, still hits it.
        if (x < from - Skin || x > to + Skin) {
            continue;
        }
        // A vertical side has no single y at x and would divide by zero below, so both its ends
        // count.
        if (a.x == b.x) {
            low = std::min({low, a.y, b.y});
            high = std::max({high, a.y, b.y});
        } else {
            // Within the skin, x may lie just past the side's end. For a side from (0, 0) to (1,
            // 10), x 1.005 is taken as 1 and gives y 10 rather than 10.05.
            const float at = std::clamp(x, from, to);
            const float y = a.y + (b.y - a.y) * (at - a.x) / (b.x - a.x);
            low = std::min(low, y);
            high = std::max(high, y);
        }
        found = true;
    }
    if (!found) {
        return std::nullopt;
    }
    return Interval{low, high};
}

float Shape::DistanceTo(engine::Vec2 point) const
{
    if (Kind == ShapeKind::Circle) {
        return std::max(0.0f, (point - Centre).Length() - Radius);
    }
    if (Kind == ShapeKind::Polygon && InsideConvex(Points, point)) {
        return 0;
    }
    float best = std::numeric_limits<float>::max();
    const std::size_t count = Kind == ShapeKind::Edge ? 1 : Points.size();
    for (std::size_t i = 0; i < count; ++i) {
        best = std::min(best, SegmentDistance(point, Points[i], Points[(i + 1) % Points.size()]));
    }
    return best;
}

float Shape::Left() const
{
    if (Kind == ShapeKind::Circle) {
        return Centre.x - Radius;
    }
    // Needs at least one point; a default-made Shape has none.
    float left = Points.front().x;
    for (const auto& p : Points) {
        left = std::min(left, p.x);
    }
    return left;
}

float Shape::Right() const
{
    if (Kind == ShapeKind::Circle) {
        return Centre.x + Radius;
    }
    float right = Points.front().x;
    for (const auto& p : Points) {
        right = std::max(right, p.x);
    }
    return right;
}

} // namespace brimvale::game::level_tool
