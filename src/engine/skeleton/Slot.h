#pragma once

#include <optional>
#include <string>

#include "engine/render/Color.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SkeletonData.h"

namespace brimvale::engine {

// A slot of one skeleton instance: its tint and the attachment it shows. The slot keeps the
// attachment's name and the skeleton looks the name up in its skin, so changing the skin changes
// what every slot shows at once.
class Slot {
public:
    explicit Slot(const SlotData& data) : Tint(data.Tint), data_(&data) {}

    Color Tint;

    const SlotData& Data() const { return *data_; }
    const std::string& Name() const { return data_->Name; }
    int BoneIndex() const { return data_->Bone; }

    // What the slot asks for; none when it is empty.
    const std::optional<std::string>& AttachmentName() const { return attachmentName_; }
    // What it shows: the asked-for attachment in the current skin (or the default skin), or null
    // when it is empty or neither skin has it.
    const Attachment* GetAttachment() const { return attachment_; }

private:
    friend class Skeleton;

    const SlotData* data_;
    std::optional<std::string> attachmentName_;
    const Attachment* attachment_ = nullptr;
};

} // namespace brimvale::engine
