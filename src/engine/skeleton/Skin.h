#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Attachment.h"

namespace brimvale::engine {

// A named set of attachments, each filed under a slot (by its index in the skeleton data) and
// the attachment name the slot asks for. A skin belongs to one skeleton data: slot indices mean
// nothing elsewhere. Skins are values; composing a new one never changes the ones it was built from.
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    std::size_t Size() const { return entries_.size(); }

    // Adds or replaces the attachment filed under (slot, attachment name).
    void SetAttachment(int slot, std::string name, std::shared_ptr<const Attachment> attachment);
    // The attachment filed under (slot, name), or null.
    const Attachment* GetAttachment(int slot, std::string_view name) const;
    // Whether any attachment of this skin is filed under `name` for `slot`.
    bool Has(int slot, std::string_view name) const { return GetAttachment(slot, name) != nullptr; }

    // Copies every attachment of `other` into this skin; where both file one under the same
    // slot and name, `other`'s wins. Adding weapon, then equipment, then the worn skin makes the
    // worn skin win.
    void AddSkin(const Skin& other);

private:
    struct Entry {
        int Slot;
        std::string Name;
        std::shared_ptr<const Attachment> Value;
    };

    // Sorted by slot, then name, for lookups without building strings.
    std::vector<Entry>::iterator LowerBound(int slot, std::string_view name);
    std::vector<Entry>::const_iterator LowerBound(int slot, std::string_view name) const;

    std::string name_;
    std::vector<Entry> entries_;
};

} // namespace brimvale::engine
