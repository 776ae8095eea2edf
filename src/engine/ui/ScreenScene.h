#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/Affine.h"
#include "engine/render/RectF.h"

namespace brimvale::engine {

class Canvas;
class Engine;
class Object;
class UiElement;
class UiRect;
class WorldDrawable;

// One thing drawn for a UI object, in component order: a UI element, or a world drawable
// placed on the canvas.
struct UiPart {
    UiElement* Element = nullptr;
    WorldDrawable* Drawable = nullptr;
};

// A UI object as the last layout pass left it.
struct UiNode {
    Object* Owner = nullptr;
    UiRect* Rect = nullptr;
    // Own space (reference units, y down, origin at the pivot) to screen pixels.
    Affine ToScreen;
    RectF Local;
    float Alpha = 1;
    // Every canvas group above (and on) it allows interaction / stops the pointer.
    bool Interactable = true;
    bool BlocksPointer = true;
    bool Clipped = false;
    RectF Clip; // screen pixels, when Clipped
    std::vector<UiPart> Parts;

    bool IsPointerTarget() const;
    bool Covers(Vec2 screen) const;
};

// A canvas's objects in drawing order: parents before children, siblings in order.
struct CanvasLayer {
    Canvas* Owner = nullptr;
    int SortingOrder = 0;
    std::vector<UiNode> Nodes;
};

struct WorldItem {
    WorldDrawable* Drawable = nullptr;
    Object* Owner = nullptr;
};

// What one frame shows, worked out from the hierarchy for a screen of a given size: the world's
// drawables in drawing order (SortingOrder, ties in hierarchy order) and the canvases in
// drawing order (SortingOrder, ties in hierarchy order) with their laid-out objects. Building
// it is the layout pass: it writes each UiRect's and Canvas's results. Its pointers are good
// until the hierarchy next changes, so it is built, used and dropped at once.
class ScreenScene {
public:
    static ScreenScene Build(const Engine& engine, Vec2 screen);

    Vec2 Screen;
    std::vector<WorldItem> World;
    std::vector<CanvasLayer> Canvases;

    // The node of an object, or null when it is not on an active canvas.
    const UiNode* Find(const Object& object) const;
};

} // namespace brimvale::engine
