#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace brimvale::engine {

// Tweens of an object's transform, keyed by the object (so TweenManager::Kill(&object) stops
// them) and dropped silently once the object is destroyed. Each returns the tween as a value for
// the caller to adjust and Play, or to put in a Sequence.
Tween MoveTo(Object& object, Vec2 worldEnd, float duration);
Tween MoveLocalTo(Object& object, Vec2 localEnd, float duration);
Tween ScaleTo(Object& object, Vec2 end, float duration);
// Degrees; beyond 360 turns more than once.
Tween RotateTo(Object& object, float endDegrees, float duration, RotateMode mode = RotateMode::Beyond360);
Tween JumpTo(Object& object, Vec2 worldEnd, float power, int jumps, float duration);
Tween PunchScale(Object& object, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// A tween of any value that belongs to `owner`: keyed by it and dropped with it.
Tween Owned(Object& owner, Tween tween);

} // namespace brimvale::engine
