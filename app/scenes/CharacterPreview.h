#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "game/shell/config/SkinConfig.h"
#include "scenes/UiKit.h"

namespace brimvale::app::ui {

// A character standing in a box of a popup: the element `name` at `place`, and under it the
// character's own skeleton (the one the level draws), idling with its feet on the box's bottom
// edge. Given a `skin`, it wears that skin and is scaled to fit the box in it. Without, it wears
// its default skin and is scaled to fit the box in every skin of the collection (a tall hat
// included), so it keeps one size whatever the popup dresses it in later. A skeleton that cannot
// be read leaves the box empty (and says so in the log): the popup still works.
engine::Handle<engine::Object> CharacterPreview(engine::Object& parent, const std::string& name, const Place& place,
                                                engine::SkeletonDataCache& skeletons, const game::SkinConfig& character,
                                                const std::string& skin = {});

} // namespace brimvale::app::ui
