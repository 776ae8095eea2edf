/*
 * Moves a content rectangle by drag, glide or direct jump, all of which end in MoveTo, where the
 * position is clamped and written. Drag events shift the content at once and add up in
 * dragThisFrame_; Update turns that sum into a speed while the drag lasts, then spends the speed
 * as a glide. The limits come from Range, which reads the sizes of the last layout pass.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/UiRect.h"

namespace brimvale::engine {

void ScrollList::SetContent(Object& content)
{
    content_ = content.Self();
    if (UiRect* rect = ContentRect()) {
        rect->AnchorMin = {0, 0};
        rect->AnchorMax = {0, 0};
        rect->Pivot = {0, 0};
    }
}

UiRect* ScrollList::ContentRect() const
{
    const Object* content = content_.Get();
    return content == nullptr ? nullptr : content->GetComponent<UiRect>().Get();
}

Vec2 ScrollList::Range() const
{
    const UiRect* content = ContentRect();
    const UiRect* own = GetObject().GetComponent<UiRect>().Get();
    if (content == nullptr || own == nullptr) {
        return {};
    }
    // Content 1000 high in a list 400 high may move 600. Smaller content gives 0, not a negative
    // range, which keeps the bounds of MoveTo's std::clamp in order.
    const Vec2 extra = content->Size() - own->Size();
    return {Horizontal ? std::max(0.0f, extra.x) : 0, Vertical ? std::max(0.0f, extra.y) : 0};
}

void ScrollList::MoveTo(Vec2 position)
{
    UiRect* content = ContentRect();
    if (content == nullptr) {
        return;
    }
    const Vec2 range = Range();
    // With a y range of 600, -700 is held at -600; an axis switched off has range 0 and is held at
    // 0.
    const Vec2 held{std::clamp(position.x, -range.x, 0.0f), std::clamp(position.y, -range.y, 0.0f)};
    // Running into an end stops the glide along that axis.
    if (held.x != position.x) {
        velocity_.x = 0;
    }
    if (held.y != position.y) {
        velocity_.y = 0;
    }
    content->SetAnchoredPosition(held);
}

Vec2 ScrollList::NormalizedPosition() const
{
    const UiRect* content = ContentRect();
    const Vec2 range = Range();
    if (content == nullptr) {
        return {};
    }
    const Vec2 at = content->AnchoredPosition();
    // Position -300 over a range of 600 gives 0.5; an axis with nothing to scroll gives 0 instead
    // of dividing by zero.
    return {range.x > 0 ? -at.x / range.x : 0, range.y > 0 ? -at.y / range.y : 0};
}

void ScrollList::SetNormalizedPosition(Vec2 position)
{
    const Vec2 range = Range();
    velocity_ = {};
    MoveTo({-position.x * range.x, -position.y * range.y});
}

void ScrollList::OnBeginDrag(const PointerEvent& /*event*/)
{
    dragging_ = true;
    velocity_ = {};
    dragThisFrame_ = {};
}

void ScrollList::OnDrag(const PointerEvent& event)
{
    UiRect* content = ContentRect();
    const UiRect* own = GetObject().GetComponent<UiRect>().Get();
    if (content == nullptr || own == nullptr) {
        return;
    }
    // Screen pixels to the list's own units, so a drag moves the content under the finger.
    Vec2 delta = own->ToScreen().Inverse().ApplyVector(event.Delta);
    delta = {Horizontal ? delta.x : 0, Vertical ? delta.y : 0};
    dragThisFrame_ += delta;
    MoveTo(content->AnchoredPosition() + delta);
}

void ScrollList::OnEndDrag(const PointerEvent& /*event*/)
{
    dragging_ = false;
    if (!Inertia) {
        velocity_ = {};
    }
}

void ScrollList::Update()
{
    const float dt = GetEngine().DeltaTime();
    if (dt <= 0) {
        return;
    }
    if (dragging_) {
        // The speed follows the finger, smoothed over a few frames so one jerky event does not
        // fling the list.
        const Vec2 now = dragThisFrame_ / dt;
        // At 60 frames a second the weight is about 0.17; from 0.1 s a frame it is 1. A finger
        // held still feeds in zeros, so the glide fades the longer it rests before letting go.
        velocity_ = Vec2::Lerp(velocity_, now, std::min(1.0f, dt * 10));
        dragThisFrame_ = {};
        return;
    }
    if (velocity_.Length() < 1) {
        velocity_ = {};
        return;
    }
    if (const UiRect* content = ContentRect()) {
        const Vec2 next = content->AnchoredPosition() + velocity_ * dt;
        // Raising the rate to dt keeps the slowdown independent of the frame rate: two half steps
        // multiply to one whole step.
        velocity_ = velocity_ * std::pow(DecelerationRate, dt);
        MoveTo(next);
    }
}

} // namespace brimvale::engine
