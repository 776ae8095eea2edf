#pragma once

namespace brimvale::engine {

class RenderContext;

// Anything the renderer draws for an object: sprites, labels, particles, and whatever another
// engine system builds its own pictures from (a skeleton hands over its triangles here).
// Implemented by components next to Component:
//   class SkeletonRenderer : public Component, public WorldDrawable { ... };
// In the world the context maps the object's local space (metres, y up) to screen pixels and
// drawables go in SortingOrder, ties in hierarchy order. Under a canvas the same drawable is
// drawn in the canvas's tree order, its local space in reference pixels (still y up).
class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    virtual int SortingOrder() const = 0;
    virtual void Draw(const RenderContext& context) = 0;
};

} // namespace brimvale::engine
