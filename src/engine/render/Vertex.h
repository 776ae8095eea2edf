#pragma once

#include "engine/core/Vec2.h"
#include "engine/render/Color.h"

namespace brimvale::engine {

// A corner of a triangle: where it lands, its colour (multiplied into the texture), and where
// it reads the texture (0..1 across the art, v down from its top edge).
struct Vertex {
    Vec2 Position;
    Color Tint;
    Vec2 Uv;
};

} // namespace brimvale::engine
