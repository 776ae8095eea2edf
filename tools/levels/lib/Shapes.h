#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Vec2.h"

namespace brimvale::game::level_tool {

// The colliders of a built level, as plain shapes: what the game's physics queries meet when
// the level is created. The solver asks its questions of these instead of a physics world, so
// it can replay thousands of tap orders in the time one real level takes to build.

// Box2D gives every polygon and edge a skin of this thickness, so two of them meet a little
// before their outlines touch, and a circle query reaches this much further.
inline constexpr float Skin = 0.01f;

struct Interval {
    float Low = 0;
    float High = 0;
};

enum class ShapeKind { Polygon, Edge, Circle };

struct Shape {
    ShapeKind Kind = ShapeKind::Polygon;
    std::vector<engine::Vec2> Points; // a convex polygon, or an edge's two ends
    engine::Vec2 Centre;              // a circle's
    float Radius = 0;

    static Shape Box(float left, float bottom, float right, float top);
    static Shape Edge(engine::Vec2 from, engine::Vec2 to);
    static Shape Circle(engine::Vec2 centre, float radius);

    // Where the vertical line at `x` crosses the shape (outline included), if it does.
    std::optional<Interval> VerticalSpan(float x) const;
    // Distance from `point` to the shape's outline, 0 inside.
    float DistanceTo(engine::Vec2 point) const;
    float Left() const;
    float Right() const;
};

// A collider of the level: its shape, the object it sits on (whose position the side queries
// compare) and what it belongs to. Colliders are listed in the order the builder makes them,
// which is the order the physics queries break ties in.
struct Collider {
    Shape Form;
    engine::Vec2 ObjectPosition;
    int Segment = -1; // the floor segment it is part of, or -1
    int Thing = -1;   // the enemy, item or princess it belongs to, or -1
    bool Hero = false;
    // Two colliders on the same object ignore each other in queries.
    int Object = 0;
};

} // namespace brimvale::game::level_tool
