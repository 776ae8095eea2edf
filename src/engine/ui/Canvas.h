#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace brimvale::engine {

// A screen-space layer of UI, drawn over the world. A root canvas (one with no canvas above it)
// covers the screen and measures it in reference units: its scaler blends fitting the reference
// width (Match 0) and the reference height (Match 1), so a 540 x 960 screen and a 1080 x 1920
// one show the same layout. A canvas under another canvas is a layer of its own with its own
// sorting order (a popup above the screen behind it), in its parent's units.
// Canvases draw in SortingOrder, ties in hierarchy order; inside one, parents before children
// and siblings in order.
class Canvas : public Component {
public:
    Vec2 ReferenceResolution{1080, 1920};
    float Match = 0;
    int SortingOrder = 0;

    // Screen pixels per reference unit of a root canvas on a screen of this size.
    static float ScaleFor(Vec2 screen, Vec2 reference, float match);

    // From the last layout pass: pixels per reference unit, and the canvas's size in them.
    float Scale() const { return scale_; }
    Vec2 Size() const { return size_; }

    // Set by the layout pass.
    void SetLayout(float scale, Vec2 size)
    {
        scale_ = scale;
        size_ = size;
    }

private:
    float scale_ = 1;
    Vec2 size_{};
};

} // namespace brimvale::engine
