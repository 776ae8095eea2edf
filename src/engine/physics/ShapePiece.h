#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/Vec2.h"
#include "engine/physics/Affine2.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace brimvale::engine {

// One convex part of a collider's outline, in the space of whoever holds it: a polygon of up to
// eight points, a circle, or a two-sided edge. Colliders describe themselves in these pieces, in
// their object's local space; the collider lays them onto its body's frame and hands them to
// Box2D. Keeping our own copy lets a collider see whether its outline on the body really changed.
struct ShapePiece {
    enum class Kind : unsigned char { Polygon, Circle, Edge };
    static constexpr int MaxPoints = 8; // Box2D's b2_maxPolygonVertices

    Kind Type = Kind::Polygon;
    std::array<Vec2, MaxPoints> Points{}; // polygon corners in order; circle centre; edge ends
    int Count = 0;
    float Radius = 0; // circles only

    static ShapePiece Polygon(std::span<const Vec2> corners);
    static ShapePiece Circle(Vec2 centre, float radius);
    static ShapePiece Edge(Vec2 from, Vec2 to);

    // The piece carried through `map`, or nothing when the map squeezes it below what Box2D can
    // hold (a collider scaled to zero has no extent and touches nothing).
    std::optional<ShapePiece> Mapped(const Affine2& map) const;

    bool operator==(const ShapePiece&) const = default;
};

// The smallest length Box2D keeps apart (its linear slop); shorter sides collapse.
inline constexpr float MinPieceExtent = 0.005f;

// Box2D's side of a piece: a new fixture on `body` with `def`'s settings and the piece's shape.
b2Fixture* CreatePieceFixture(b2Body& body, const ShapePiece& piece, const b2FixtureDef& def);
// Rewrites a fixture's shape in place, so its contacts live on; false when the piece is of
// another kind or corner count than the fixture holds (the caller then makes a new fixture).
bool ReshapeFixture(b2Fixture& fixture, const ShapePiece& piece);

} // namespace brimvale::engine
