#pragma once

#include "engine/core/Object.h"
#include "engine/render/Affine.h"

namespace brimvale::engine {

// An object's local space to world space, through its parent chain: the same map as
// Transform::TransformPoint, as a matrix the renderer can combine with a camera.
inline Affine ObjectToWorld(const Object& object)
{
    const Transform& t = object.GetTransform();
    const Affine local = Affine::Place(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    const Object* parent = object.Parent();
    return parent == nullptr ? local : ObjectToWorld(*parent) * local;
}

} // namespace brimvale::engine
