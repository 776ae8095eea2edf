/*
 * Keeps a tween running between creation and destruction, and remembers the starting scale so that
 * destruction can put it back.
 */
#include "game/progression/win/PulseAnimation.h"

#include "engine/core/Engine.h"
#include "engine/tween/ObjectTweens.h"

namespace brimvale::game {

void PulseAnimation::Awake()
{
    engine::Object& object = GetObject();
    origin_ = object.GetTransform().LocalScale();
    swing_ = GetEngine().Tweens().Play(
        engine::ScaleTo(object, {PeakScale, PeakScale}, HalfPeriod).SetLoops(-1, engine::LoopType::Yoyo));
}

void PulseAnimation::OnDestroy()
{
    engine::Object& object = GetObject();
    // Stopped first, so the tween cannot write over the scale restored below.
    GetEngine().Tweens().Kill(swing_, false);
    object.GetTransform().SetLocalScale(origin_);
}

} // namespace brimvale::game
