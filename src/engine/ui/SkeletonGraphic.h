#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace brimvale::engine {

// A skeleton shown on a canvas: a preview of a character inside a popup. The figure hangs on a
// child object scaled by PixelsPerUnit, so the object itself keeps a scale and position of its
// own (in reference pixels) for whoever places the preview, and the figure's origin (its feet)
// sits at the object's origin.
class SkeletonGraphic : public Component {
public:
    explicit SkeletonGraphic(float pixelsPerUnit = 100) : PixelsPerUnit(pixelsPerUnit) {}

    float PixelsPerUnit;

    // Rebuilds the figure from `data` with `start` applied, mirrored when `flipX`. The first call
    // makes the figure; later ones reuse it.
    void Show(std::shared_ptr<const SkeletonData> data, const SkeletonStart& start, bool flipX = false);
    // The figure shown, or null before the first Show.
    SkeletonAnimation* Figure() const { return figure_.Get(); }

private:
    Handle<SkeletonAnimation> figure_;
};

} // namespace brimvale::engine
