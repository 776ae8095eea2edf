#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"

namespace brimvale::engine {

class Collider;
class Object;

// A set of collision layers, one bit per layer (bit n is layer n).
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = 0xFFFFFFFFu;
constexpr LayerMask LayerBit(int layer)
{
    return LayerMask{1} << layer;
}

// What a ray met: the collider, where the ray entered it, the outward normal there, and how far
// from the origin that is. A ray that starts inside a collider meets it at its origin, at
// distance 0, with the normal facing back along the ray.
struct RayHit {
    Handle<engine::Collider> Collider;
    Vec2 Point;
    Vec2 Normal;
    float Distance = 0;
};

// Settings shared by every query. The defaults meet every switched-on collider: triggers
// included, and rays starting inside a collider report it.
struct QueryOptions {
    bool HitTriggers = true;
    bool StartInColliders = true;
    // Left out of the results, wherever they stand. Neighbour searches leave out the asking
    // object's own colliders here, so that their results do not depend on Box2D's order.
    std::vector<const engine::Collider*> IgnoreColliders{};
    std::vector<const Object*> IgnoreObjects{};
};

} // namespace brimvale::engine
