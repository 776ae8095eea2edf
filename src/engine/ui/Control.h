#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Vec2.h"
#include "engine/ui/UiElement.h"

namespace brimvale::engine {

// What the pointer did, in screen pixels.
struct PointerEvent {
    Vec2 Position;
    // Where the press that this belongs to went down.
    Vec2 PressPosition;
    // Movement since the previous event of the pointer.
    Vec2 Delta;
};

// Keys that editing controls care about; the rest of typing arrives as text.
enum class EditKey { Backspace, Enter };

// Optional listeners, for code that attaches beside a control instead of deriving from it.
struct PointerListeners {
    std::function<void(const PointerEvent&)> Down;
    std::function<void(const PointerEvent&)> Up;
    std::function<void(const PointerEvent&)> Enter;
    std::function<void(const PointerEvent&)> Leave;
    std::function<void(const PointerEvent&)> Click;
};

// Something on a canvas that answers the pointer. The input system delivers, for one press:
//   Enter (if the pointer was not over it yet) -> Down -> [Leave / Enter as it slides off and
//   back] -> Up -> Click (only if the pointer is still over it when released)
// and, for a mouse, Enter / Leave as it hovers. A control that is not interactable (its own flag
// or a canvas group above it) hears nothing, yet still stops the pointer. Dragging far enough
// hands the press to the nearest control above that handles drags (a scroll list): the pressed
// control then hears Leave at once and Up on release, and no Click.
//
// Derive and override the moments, or fill Listeners; the moment runs first, then the listener.
class Control : public UiElement {
public:
    bool Interactable = true;
    PointerListeners Listeners;

    bool IsPointerTarget() const override { return true; }

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerLeave(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    virtual bool HandlesDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

    // Controls that take typing get the focus when clicked and keep it until the pointer goes
    // down elsewhere or they give it up (OnKey returning true).
    virtual bool TakesFocus() const { return false; }
    virtual void OnFocus() {}
    virtual void OnBlur() {}
    virtual void OnTextInput(std::string_view /*utf8*/) {}
    // True when the key ends the editing.
    virtual bool OnKey(EditKey /*key*/) { return false; }
};

} // namespace brimvale::engine
