/*
 * Keeps a skin's attachments in one vector sorted by slot and name: lookups, inserts and merges
 * all start with the same binary search, and a new entry goes in at the position found, which
 * keeps the order.
 */
#include "engine/skeleton/Skin.h"

#include <algorithm>
#include <tuple>

namespace brimvale::engine {

namespace {

template <class It>
It Find(It begin, It end, int slot, std::string_view name)
{
    // Compares views, so no name is copied: with entries (1, "b") and (2, "a"), the key (1, "c")
    // yields the second.
    return std::lower_bound(begin, end, std::tuple(slot, name), [](const auto& entry, const auto& key) {
        return std::tuple(entry.Slot, std::string_view(entry.Name)) < key;
    });
}

} // namespace

std::vector<Skin::Entry>::iterator Skin::LowerBound(int slot, std::string_view name)
{
    return Find(entries_.begin(), entries_.end(), slot, name);
}

std::vector<Skin::Entry>::const_iterator Skin::LowerBound(int slot, std::string_view name) const
{
    return Find(entries_.begin(), entries_.end(), slot, name);
}

void Skin::SetAttachment(int slot, std::string name, std::shared_ptr<const Attachment> attachment)
{
    const auto it = LowerBound(slot, name);
    // The search gives the first entry not below the key, which may be the end or another key, so
    // both parts are checked.
    if (it != entries_.end() && it->Slot == slot && it->Name == name) {
        it->Value = std::move(attachment);
        return;
    }
    entries_.insert(it, Entry{slot, std::move(name), std::move(attachment)});
}

const Attachment* Skin::GetAttachment(int slot, std::string_view name) const
{
    const auto it = LowerBound(slot, name);
    if (it != entries_.end() && it->Slot == slot && it->Name == name) {
        return it->Value.get();
    }
    return nullptr;
}

void Skin::AddSkin(const Skin& other)
{
    // Merging a skin into itself would only replace each attachment with itself.
    if (&other == this) {
        return;
    }
    for (const Entry& entry : other.entries_) {
        SetAttachment(entry.Slot, entry.Name, entry.Value);
    }
}

} // namespace brimvale::engine
