#pragma once

#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/physics/Affine2.h"

namespace brimvale::engine {

// World maps of objects, each worked out once per pass over the colliders. Floors in the game
// are chains of tiles, each tile a child of the one before, so asking every tile's transform
// for its world position on its own would climb the same chain again and again.
class PoseCache {
public:
    struct Pose {
        Affine2 World;
        float Rotation = 0; // degrees, as Transform::Rotation adds them up
        Vec2 Position() const { return {World.Tx, World.Ty}; }
    };

    const Pose& Of(const Object& object)
    {
        if (auto it = poses_.find(&object); it != poses_.end()) {
            return it->second;
        }
        Pose pose;
        const Transform& t = object.GetTransform();
        if (const Object* parent = object.Parent()) {
            const Pose& above = Of(*parent);
            pose.World = above.World * Affine2::Local(t);
            pose.Rotation = above.Rotation + t.LocalRotation();
        } else {
            pose.World = Affine2::Local(t);
            pose.Rotation = t.LocalRotation();
        }
        return poses_.emplace(&object, pose).first->second;
    }

private:
    std::unordered_map<const Object*, Pose> poses_;
};

} // namespace brimvale::engine
