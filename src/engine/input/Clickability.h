#pragma once

#include <string>

#include "engine/core/Vec2.h"

namespace brimvale::engine {

class Engine;
class Object;

// Whether a tap at an object's centre would reach its control now, for automation that taps
// objects by name and must say why a tap cannot work.
struct ClickCheck {
    bool Clickable = false;
    // Screen pixels; known whenever the object was laid out on a canvas.
    Vec2 ScreenCentre;
    // Empty when clickable; otherwise what stands in the way, naming objects by their paths.
    std::string Reason;
};

// Clickable means: active in the hierarchy, on an active canvas, with a control on it or
// above it that is interactable under every canvas group, and that control is what a press at
// the object's centre reaches (nothing blocking covers it there, it is not clipped away, the
// centre is on the screen).
ClickCheck CheckClickable(const Engine& engine, const Object& object, Vec2 screen);

// "Canvas/Popups/SettingPopup": the names from the root down.
std::string ObjectPath(const Object& object);

} // namespace brimvale::engine
