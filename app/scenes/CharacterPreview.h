#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "game/shell/config/SkinConfig.h"
#include "scenes/UiKit.h"

namespace brimvale::app::ui {

// A character standing in a box of a popup: the element `name` at `place`, and under it the
// character's own skeleton (the one the level draws), wearing its default skin and idling,
// scaled so that the whole figure fits the box with its feet on the box's bottom edge. The
// popup dresses it in the skin it offers. A skeleton that cannot be read leaves the box empty
// (and says so in the log): the popup still works.
engine::Handle<engine::Object> CharacterPreview(engine::Object& parent, const std::string& name, const Place& place,
                                                engine::SkeletonDataCache& skeletons, const game::SkinConfig& character);

} // namespace brimvale::app::ui
