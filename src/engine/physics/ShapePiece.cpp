/*
 * Carries collider outline pieces from one space to another and turns them into Box2D fixtures. A
 * piece comes from one of the three factories, is moved by Mapped, which gives nothing when the
 * result is too small, and then goes to CreatePieceFixture for a new fixture or ReshapeFixture for
 * an existing one. Both use the same Make helpers, so a reshaped fixture gets the same geometry as
 * a new one.
 */
#include "engine/physics/ShapePiece.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

namespace brimvale::engine {

// MakePolygon copies up to MaxPoints corners into an array of Box2D's size, so the two limits must
// agree.
static_assert(ShapePiece::MaxPoints == b2_maxPolygonVertices);

namespace {

b2Vec2 ToB2(Vec2 v)
{
    return {v.x, v.y};
}

float Distance(Vec2 a, Vec2 b)
{
    return (a - b).Length();
}

float SignedArea(const ShapePiece& p)
{
    // Shoelace sum: positive for counter-clockwise corners, negative for clockwise. The square
    // (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2, so its area is 1.
    float twice = 0;
    for (int i = 0; i < p.Count; ++i) {
        const Vec2 a = p.Points[i];
        const Vec2 b = p.Points[(i + 1) % p.Count];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

b2PolygonShape MakePolygon(const ShapePiece& piece)
{
    std::array<b2Vec2, b2_maxPolygonVertices> corners{};
    for (int i = 0; i < piece.Count; ++i) {
        corners[i] = ToB2(piece.Points[i]);
    }
    b2PolygonShape shape;
    // Set welds near corners and builds the convex hull, so the shape can end up with fewer
    // corners than Count.
    shape.Set(corners.data(), piece.Count);
    return shape;
}

b2CircleShape MakeCircle(const ShapePiece& piece)
{
    b2CircleShape shape;
    shape.m_p = ToB2(piece.Points[0]);
    shape.m_radius = piece.Radius;
    return shape;
}

b2EdgeShape MakeEdge(const ShapePiece& piece)
{
    b2EdgeShape shape;
    shape.SetTwoSided(ToB2(piece.Points[0]), ToB2(piece.Points[1]));
    return shape;
}

} // namespace

ShapePiece ShapePiece::Polygon(std::span<const Vec2> corners)
{
    // Points beyond Count stay zero, here and in Mapped, so the defaulted ==, which compares the
    // whole array, sees only real differences.
    ShapePiece p;
    p.Type = Kind::Polygon;
    p.Count = static_cast<int>(std::min<std::size_t>(corners.size(), MaxPoints));
    std::copy_n(corners.begin(), p.Count, p.Points.begin());
    return p;
}

ShapePiece ShapePiece::Circle(Vec2 centre, float radius)
{
    ShapePiece p;
    p.Type = Kind::Circle;
    p.Count = 1;
    p.Points[0] = centre;
    p.Radius = radius;
    return p;
}

ShapePiece ShapePiece::Edge(Vec2 from, Vec2 to)
{
    ShapePiece p;
    p.Type = Kind::Edge;
    p.Count = 2;
    p.Points[0] = from;
    p.Points[1] = to;
    return p;
}

std::optional<ShapePiece> ShapePiece::Mapped(const Affine2& map) const
{
    ShapePiece out = *this;
    for (int i = 0; i < Count; ++i) {
        out.Points[i] = map.Apply(Points[i]);
    }
    switch (Type) {
    case Kind::Circle:
        out.Radius = Radius * map.MaxAxisScale();
        // Written as !(x >= y) so that a NaN is refused too. A radius of 0.5 scaled by 0.004 gives
        // 0.002, under the limit of 0.0025, and is dropped.
        if (!(out.Radius >= MinPieceExtent / 2)) {
            return std::nullopt;
        }
        break;
    case Kind::Edge:
        if (!(Distance(out.Points[0], out.Points[1]) >= MinPieceExtent)) {
            return std::nullopt;
        }
        break;
    case Kind::Polygon:
        // Box2D welds corners closer than half its slop and gives up on a hull of fewer than
        // three; refusing such outlines here keeps it from falling back to a box of its own.
        for (int i = 0; i < Count; ++i) {
            if (!(Distance(out.Points[i], out.Points[(i + 1) % Count]) >= MinPieceExtent)) {
                return std::nullopt;
            }
        }
        // Catches corners on one line: (0,0), (1,0), (2,0) have sides of 1, 1 and 2 but no area.
        // The absolute value lets through outlines that a mirroring map turned clockwise.
        if (!(std::fabs(SignedArea(out)) >= MinPieceExtent * MinPieceExtent)) {
            return std::nullopt;
        }
        break;
    }
    return out;
}

b2Fixture* CreatePieceFixture(b2Body& body, const ShapePiece& piece, const b2FixtureDef& def)
{
    b2FixtureDef withShape = def;
    switch (piece.Type) {
    case ShapePiece::Kind::Polygon: {
        const b2PolygonShape shape = MakePolygon(piece);
        // A pointer to a local is enough, because CreateFixture clones the shape.
        withShape.shape = &shape;
        return body.CreateFixture(&withShape);
    }
    case ShapePiece::Kind::Circle: {
        const b2CircleShape shape = MakeCircle(piece);
        withShape.shape = &shape;
        return body.CreateFixture(&withShape);
    }
    case ShapePiece::Kind::Edge: {
        const b2EdgeShape shape = MakeEdge(piece);
        withShape.shape = &shape;
        return body.CreateFixture(&withShape);
    }
    }
    return nullptr;
}

bool ReshapeFixture(b2Fixture& fixture, const ShapePiece& piece)
{
    // Box2D allows editing a fixture's shape as long as the number of corners stays.
    b2Shape* shape = fixture.GetShape();
    switch (piece.Type) {
    case ShapePiece::Kind::Polygon: {
        if (shape->GetType() != b2Shape::e_polygon) {
            return false;
        }
        b2PolygonShape made = MakePolygon(piece);
        auto* held = static_cast<b2PolygonShape*>(shape);
        // Compares the corners left after Set has built the hull, not piece.Count.
        if (made.m_count != held->m_count) {
            return false;
        }
        *held = made;
        return true;
    }
    case ShapePiece::Kind::Circle:
        if (shape->GetType() != b2Shape::e_circle) {
            return false;
        }
        *static_cast<b2CircleShape*>(shape) = MakeCircle(piece);
        return true;
    case ShapePiece::Kind::Edge:
        if (shape->GetType() != b2Shape::e_edge) {
            return false;
        }
        *static_cast<b2EdgeShape*>(shape) = MakeEdge(piece);
        return true;
    }
    return false;
}

} // namespace brimvale::engine
