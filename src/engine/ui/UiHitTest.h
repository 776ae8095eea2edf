#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"

namespace brimvale::engine {

class Control;
class Object;
class ScreenScene;
struct UiNode;

// What is under a screen point on the canvases.
struct UiHit {
    // The topmost node that stops the pointer there; null when the point reaches the world.
    const UiNode* Node = nullptr;
    // The nearest control on that node's object or above it, interactable or not.
    Handle<Control> Nearest;
    // Nearest, when it may answer now (its own flag, its enabled state and every canvas group
    // above it allow); otherwise empty, and the pointer is swallowed.
    Handle<Control> Target;

    bool OverUi() const { return Node != nullptr; }
};

// Canvases from the top one down, each from its last-drawn node back: the first node whose
// rectangle (and clip) holds the point, that has something stopping the pointer and whose
// groups let it, wins.
UiHit HitTest(const ScreenScene& scene, Vec2 screen);

// The nearest enabled control on the object or above it.
Handle<Control> NearestControl(const Object& object);
// Whether the control answers now: its Interactable flag, and no canvas group above it off.
bool CanInteract(const Control& control);

} // namespace brimvale::engine
