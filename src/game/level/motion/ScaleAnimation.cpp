/*
 * Pulses an object by letting two scale tweens start each other: StartScale grows it and hands
 * over to ResetScale, which shrinks it and hands back. Awake must record the scale before the
 * first growth, since that record is what each shrink returns to.
 */
#include "game/level/motion/ScaleAnimation.h"

#include "engine/core/Engine.h"
#include "engine/tween/ObjectTweens.h"

namespace brimvale::game {

void ScaleAnimation::Awake() { startValue_ = GetObject().GetTransform().LocalScale(); }

void ScaleAnimation::Start()
{
    if (LoopOnAwake) {
        StartScale();
    }
}

void ScaleAnimation::OnDestroy() { GetEngine().Tweens().Kill(&GetObject(), false); }

void ScaleAnimation::StartScale()
{
    // EndValue is an absolute scale, not a factor: an object that starts at 2 would go down to the
    // default 1.1.
    engine::Tween grow = engine::ScaleTo(GetObject(), EndValue, Duration).SetEase(Ease);
    // IsLoop is tested as a growth begins, not as it ends. Cleared during a shrink, it still
    // allows one more growth, which then stays at EndValue.
    if (IsLoop) {
        engine::Handle<ScaleAnimation> self = engine::HandleTo(this);
        grow.OnComplete([self] {
            if (ScaleAnimation* pulse = self.Get()) {
                pulse->ResetScale();
            }
        });
    }
    GetEngine().Tweens().Play(std::move(grow));
}

void ScaleAnimation::ResetScale()
{
    engine::Handle<ScaleAnimation> self = engine::HandleTo(this);
    GetEngine().Tweens().Play(engine::ScaleTo(GetObject(), startValue_, Duration).SetEase(Ease).OnComplete([self] {
        if (ScaleAnimation* pulse = self.Get()) {
            pulse->StartScale();
        }
    }));
}

} // namespace brimvale::game
