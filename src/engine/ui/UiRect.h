#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/render/Affine.h"
#include "engine/render/RectF.h"

namespace brimvale::engine {

// Where a UI element sits inside its parent's rectangle, in canvas reference units with y down
// (origin at the parent's top left). Anchors are fractions of the parent's rectangle: equal
// anchors pin the element to a point, spread anchors stretch it (SizeDelta is then what it
// adds to the anchored span). The pivot is the element's own point that sits on the anchor
// plus the anchored position, and the point it scales and turns about.
//
// The anchored position is the object's local position, and its local scale and rotation
// (degrees, counter-clockwise on screen) apply around the pivot, so the engine's move, scale
// and rotate tweens work on UI as they do in the world. Children placed by a layout group get
// their place from the group instead of their anchors and position.
class UiRect : public Component {
public:
    UiRect() = default;
    explicit UiRect(Vec2 size) : SizeDelta(size) {}

    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 SizeDelta{100, 100};
    // A layout group above leaves this element where its anchors put it.
    bool IgnoreLayout = false;

    // Fills the parent, less these insets.
    UiRect& Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // Pins the element's pivot to a point of the parent (fractions, (0, 0) top left).
    UiRect& Anchor(Vec2 anchor, Vec2 pivot, Vec2 size);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // What the last layout pass (each input poll and each drawn frame) worked out.
    bool IsLaidOut() const { return laidOut_; }
    Vec2 Size() const { return size_; }
    // The element's rectangle in its own space: the pivot at the origin, reference units.
    RectF LocalRect() const { return RectF(-Pivot.x * size_.x, -Pivot.y * size_.y, size_.x, size_.y); }
    // Own space to screen pixels.
    const Affine& ToScreen() const { return toScreen_; }
    Vec2 ScreenCentre() const { return toScreen_.Apply(LocalRect().Centre()); }
    RectF ScreenBounds() const { return toScreen_.Bounds(LocalRect()); }
    // The anchored position that would put the pivot on this screen point: how an element is
    // sent, by a move tween, to where something else is on screen.
    Vec2 AnchoredPositionAt(Vec2 screen) const;

    // Set by the layout pass.
    void SetLayout(Vec2 size, const Affine& toScreen, const Affine& parentToScreen, Vec2 anchorBase);

private:
    Vec2 size_{};
    Affine toScreen_{};
    Affine parentToScreen_{};
    Vec2 anchorBase_{}; // where an anchored position of zero puts the pivot, in the parent's space
    bool laidOut_ = false;
};

} // namespace brimvale::engine
