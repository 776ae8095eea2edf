#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Skin.h"

namespace brimvale::engine {

// A bone's set-up pose, relative to its parent. Parents come before their children, so one pass
// in order poses the whole tree.
struct BoneData {
    std::string Name;
    int Parent = -1; // index of the parent bone, -1 for a root
    float X = 0;
    float Y = 0;
    float Rotation = 0; // degrees, counter-clockwise
    float ScaleX = 1;
    float ScaleY = 1;
    float Length = 0; // for tools and debug drawing; posing ignores it
};

// A place on a bone where one attachment at a time is drawn. Slots draw in list order, the first
// at the back.
struct SlotData {
    std::string Name;
    int Bone = 0;
    std::optional<std::string> Attachment; // shown in the set-up pose; none leaves the slot empty
    Color Tint;
};

// Everything authored about one skeleton, read once and shared by every instance.
class SkeletonData {
public:
    // The skin consulted for an attachment the current skin does not have.
    static constexpr std::string_view DefaultSkinName = "default";

    SkeletonData(std::string name, std::vector<BoneData> bones, std::vector<SlotData> slots, std::vector<Skin> skins,
                 std::vector<Animation> animations);
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    // The file's name without folder and extension ("hero"), as log lines name the skeleton.
    const std::string& Name() const { return name_; }

    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    const std::vector<Skin>& Skins() const { return skins_; }
    const std::vector<Animation>& Animations() const { return animations_; }

    // Index by name, or -1.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    // By name, or null.
    const Skin* FindSkin(std::string_view name) const;
    const Skin* DefaultSkin() const { return defaultSkin_; }
    const Animation* FindAnimation(std::string_view name) const;

private:
    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<Skin> skins_;
    std::vector<Animation> animations_;
    const Skin* defaultSkin_ = nullptr;
};

} // namespace brimvale::engine
