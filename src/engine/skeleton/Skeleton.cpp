/*
 * Holds one posed figure: local poses and slot contents that can change, over set-up data it
 * shares. A slot keeps both the name of its attachment and the pointer that name resolves to; when
 * the name or the skin changes, the pointer is looked up again, first in the current skin and then
 * in the default one. Changes to a bone's local pose reach the world transforms at the next
 * UpdateWorldTransform.
 */
#include "engine/skeleton/Skeleton.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

namespace brimvale::engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data))
{
    if (!data_) {
        throw std::invalid_argument("a skeleton needs skeleton data");
    }
    // Bones and slots are built in the data's order, so an index found in the data also fits these
    // vectors. Each bone points at its BoneData, which data_ keeps alive.
    bones_.reserve(data_->Bones().size());
    for (const BoneData& bone : data_->Bones()) {
        bones_.emplace_back(bone);
    }
    slots_.reserve(data_->Slots().size());
    for (const SlotData& slot : data_->Slots()) {
        slots_.emplace_back(slot);
    }
    SetSlotsToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name)
{
    const int index = data_->FindBone(name);
    return index < 0 ? nullptr : &bones_[static_cast<std::size_t>(index)];
}

Slot* Skeleton::FindSlot(std::string_view name)
{
    const int index = data_->FindSlot(name);
    return index < 0 ? nullptr : &slots_[static_cast<std::size_t>(index)];
}

const Bone* Skeleton::FindBone(std::string_view name) const { return const_cast<Skeleton*>(this)->FindBone(name); }

const Slot* Skeleton::FindSlot(std::string_view name) const { return const_cast<Skeleton*>(this)->FindSlot(name); }

bool Skeleton::SetSkin(std::string_view name)
{
    const Skin* skin = data_->FindSkin(name);
    if (skin == nullptr) {
        spdlog::warn("Skeleton \"{}\" has no skin \"{}\"; its skin stays as it was", data_->Name(), name);
        return false;
    }
    // Shares ownership with the data, so the skin cannot outlive it.
    skin_ = std::shared_ptr<const Skin>(data_, skin);
    // Slots still hold pointers found through the previous skin; their names stay, so each is
    // looked up again.
    for (Slot& slot : slots_) {
        Resolve(slot);
    }
    return true;
}

void Skeleton::SetSkin(Skin skin)
{
    skin_ = std::make_shared<const Skin>(std::move(skin));
    for (Slot& slot : slots_) {
        Resolve(slot);
    }
}

void Skeleton::ClearSkin()
{
    skin_.reset();
    for (Slot& slot : slots_) {
        Resolve(slot);
    }
}

const Attachment* Skeleton::FindAttachment(int slot, std::string_view name) const
{
    if (skin_) {
        if (const Attachment* found = skin_->GetAttachment(slot, name)) {
            return found;
        }
    }
    const Skin* fallback = data_->DefaultSkin();
    return fallback == nullptr ? nullptr : fallback->GetAttachment(slot, name);
}

// True means that the slot exists; a name found in neither skin is still stored, and the slot then
// has no attachment.
bool Skeleton::SetAttachment(std::string_view slot, std::optional<std::string_view> attachment)
{
    const int index = data_->FindSlot(slot);
    if (index < 0) {
        spdlog::warn("Skeleton \"{}\" has no slot \"{}\"", data_->Name(), slot);
        return false;
    }
    SetAttachment(index, attachment);
    return true;
}

void Skeleton::SetAttachment(int index, std::optional<std::string_view> attachment)
{
    Slot& slot = slots_.at(static_cast<std::size_t>(index));
    // The skipped lookup cannot miss a skin change, because those resolve every slot themselves.
    if (attachment.has_value() == slot.attachmentName_.has_value() &&
        (!attachment || *attachment == *slot.attachmentName_)) {
        return; // animations set the same name every frame; skip the lookup
    }
    if (attachment) {
        slot.attachmentName_.emplace(*attachment);
    } else {
        slot.attachmentName_.reset();
    }
    Resolve(slot);
}

void Skeleton::Resolve(Slot& slot) const
{
    // The index comes from the slot's address, so `slot` must be an element of slots_, not a copy.
    const int index = static_cast<int>(&slot - slots_.data());
    slot.attachment_ = slot.attachmentName_ ? FindAttachment(index, *slot.attachmentName_) : nullptr;
}

void Skeleton::SetBonesToSetupPose()
{
    for (Bone& bone : bones_) {
        bone.SetToSetupPose();
    }
}

void Skeleton::SetSlotsToSetupPose()
{
    for (Slot& slot : slots_) {
        slot.Tint = slot.Data().Tint;
        slot.attachmentName_ = slot.Data().Attachment;
        Resolve(slot);
    }
}

void Skeleton::SetToSetupPose()
{
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::UpdateWorldTransform()
{
    const Affine root = flipX_ ? Affine::Scale(Vec2{-1, 1}) : Affine::Identity();
    // A single pass relies on parents standing before their children; a child placed earlier would
    // use its parent's previous transform. The mirror enters at the root bones and reaches the
    // others through them: unrotated and unscaled, a root at X 10 lands at -10, and its child at X
    // 5 lands at -15.
    for (Bone& bone : bones_) {
        const Affine local = Affine::Place({bone.X, bone.Y}, bone.Rotation, {bone.ScaleX, bone.ScaleY});
        const int parent = bone.ParentIndex();
        bone.world_ = (parent < 0 ? root : bones_[static_cast<std::size_t>(parent)].world_) * local;
    }
}

} // namespace brimvale::engine
