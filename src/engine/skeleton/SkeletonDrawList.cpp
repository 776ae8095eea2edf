/*
 * Turns a posed skeleton into a flat list of tinted, placed rectangles. The returning form calls
 * the refilling one, which walks the slots once and skips those with nothing to show.
 */
#include "engine/skeleton/SkeletonDrawList.h"

#include "engine/render/RectF.h"
#include "engine/skeleton/Skeleton.h"

namespace brimvale::engine {

std::vector<SkeletonDrawItem> ComputeDrawList(const Skeleton& skeleton)
{
    std::vector<SkeletonDrawItem> items;
    ComputeDrawList(skeleton, items);
    return items;
}

void ComputeDrawList(const Skeleton& skeleton, std::vector<SkeletonDrawItem>& out)
{
    out.clear();
    const auto& slots = skeleton.Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        const Attachment* attachment = slot.GetAttachment();
        if (attachment == nullptr) {
            continue;
        }
        const Color tint = skeleton.Tint() * slot.Tint;
        if (tint.A <= 0) {
            continue;
        }
        const Bone& bone = skeleton.Bones()[static_cast<std::size_t>(slot.BoneIndex())];
        SkeletonDrawItem& item = out.emplace_back();
        item.Source = attachment;
        item.Art = attachment->Art;
        // The right-hand transform applies first: attachment space to bone space, then bone space
        // to skeleton space.
        item.Transform = bone.WorldTransform() * attachment->ToBone();
        item.Size = {attachment->Width, attachment->Height};
        // The rectangle is centred on the origin: a size of 4 by 2 starts at (-2, -1).
        item.Corners = item.Transform.Corners(RectF(-item.Size.x / 2, -item.Size.y / 2, item.Size.x, item.Size.y));
        item.Tint = tint;
        // The slot's index, which differs from the item's once a slot has been skipped.
        item.Slot = static_cast<int>(i);
    }
}

} // namespace brimvale::engine
