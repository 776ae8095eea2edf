/*
 * Gives the shared collider code a circle as a single piece and has it laid out again when the
 * radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace brimvale::engine {

CircleCollider2D::CircleCollider2D(float radius, Vec2 offset) : Collider("CircleCollider2D", offset), radius_(radius)
{
    CheckRadius(radius, "CircleCollider2D");
}

void CircleCollider2D::SetRadius(float radius)
{
    // A throw here leaves the radius and the fixtures as they were.
    CheckRadius(radius, Where());
    radius_ = radius;
    OutlineChanged();
}

void CircleCollider2D::CheckRadius(float radius, const std::string& where)
{
    Require(std::isfinite(radius) && radius > 0, where, "radius must be above 0, got " + Text(radius));
}

void CircleCollider2D::Outline(std::vector<ShapePiece>& out) const
{
    out.push_back(ShapePiece::Circle(Offset(), radius_));
}

} // namespace brimvale::engine
