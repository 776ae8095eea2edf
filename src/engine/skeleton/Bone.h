#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Vec2.h"
#include "engine/render/Affine.h"
#include "engine/skeleton/SkeletonData.h"

namespace brimvale::engine {

// A bone of one skeleton instance: a local pose that animations write, and the world
// transform (bone space to skeleton space) the skeleton derives from it through the parents.
class Bone {
public:
    explicit Bone(const BoneData& data) : data_(&data) { SetToSetupPose(); }

    const BoneData& Data() const { return *data_; }
    const std::string& Name() const { return data_->Name; }
    int ParentIndex() const { return data_->Parent; }

    // The local pose, relative to the parent bone.
    float X = 0;
    float Y = 0;
    float Rotation = 0;
    float ScaleX = 1;
    float ScaleY = 1;

    void SetToSetupPose()
    {
        X = data_->X;
        Y = data_->Y;
        Rotation = data_->Rotation;
        ScaleX = data_->ScaleX;
        ScaleY = data_->ScaleY;
    }

    // As of the skeleton's last UpdateWorldTransform.
    const Affine& WorldTransform() const { return world_; }
    Vec2 WorldPosition() const { return {world_.Tx, world_.Ty}; }
    // The direction of the bone's x axis in skeleton space, in degrees (-180, 180].
    float WorldRotation() const { return std::atan2(world_.B, world_.A) * 180.0f / std::numbers::pi_v<float>; }
    Vec2 WorldScale() const { return {world_.ScaleX(), world_.ScaleY()}; }
    Vec2 LocalToWorld(Vec2 local) const { return world_.Apply(local); }
    Vec2 WorldToLocal(Vec2 world) const { return world_.Inverse().Apply(world); }

private:
    friend class Skeleton;

    const BoneData* data_;
    Affine world_;
};

} // namespace brimvale::engine
