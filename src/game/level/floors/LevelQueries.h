#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/physics/Collider.h"

namespace brimvale::game {

class Elements;

// The spatial questions level play asks of the physics world. Positions are world positions,
// x to the right, y up. Every query meets every switched-on collider of the level (enemies',
// items' and tap areas included) except those of the asking object itself: the neighbour sets
// then do not depend on the order in which Box2D returns overlaps.
class LevelQueries {
public:
    LevelQueries() = delete;

    static Elements* GetElements(const engine::Object* object);
    static Elements* GetElementsAbove(const engine::Object& object);
    static Elements* GetElementsBelow(const engine::Object& object);
    static bool HasElements(const engine::Object& object, engine::Vec2 direction, engine::Vec2 offset,
                            Elements*& elements, float distance);
    static std::vector<engine::Handle<engine::Collider>> GetCollidersLeft(const engine::Object& object);
    static std::vector<engine::Handle<engine::Collider>> GetCollidersRight(const engine::Object& object);
    static std::vector<Elements*> GetRoadsAbove(const engine::Object& object);
    static std::vector<Elements*> GetRoadsBelow(const engine::Object& object);
    static void EnableCollider2D(engine::Object& object, bool state);
    static Elements* GetRoadsHero(const engine::Object& hero);
    static std::vector<Elements*> GetRoadsAboveHero(const engine::Object& hero);
    static std::vector<Elements*> GetRoadsBelowHero(const engine::Object& hero);
    // In the frame the primary pointer comes up over the world: whether a ray from the release
    // point towards +x over 0.1 units meets `collider`.
    static bool IsClicked(const engine::Collider& collider);
};

} // namespace brimvale::game
