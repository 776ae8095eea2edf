/*
 * Gives the shared collider code a rectangle as one four-cornered polygon and has the fixtures
 * laid out again when its size changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include <array>
#include <cmath>

namespace brimvale::engine {

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset) : Collider("BoxCollider2D", offset), size_(size)
{
    CheckSize(size, "BoxCollider2D");
}

void BoxCollider2D::SetSize(Vec2 size)
{
    // Checked before it is stored, so a refused size leaves the old one standing.
    CheckSize(size, Where());
    size_ = size;
    OutlineChanged();
}

void BoxCollider2D::CheckSize(Vec2 size, const std::string& where)
{
    Require(std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0 && size.y > 0, where,
            "size must be above 0 in both directions, got " + Text(size));
}

void BoxCollider2D::Outline(std::vector<ShapePiece>& out) const
{
    const Vec2 half = size_ / 2;
    const Vec2 c = Offset();
    // Size (2, 1) at offset (1, 0) gives (0, -0.5), (2, -0.5), (2, 0.5), (0, 0.5).
    const std::array<Vec2, 4> corners{
        Vec2{c.x - half.x, c.y - half.y}, Vec2{c.x + half.x, c.y - half.y},
        Vec2{c.x + half.x, c.y + half.y}, Vec2{c.x - half.x, c.y + half.y}};
    out.push_back(ShapePiece::Polygon(corners));
}

} // namespace brimvale::engine
