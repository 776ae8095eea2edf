#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/Slot.h"

namespace brimvale::engine {

// One posed instance of a skeleton data: bones with local poses and world transforms, slots
// with what they show, the current skin, a mirror flag and a tint for the whole figure.
// A new skeleton stands in the set-up pose with no skin of its own (the default skin shows).
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }

    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    // By name, or null.
    Bone* FindBone(std::string_view name);
    const Bone* FindBone(std::string_view name) const;
    Slot* FindSlot(std::string_view name);
    const Slot* FindSlot(std::string_view name) const;

    // Makes the data's skin of that name current. A name the data lacks is refused: the skin
    // stays as it was, one warning names the skin and the skeleton, and the answer is false.
    bool SetSkin(std::string_view name);
    // Makes a skin built by the game (Skin::AddSkin of several of this data's skins) current.
    void SetSkin(Skin skin);
    // No skin of its own: only the default skin shows.
    void ClearSkin();
    // The current skin, or null.
    const Skin* CurrentSkin() const { return skin_.get(); }

    // The attachment filed under (slot, name) in the current skin, else in the default skin.
    const Attachment* FindAttachment(int slot, std::string_view name) const;
    // Puts an attachment on a slot by name (none empties it). Refused with a warning, and false,
    // when there is no such slot.
    bool SetAttachment(std::string_view slot, std::optional<std::string_view> attachment);
    void SetAttachment(int slot, std::optional<std::string_view> attachment);

    void SetBonesToSetupPose();
    // Every slot back to its set-up attachment and tint, looked up in the current skin, so that
    // nothing an animation or the previous skin put on stays.
    void SetSlotsToSetupPose();
    void SetToSetupPose();

    // Mirrors the figure left to right about its origin.
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }

    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    // Derives every bone's world transform from the local poses; call after posing.
    void UpdateWorldTransform();

private:
    void Resolve(Slot& slot) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::shared_ptr<const Skin> skin_;
    bool flipX_ = false;
    Color tint_ = Color::White();
};

} // namespace brimvale::engine
