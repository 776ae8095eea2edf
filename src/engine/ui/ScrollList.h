#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Control.h"

namespace brimvale::engine {

class UiRect;

// A window onto a larger content object: dragging moves the content (vertically, horizontally
// or both), children show only inside the list's rectangle, and a released drag glides on,
// slowing down. The content is pinned to the list's top-left corner and shifted by its anchored
// position; its size (usually fitted by a layout group on it) says how far it can go.
class ScrollList : public Control {
public:
    bool Vertical = true;
    bool Horizontal = false;
    bool Inertia = true;
    // The part of its speed a gliding list keeps after one second.
    float DecelerationRate = 0.135f;

    // Pins the content's rectangle to the list's top left (anchors and pivot (0, 0)).
    void SetContent(Object& content);
    Object* Content() const { return content_.Get(); }

    // 0 at the start (top, left), 1 at the end, per axis.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    Vec2 Velocity() const { return velocity_; }
    bool IsDragging() const { return dragging_; }

    bool HandlesDrag() const override { return true; }
    bool ClipsChildren() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Update() override;

private:
    UiRect* ContentRect() const;
    // How far the content may move: from -range to 0 on each axis.
    Vec2 Range() const;
    void MoveTo(Vec2 position);

    Handle<Object> content_;
    Vec2 velocity_{};
    Vec2 dragThisFrame_{};
    bool dragging_ = false;
};

} // namespace brimvale::engine
