#pragma once

#include "engine/core/Vec2.h"
#include "engine/render/Alignment.h"
#include "engine/render/Color.h"

namespace brimvale::engine {

// How a text looks, in the units of the space it is drawn in (metres for a world label,
// reference pixels on a canvas).
struct TextStyle {
    // The font's size: about the height of a line.
    float Size = 1;
    bool Bold = false;
    Color Fill = Color::White();
    // 0: no outline.
    float OutlineWidth = 0;
    Color OutlineColor = Color::Black();
    bool Shadow = false;
    Color ShadowColor = Color(0, 0, 0, 0.5f);
    // Right and down on screen, whichever way the space's y axis points.
    Vec2 ShadowOffset{0.04f, 0.04f};
    Alignment Align = Alignment::MiddleCenter;
    // Lines break at the width of the box the text is drawn in.
    bool Wrap = false;
};

} // namespace brimvale::engine
