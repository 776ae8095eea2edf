#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "lib/Shapes.h"

namespace brimvale::game::level_tool {

// The level's physics queries over a list of colliders, answered as the game's physics world
// answers them: rays report a collider they start in at distance 0, results come nearest first
// and ties go to the collider made first, and the asking object's own colliders are left out.

struct Hit {
    std::size_t Index = 0; // into the collider list
    float Distance = 0;
};

using ColliderFilter = std::function<bool(const Collider&)>;

// Everything a vertical ray from `origin` (up or down, over `length`) meets, nearest first.
std::vector<Hit> VerticalRay(const std::vector<Collider>& colliders, engine::Vec2 origin, bool up, float length,
                             int ignoreObject, const ColliderFilter& accept = {});

// The segment of the first floor collider the ray meets: like the game's neighbour rays, it looks at
// floors only.
std::optional<int> FirstSegmentOnRay(const std::vector<Collider>& colliders, engine::Vec2 origin, bool up, float length,
                                     int ignoreObject);

// The segments of the colliders overlapping the circle whose objects lie to the left (side -1)
// or right (side +1) of its centre, nearest first, each once.
std::vector<int> SegmentsInCircle(const std::vector<Collider>& colliders, engine::Vec2 centre, float radius,
                                  int ignoreObject, int side);

} // namespace brimvale::game::level_tool
