#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/Affine.h"
#include "engine/render/Color.h"
#include "engine/skeleton/Attachment.h"

namespace brimvale::engine {

class Skeleton;

// One attachment to draw, in skeleton space (y up, world units). The renderer rasterises `Art`
// at the size the corners cover on screen and maps it onto them.
struct SkeletonDrawItem {
    // What is drawn; it lives in the skeleton data, which the skeleton keeps alive.
    const Attachment* Source = nullptr;
    // Path of the SVG art under the asset root (the source's).
    std::string_view Art;
    // The attachment's own space (origin at its centre, y up, world units) to skeleton space.
    Affine Transform;
    // The art's corners in skeleton space: bottom-left, bottom-right, top-right, top-left (the
    // top-left of the SVG is the last).
    std::array<Vec2, 4> Corners;
    // Width and height of the art's rectangle before the transform.
    Vec2 Size;
    // The skeleton's tint times the slot's, straight alpha.
    Color Tint;
    int Slot = 0;
};

// Every attachment that shows, back to front in slot order; slots that are empty, whose
// attachment no skin has, or whose alpha is 0 are left out. Uses the world transforms of the
// last Skeleton::UpdateWorldTransform. The second form refills `out`, keeping its memory.
std::vector<SkeletonDrawItem> ComputeDrawList(const Skeleton& skeleton);
void ComputeDrawList(const Skeleton& skeleton, std::vector<SkeletonDrawItem>& out);

} // namespace brimvale::engine
