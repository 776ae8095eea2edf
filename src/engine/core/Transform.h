#pragma once

#include <cstdint>

#include "engine/core/Vec2.h"

namespace brimvale::engine {

class Object;

// Where an object stands: local values relative to its parent, world values derived through
// the parent chain. Rotation is in degrees, counter-clockwise, and may exceed 360.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(&owner) {}

    Vec2 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 position) { localPosition_ = position; Moved(); }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; Moved(); }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 scale) { localScale_ = scale; Moved(); }

    Vec2 Position() const;
    void SetPosition(Vec2 world);
    float Rotation() const;
    Vec2 LossyScale() const;

    // Local point of this object to world space, and back.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    Object& GetObject() const { return *owner_; }

    // Whether this transform or one above it has been set since the engine's pose generation
    // last moved on (Engine::NextPoseGeneration): what has not moved needs no work from those
    // that follow transforms, such as physics laying out colliders.
    bool MovedInGeneration(std::uint64_t generation) const { return movedIn_ == generation; }
    // Counts this transform and everything below it as set (a new child, a new parent).
    void Moved();

private:
    const Transform* ParentTransform() const;

    Object* owner_;
    Vec2 localPosition_{};
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
    // The pose generation in which it or a parent was last set. Setting marks the whole subtree
    // and stops at a transform already marked in this generation: its subtree is marked too.
    std::uint64_t movedIn_ = 0;
};

} // namespace brimvale::engine
