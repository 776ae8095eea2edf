/*
 * Holds one skeleton's authored lists and resolves names to places in them. The four lookups share
 * one linear search: bones and slots come back as list indices, skins and animations as pointers
 * into the vectors. Nothing here changes those vectors after construction, so such a pointer lasts
 * as long as the data object.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace brimvale::engine {

namespace {

template <class List, class NameOf>
int IndexByName(const List& list, std::string_view name, NameOf nameOf)
{
    // The first match wins when a name occurs twice.
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& item) { return nameOf(item) == name; });
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

} // namespace

SkeletonData::SkeletonData(std::string name, std::vector<BoneData> bones, std::vector<SlotData> slots,
                           std::vector<Skin> skins, std::vector<Animation> animations)
    : name_(std::move(name)), bones_(std::move(bones)), slots_(std::move(slots)), skins_(std::move(skins)),
      animations_(std::move(animations))
{
    // Looked up in the body, once skins_ holds its final elements, because the pointer leads into
    // that vector; null when no skin bears the name.
    defaultSkin_ = FindSkin(DefaultSkinName);
}

int SkeletonData::FindBone(std::string_view name) const
{
    return IndexByName(bones_, name, [](const BoneData& b) -> const std::string& { return b.Name; });
}

int SkeletonData::FindSlot(std::string_view name) const
{
    return IndexByName(slots_, name, [](const SlotData& s) -> const std::string& { return s.Name; });
}

const Skin* SkeletonData::FindSkin(std::string_view name) const
{
    const int index = IndexByName(skins_, name, [](const Skin& s) -> const std::string& { return s.Name(); });
    return index < 0 ? nullptr : &skins_[static_cast<std::size_t>(index)];
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const
{
    const int index = IndexByName(animations_, name, [](const Animation& a) -> const std::string& { return a.Name(); });
    return index < 0 ? nullptr : &animations_[static_cast<std::size_t>(index)];
}

} // namespace brimvale::engine
