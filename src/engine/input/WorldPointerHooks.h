#pragma once

#include <functional>

#include "engine/core/Vec2.h"

namespace brimvale::engine {

// What the game hears of presses that no UI element took, in world coordinates through the
// main camera. Move and Up follow only a press that went to the world. Any hook may be empty.
struct WorldPointerHooks {
    std::function<void(Vec2 world)> OnWorldPointerDown;
    std::function<void(Vec2 world)> OnWorldPointerMove;
    std::function<void(Vec2 world)> OnWorldPointerUp;
};

} // namespace brimvale::engine
