#pragma once

#include "engine/core/Component.h"
#include "engine/render/RectF.h"

namespace brimvale::engine {

class RenderContext;

// The base of everything a canvas draws or the pointer can land on. Elements draw in their
// object's UI space: reference units, y down, the origin at the pivot; `rect` is the element's
// rectangle there. Drawing must not change the tree.
class UiElement : public Component {
public:
    virtual void DrawUi(const RenderContext& /*context*/, const RectF& /*rect*/) {}
    // A pointer over the rectangle stops here, and goes to the nearest control on this object
    // or above it (if any, and if it is interactable).
    virtual bool IsPointerTarget() const { return false; }
    // Children are drawn and hit only inside this element's rectangle.
    virtual bool ClipsChildren() const { return false; }
};

} // namespace brimvale::engine
