#pragma once

#include "engine/core/Object.h"
#include "game/level/motion/MotionType.h"

namespace brimvale::game {

// Adds the motion component `setting` names to `object`; nothing for None.
void AddMotion(engine::Object& object, const MotionSetting& setting);

} // namespace brimvale::game
