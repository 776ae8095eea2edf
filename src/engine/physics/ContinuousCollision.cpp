#include "engine/physics/ContinuousCollision.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <box2d/box2d.h>

namespace brimvale::engine {

namespace {

// How far in from its outline a solid piece is thick at least (a circle's radius, a polygon's
// distance from its centre to its nearest side), and how far from the body's centre it reaches.
struct PieceSize {
    float Thinnest = 0;
    float Reach = 0;
};

PieceSize SizeOf(const b2Shape& shape, b2Vec2 bodyCentre)
{
    switch (shape.GetType()) {
    case b2Shape::e_circle: {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        return {circle.m_radius, (circle.m_p - bodyCentre).Length() + circle.m_radius};
    }
    case b2Shape::e_polygon: {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        float thinnest = std::numeric_limits<float>::max();
        float reach = 0;
        for (int i = 0; i < polygon.m_count; ++i) {
            thinnest = std::min(thinnest, b2Dot(polygon.m_normals[i], polygon.m_vertices[i] - polygon.m_centroid));
            reach = std::max(reach, (polygon.m_vertices[i] - bodyCentre).Length());
        }
        return {thinnest + polygon.m_radius, reach + polygon.m_radius};
    }
    default:
        // Edges and chains have no inside: any movement may cross them.
        return {0, 0};
    }
}

bool MayPassThrough(const b2Body& body, b2Vec2 gravity, float seconds)
{
    float thinnest = std::numeric_limits<float>::max();
    float reach = 0;
    bool solid = false;
    const b2Vec2 centre = body.GetLocalCenter();
    for (const b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
        if (f->IsSensor()) {
            continue;
        }
        const PieceSize size = SizeOf(*f->GetShape(), centre);
        thinnest = std::min(thinnest, size.Thinnest);
        reach = std::max(reach, size.Reach);
        solid = true;
    }
    if (!solid) {
        return false;
    }
    // The furthest any point of the body can go in the step, with what gravity adds during it.
    const b2Vec2 velocity = body.GetLinearVelocity() + seconds * body.GetGravityScale() * gravity;
    const float travel = seconds * (velocity.Length() + std::abs(body.GetAngularVelocity()) * reach);
    return travel >= 0.5f * thinnest;
}

} // namespace

bool NeedsContinuousCollision(const b2World& world, float seconds)
{
    for (const b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody && body->IsEnabled() && MayPassThrough(*body, world.GetGravity(), seconds)) {
            return true;
        }
    }
    return false;
}

} // namespace brimvale::engine
