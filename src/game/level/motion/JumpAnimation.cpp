/*
 * Runs an endless hop as a chain of callbacks instead of a per-frame update. Start waits out
 * Delay, the move tween in HopUp calls HopDown when it completes, and the one in HopDown schedules
 * the next HopUp. With Duration 0.7 that is 0.35 s up, 0.35 s down and 0.7 s of rest, 1.4 s a
 * cycle.
 */
#include "game/level/motion/JumpAnimation.h"

#include "engine/core/Engine.h"
#include "engine/tween/ObjectTweens.h"
#include "game/level/motion/MotionTweens.h"

namespace brimvale::game {

void JumpAnimation::Start()
{
    GetObject().GetTransform().SetLocalPosition({0, 0});
    engine::Handle<JumpAnimation> self = engine::HandleTo(this);
    // The pause belongs to the component: it is dropped when the component goes.
    GetEngine().After(Delay, [self] { self->HopUp(); }, Life());
}

void JumpAnimation::OnDestroy() { GetEngine().Tweens().Kill(&GetObject(), false); }

void JumpAnimation::HopUp()
{
    engine::Object& object = GetObject();
    engine::Handle<JumpAnimation> self = engine::HandleTo(this);
    auto& tweens = GetEngine().Tweens();
    // The end is an absolute local y, not a step from the current one, so it relies on Start
    // having put the object at y 0. Only the move carries the chain on; the scale tween beside it
    // has the same length and no callback.
    tweens.Play(motion::MoveLocalY(object, motion::Up(object, Offset), Duration / 2)
                    .SetEase(EaseOut)
                    .OnComplete([self] {
                        if (JumpAnimation* jump = self.Get()) {
                            jump->HopDown();
                        }
                    }));
    tweens.Play(engine::ScaleTo(object, {OffsetScale, OffsetScale}, Duration / 2));
}

void JumpAnimation::HopDown()
{
    engine::Object& object = GetObject();
    engine::Handle<JumpAnimation> self = engine::HandleTo(this);
    auto& tweens = GetEngine().Tweens();
    tweens.Play(motion::MoveLocalY(object, 0, Duration / 2).SetEase(EaseIn).OnComplete([self] {
        if (JumpAnimation* jump = self.Get()) {
            jump->GetEngine().After(jump->Duration, [self] { self->HopUp(); }, jump->Life());
        }
    }));
    tweens.Play(engine::ScaleTo(object, {1, 1}, Duration / 2));
}

} // namespace brimvale::game
