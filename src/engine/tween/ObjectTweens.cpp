/*
 * Builds tweens that read and write an object's transform through a handle. Each builder captures
 * the handle by value in a getter and a setter, passes them to a Tween factory and sends the
 * result through Owned, which makes the object the key and the handle the alive check. Nothing
 * moves here: the returned tween acts only once it is played, and arguments out of range make the
 * factories throw.
 */
#include "engine/tween/ObjectTweens.h"

namespace brimvale::engine {

Tween Owned(Object& owner, Tween tween)
{
    Handle<Object> handle = owner.Self();
    // This replaces a target or alive check set on the tween earlier, so a caller with a check of
    // its own has to set it after this call and then cover the object's lifetime in it too.
    tween.SetTarget(&owner).SetAliveCheck([handle] { return handle.IsAlive(); });
    return tween;
}

// Every accessor below goes through the handle, never a captured reference, because the tween
// may outlive the object: the alive check drops it first, and the handle makes sure.

Tween MoveTo(Object& object, Vec2 worldEnd, float duration)
{
    Handle<Object> o = object.Self();
    return Owned(object, Tween::To([o] { return o->GetTransform().Position(); },
                                   [o](Vec2 v) { o->GetTransform().SetPosition(v); }, worldEnd, duration));
}

Tween MoveLocalTo(Object& object, Vec2 localEnd, float duration)
{
    Handle<Object> o = object.Self();
    return Owned(object, Tween::To([o] { return o->GetTransform().LocalPosition(); },
                                   [o](Vec2 v) { o->GetTransform().SetLocalPosition(v); }, localEnd, duration));
}

Tween ScaleTo(Object& object, Vec2 end, float duration)
{
    Handle<Object> o = object.Self();
    return Owned(object, Tween::To([o] { return o->GetTransform().LocalScale(); },
                                   [o](Vec2 v) { o->GetTransform().SetLocalScale(v); }, end, duration));
}

Tween RotateTo(Object& object, float endDegrees, float duration, RotateMode mode)
{
    Handle<Object> o = object.Self();
    return Owned(object, Tween::Rotate([o] { return o->GetTransform().LocalRotation(); },
                                       [o](float d) { o->GetTransform().SetLocalRotation(d); }, endDegrees,
                                       duration, mode));
}

Tween JumpTo(Object& object, Vec2 worldEnd, float power, int jumps, float duration)
{
    Handle<Object> o = object.Self();
    return Owned(object, Tween::Jump([o] { return o->GetTransform().Position(); },
                                     [o](Vec2 v) { o->GetTransform().SetPosition(v); }, worldEnd, power, jumps,
                                     duration));
}

Tween PunchScale(Object& object, Vec2 punch, float duration, int vibrato, float elasticity)
{
    // Tween::Punch throws for a negative vibrato or an elasticity outside 0 to 1, and selects a
    // linear ease that the caller can still replace.
    Handle<Object> o = object.Self();
    return Owned(object, Tween::Punch([o] { return o->GetTransform().LocalScale(); },
                                      [o](Vec2 v) { o->GetTransform().SetLocalScale(v); }, punch, duration, vibrato,
                                      elasticity));
}

} // namespace brimvale::engine
