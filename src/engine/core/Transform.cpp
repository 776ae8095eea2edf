/*
 * Derives world values by recursing through parent transforms, storing only local ones, so a
 * parent's change shows in its children at the next read. Setting a world position converts it to
 * a local one and marks the subtree as moved.
 */
#include "engine/core/Transform.h"

#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace brimvale::engine {

namespace {

// Counter-clockwise for positive degrees: (1, 0) turned by 90 gives (0, 1).
Vec2 Rotate(Vec2 v, float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

void Transform::Moved()
{
    const std::uint64_t generation = owner_->GetEngine().PoseGeneration();
    if (movedIn_ == generation) {
        return;
    }
    movedIn_ = generation;
    for (std::size_t i = 0; i < owner_->ChildCount(); ++i) {
        owner_->Child(i).GetTransform().Moved();
    }
}

const Transform* Transform::ParentTransform() const
{
    Object* parent = owner_->Parent();
    return parent == nullptr ? nullptr : &parent->GetTransform();
}

// Scales, rotates, then translates, before handing the result to the parent. With scale (2, 2),
// rotation 90 and position (5, 0), local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec2 Transform::TransformPoint(Vec2 local) const
{
    Vec2 p{local.x * localScale_.x, local.y * localScale_.y};
    p = Rotate(p, localRotation_) + localPosition_;
    const Transform* parent = ParentTransform();
    return parent == nullptr ? p : parent->TransformPoint(p);
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const
{
    const Transform* parent = ParentTransform();
    // Undoes the outermost parent first, then each level's steps in reverse order.
    Vec2 p = parent == nullptr ? world : parent->InverseTransformPoint(world);
    p = Rotate(p - localPosition_, -localRotation_);
    // An axis scaled to zero has no inverse, so it yields 0 instead of dividing by zero.
    return {localScale_.x == 0 ? 0 : p.x / localScale_.x, localScale_.y == 0 ? 0 : p.y / localScale_.y};
}

Vec2 Transform::Position() const
{
    const Transform* parent = ParentTransform();
    return parent == nullptr ? localPosition_ : parent->TransformPoint(localPosition_);
}

void Transform::SetPosition(Vec2 world)
{
    const Transform* parent = ParentTransform();
    localPosition_ = parent == nullptr ? world : parent->InverseTransformPoint(world);
    Moved();
}

float Transform::Rotation() const
{
    const Transform* parent = ParentTransform();
    return parent == nullptr ? localRotation_ : parent->Rotation() + localRotation_;
}

// Multiplies scales per axis and ignores rotation: under a parent scaled (2, 1), an unscaled child
// turned by 90 reports (2, 1), although its own x axis is not stretched.
Vec2 Transform::LossyScale() const
{
    const Transform* parent = ParentTransform();
    if (parent == nullptr) {
        return localScale_;
    }
    const Vec2 p = parent->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y};
}

} // namespace brimvale::engine
