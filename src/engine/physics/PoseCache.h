#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Affine2.h"

namespace brimvale::engine {

// World maps of objects, each worked out once per pass over the colliders. Floors in the game
// are chains of tiles, each tile a child of the one before, so asking every tile's transform
// for its world position on its own would climb the same chain again and again. A pass runs
// every fixed step and before every query, so the memo is a flat table, not a node per object.
class PoseCache {
public:
    struct Pose {
        Affine2 World;
        float Rotation = 0; // degrees, as Transform::Rotation adds them up
        Vec2 Position() const { return {World.Tx, World.Ty}; }
    };

    // The table is made at the first pose asked for: most passes find nothing moved and ask none.
    PoseCache() = default;

    Pose Of(const Object& object)
    {
        if (const Pose* known = Find(&object)) {
            return *known;
        }
        Pose pose;
        const Transform& t = object.GetTransform();
        if (const Object* parent = object.Parent()) {
            const Pose above = Of(*parent);
            pose.World = above.World * Affine2::Local(t);
            pose.Rotation = above.Rotation + t.LocalRotation();
        } else {
            pose.World = Affine2::Local(t);
            pose.Rotation = t.LocalRotation();
        }
        Insert(&object, pose);
        return pose;
    }

private:
    struct Slot {
        const Object* Key = nullptr;
        Pose Value;
    };

    std::size_t Home(const Object* key) const
    {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
    }

    const Pose* Find(const Object* key) const
    {
        if (slots_.empty()) {
            return nullptr;
        }
        for (std::size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].Key == key) {
                return &slots_[i].Value;
            }
            if (slots_[i].Key == nullptr) {
                return nullptr;
            }
        }
    }

    void Insert(const Object* key, const Pose& pose)
    {
        if (slots_.empty()) {
            slots_.resize(64);
        } else if ((used_ + 1) * 2 > slots_.size()) {
            std::vector<Slot> old(slots_.size() * 2);
            old.swap(slots_);
            used_ = 0;
            for (const Slot& slot : old) {
                if (slot.Key != nullptr) {
                    Insert(slot.Key, slot.Value);
                }
            }
        }
        std::size_t i = Home(key);
        while (slots_[i].Key != nullptr) {
            i = (i + 1) & (slots_.size() - 1);
        }
        slots_[i] = {key, pose};
        ++used_;
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

} // namespace brimvale::engine
