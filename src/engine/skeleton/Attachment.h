#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "engine/render/Affine.h"

namespace brimvale::engine {

// A picture hung on a slot's bone: SVG art (a path under the asset root) drawn as a rectangle of
// Width x Height world units centred on (X, Y) in the bone's space, turned and scaled there.
struct Attachment {
    std::string Name;
    std::string Art;
    float X = 0;
    float Y = 0;
    float Rotation = 0;
    float ScaleX = 1;
    float ScaleY = 1;
    float Width = 0;
    float Height = 0;

    // The attachment's own space (origin at its centre, y up) to its bone's space.
    Affine ToBone() const { return Affine::Place({X, Y}, Rotation, {ScaleX, ScaleY}); }
};

} // namespace brimvale::engine
