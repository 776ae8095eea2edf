#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace brimvale::game::motion {

// A height measured upwards on screen, as local y of `object`: world objects have y up, canvas
// elements y down.
float Up(const engine::Object& object, float height);

// Local y to `end` over `duration`, keyed by the object like the other object tweens.
engine::Tween MoveLocalY(engine::Object& object, float end, float duration);

} // namespace brimvale::game::motion
