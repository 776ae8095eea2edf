/*
 * Stores how an element is placed and the results the layout pass hands back through SetLayout;
 * the anchored position itself lives in the object's transform.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/Object.h"

namespace brimvale::engine {

UiRect& UiRect::Stretch(float left, float top, float right, float bottom)
{
    AnchorMin = {0, 0};
    AnchorMax = {1, 1};
    // With the pivot in the middle, the insets shift the centre by half their difference.
    Pivot = {0.5f, 0.5f};
    // Insets of 10 left and 30 right in a parent 200 wide: width 200 - 40 = 160, centre moved by
    // -10 to 90, edges at 10 and 170.
    SizeDelta = {-(left + right), -(top + bottom)};
    SetAnchoredPosition({(left - right) / 2, (top - bottom) / 2});
    return *this;
}

UiRect& UiRect::Anchor(Vec2 anchor, Vec2 pivot, Vec2 size)
{
    AnchorMin = anchor;
    AnchorMax = anchor;
    Pivot = pivot;
    SizeDelta = size;
    return *this;
}

Vec2 UiRect::AnchoredPosition() const
{
    return GetTransform().LocalPosition();
}

void UiRect::SetAnchoredPosition(Vec2 position)
{
    GetTransform().SetLocalPosition(position);
}

Vec2 UiRect::AnchoredPositionAt(Vec2 screen) const
{
    // Undoes the parent's screen transform of the last layout, then measures from the point where
    // position zero puts the pivot.
    return parentToScreen_.Inverse().Apply(screen) - anchorBase_;
}

void UiRect::SetLayout(Vec2 size, const Affine& toScreen, const Affine& parentToScreen, Vec2 anchorBase)
{
    size_ = size;
    toScreen_ = toScreen;
    parentToScreen_ = parentToScreen;
    anchorBase_ = anchorBase;
    laidOut_ = true;
}

} // namespace brimvale::engine
