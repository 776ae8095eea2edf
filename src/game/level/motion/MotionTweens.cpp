/*
 * Supplies the vertical movement that the hop and the float share: one function turns a height
 * into a signed local y, the other builds a tween towards such a y.
 */
#include "game/level/motion/MotionTweens.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiRect.h"

namespace brimvale::game::motion {

float Up(const engine::Object& object, float height)
{
    // A height of 20 gives -20 on an object with a UiRect and 20 on one without.
    return object.GetComponent<engine::UiRect>() ? -height : height;
}

engine::Tween MoveLocalY(engine::Object& object, float end, float duration)
{
    engine::Handle<engine::Object> o = object.Self();
    return engine::Owned(object, engine::Tween::To([o] { return o->GetTransform().LocalPosition().y; },
                                                   [o](float y) {
                                                       // Each update writes back the x it has just read, so
                                                       // other code can move the object sideways while the
                                                       // tween runs.
                                                       engine::Transform& t = o->GetTransform();
                                                       t.SetLocalPosition({t.LocalPosition().x, y});
                                                   },
                                                   end, duration));
}

} // namespace brimvale::game::motion
