/*
 * Accepts only points that form a convex outline and hands them to Box2D as a single piece. The
 * constructor and the setter share one check, which measures how the outline turns at each corner.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>
#include <numbers>

namespace brimvale::engine {

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points, Vec2 offset)
    : Collider("PolygonCollider2D", offset), points_(std::move(points))
{
    CheckPoints(points_, "PolygonCollider2D");
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points)
{
    CheckPoints(points, Where());
    points_ = std::move(points);
    OutlineChanged();
}

void PolygonCollider2D::CheckPoints(const std::vector<Vec2>& points, const std::string& where)
{
    const auto n = static_cast<int>(points.size());
    // Comes first because the corner loop below needs three points to form a corner and takes
    // remainders by n.
    Require(n >= 3 && n <= ShapePiece::MaxPoints, where,
            "a polygon takes 3 to " + std::to_string(ShapePiece::MaxPoints) + " points, got " + std::to_string(n));
    for (const Vec2& p : points) {
        Require(std::isfinite(p.x) && std::isfinite(p.y), where, "points must be finite, got " + Text(p));
    }
    // Convex and simple: every corner turns the same way, and the turns add up to one full
    // circle (a star turns the same way at every corner but goes round twice).
    float turning = 0;
    int sign = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % n];
        const Vec2 c = points[(i + 2) % n];
        const Vec2 u = b - a;
        const Vec2 v = c - b;
        // Positive for a left turn at b, negative for a right turn, 0 when the three points are in
        // line or two coincide.
        const float cross = u.x * v.y - u.y * v.x;
        const int turn = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        // The first corner sets the direction, so either way round is accepted.
        Require(turn != 0 && (sign == 0 || turn == sign), where,
                "the points must go round a convex outline in order (no dents, no repeated or "
                "collinear points); the corner at " + Text(b) + " breaks it");
        sign = turn;
        // Adds the signed angle at b. A square gives four quarter turns, 2 pi in all; a
        // five-pointed star gives five of 4 pi / 5, which is 4 pi and refused below.
        turning += std::atan2(cross, u.x * v.x + u.y * v.y);
    }
    Require(std::fabs(std::fabs(turning) - 2 * std::numbers::pi_v<float>) < 0.01f, where,
            "the points must go round the outline once, not cross over themselves");
}

void PolygonCollider2D::Outline(std::vector<ShapePiece>& out) const
{
    // Shifts a copy, so Points() still returns the points without the offset.
    std::vector<Vec2> shifted = points_;
    for (Vec2& p : shifted) {
        p += Offset();
    }
    out.push_back(ShapePiece::Polygon(shifted));
}

} // namespace brimvale::engine
