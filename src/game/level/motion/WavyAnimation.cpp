/*
 * Bobs an object between two heights, each finished move starting the opposite one. Both ends are
 * computed from the y recorded in Start, so small errors cannot add up over the cycles.
 */
#include "game/level/motion/WavyAnimation.h"

#include "engine/core/Engine.h"
#include "game/level/motion/MotionTweens.h"

namespace brimvale::game {

void WavyAnimation::Start()
{
    originY_ = GetObject().GetTransform().LocalPosition().y;
    Move(true);
}

void WavyAnimation::OnDestroy() { GetEngine().Tweens().Kill(&GetObject(), false); }

void WavyAnimation::Move(bool up)
{
    engine::Object& object = GetObject();
    // From y 3 with the default Offset this runs between 3 and 3.2, or between 3 and 2.8 on a
    // canvas element.
    const float end = up ? originY_ + motion::Up(object, Offset) : originY_;
    engine::Handle<WavyAnimation> self = engine::HandleTo(this);
    // No ease of its own: the tweening library's default.
    GetEngine().Tweens().Play(motion::MoveLocalY(object, end, Duration).OnComplete([self, up] {
        if (WavyAnimation* wavy = self.Get()) {
            wavy->Move(!up);
        }
    }));
}

} // namespace brimvale::game
