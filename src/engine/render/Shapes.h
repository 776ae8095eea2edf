#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/RectF.h"

namespace brimvale::engine {

// How much of an image shows: progress bars fill sideways or upwards, timers sweep round.
enum class FillMethod { None, Horizontal, Vertical, Radial };

// The visible part of a filled image as a polygon in the image's own 0..1 space (u right, v
// down from its top edge), ready to be drawn as a fan from its first point.
//  - Horizontal grows from the left (from the right when `fromEnd`);
//  - Vertical grows from the bottom (from the top when `fromEnd`);
//  - Radial sweeps from twelve o'clock, clockwise unless `clockwise` is false; `fromEnd` starts
//    it at six o'clock instead.
// Empty when nothing shows.
std::vector<Vec2> FillPolygon(FillMethod method, float amount, bool fromEnd = false, bool clockwise = true);

// A rectangle with rounded corners as a convex polygon, `segments` straight pieces per corner.
// The radius is held to half the shorter side.
std::vector<Vec2> RoundedRectPolygon(const RectF& rect, float radius, int segments);

} // namespace brimvale::engine
