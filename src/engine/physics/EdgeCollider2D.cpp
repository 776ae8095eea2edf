/*
 * Turns a list of points into the separate segments that Box2D collides with. The constructor and
 * the setter put their points through the same check, so Outline works from at least two finite
 * points.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <cmath>

namespace brimvale::engine {

EdgeCollider2D::EdgeCollider2D(std::vector<Vec2> points, Vec2 offset)
    : Collider("EdgeCollider2D", offset), points_(std::move(points))
{
    CheckPoints(points_, "EdgeCollider2D");
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points)
{
    // Checked while the old points are still in place; only after that are they replaced and the
    // outline reported as changed.
    CheckPoints(points, Where());
    points_ = std::move(points);
    OutlineChanged();
}

void EdgeCollider2D::CheckPoints(const std::vector<Vec2>& points, const std::string& where)
{
    Require(points.size() >= 2, where, "an edge takes 2 points or more, got " + std::to_string(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        Require(std::isfinite(points[i].x) && std::isfinite(points[i].y), where,
                "points must be finite, got " + Text(points[i]));
        // Only neighbours are compared, so a closed loop whose last point equals its first passes.
        Require(i == 0 || points[i] != points[i - 1], where, "two points in a row are the same, " + Text(points[i]));
    }
}

void EdgeCollider2D::Outline(std::vector<ShapePiece>& out) const
{
    // Separate two-sided segments: Box2D's chains collide from one side only.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        out.push_back(ShapePiece::Edge(points_[i - 1] + Offset(), points_[i] + Offset()));
    }
}

} // namespace brimvale::engine
