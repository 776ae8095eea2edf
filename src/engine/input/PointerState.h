#pragma once

#include "engine/core/Vec2.h"

namespace brimvale::engine {

// The primary pointer (the mouse, or the first finger down) as of the last poll.
struct PointerState {
    // Screen pixels, origin top left, y down: the last known position.
    Vec2 Position;
    bool Held = false;
    // Went down / came up during the last poll (both, for a tap within one frame).
    bool Pressed = false;
    bool Released = false;
    // The current or last press was taken by the UI, so the world did not hear it.
    bool PressOnUi = false;
};

} // namespace brimvale::engine
