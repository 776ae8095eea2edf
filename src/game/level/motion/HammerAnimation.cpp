/*
 * Swings an object by playing one rotation tween at a time, each completion reversing the
 * direction and starting the next.
 */
#include "game/level/motion/HammerAnimation.h"

#include "engine/core/Engine.h"
#include "engine/tween/ObjectTweens.h"

namespace brimvale::game {

void HammerAnimation::OnEnable()
{
    rotationOrigin_ = GetObject().GetTransform().LocalRotation();
    TakeSetting();
    Swing();
}

void HammerAnimation::OnDisable()
{
    engine::Object& object = GetObject();
    // The tween is killed before the rotation is restored, or it could go on turning the object.
    GetEngine().Tweens().Kill(&object, false);
    object.GetTransform().SetLocalRotation(rotationOrigin_);
}

void HammerAnimation::TakeSetting()
{
    // By default, direction 1 turns to 60 in 0.2 and direction -1 back to 0 in 0.3.
    const bool forward = direction_ > 0;
    duration_ = forward ? DurationForward : DurationBackward;
    ease_ = forward ? EaseForward : EaseBackward;
    angle_ = forward ? AngleForward : AngleBackward;
}

void HammerAnimation::Swing()
{
    engine::Object& object = GetObject();
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // The callback holds a handle because the component may be gone when the tween ends.
    engine::Handle<HammerAnimation> self = engine::HandleTo(this);
    GetEngine().Tweens().Play(engine::RotateTo(object, angle_, duration_, engine::RotateMode::Shortest)
                                  .SetEase(ease_)
                                  .OnComplete([self] {
                                      HammerAnimation* hammer = self.Get();
                                      if (hammer == nullptr || !hammer->GetObject().ActiveInHierarchy()) {
                                          return;
                                      }
                                      hammer->direction_ = -hammer->direction_;
                                      // Must come before Swing, which reads the angle, duration
                                      // and ease set here.
                                      hammer->TakeSetting();
                                      hammer->Swing();
                                  }));
}

} // namespace brimvale::game
