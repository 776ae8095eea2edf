#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "game/shell/config/LibraryConfig.h"

namespace brimvale::game {

// Where and how one of the two previews shows an enemy.
struct LibraryPlacement {
    Vec3 Offset;   // reference pixels from the preview's origin, y down like the canvas
    Vec3 Scale;
    Vec3 Rotation; // degrees; only z turns a flat figure
    bool IsFlipX = false;
};

// The large preview of an enemy: its animated figure, or its still picture when the entry has
// one. Both popups of the library show one.
struct LibraryPreview {
    engine::Handle<engine::SkeletonGraphic> SkeletonGraphic;
    engine::Handle<engine::Image> Image;

    // The still picture when `data` has one, else the figure looping its library animation.
    void Show(const LibraryData& data, const LibraryPlacement& placement, engine::SkeletonDataCache& skeletons) const;
};

} // namespace brimvale::game
