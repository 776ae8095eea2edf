#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/render/Color.h"
#include "engine/render/WorldDrawable.h"

namespace brimvale::engine {

// SVG art standing in the world at its object's transform.
class SpriteRenderer : public Component, public WorldDrawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string asset, Vec2 size = {1, 0}) : Asset(std::move(asset)), Size(size) {}

    std::string Asset;
    // In world units. A zero height (or width) follows the art's own proportions.
    Vec2 Size{1, 0};
    // The point of the art that sits on the object's position, as a fraction of its size from
    // the bottom left: (0.5, 0) stands the art on its feet.
    Vec2 Pivot{0.5f, 0.5f};
    Color Tint = Color::White();
    bool FlipX = false;
    // Higher draws later (on top); ties go in hierarchy order.
    int Order = 0;

    // The drawn size in world units, after following the art's proportions.
    Vec2 DrawnSize(const RenderContext& context) const;

    int SortingOrder() const override { return Order; }
    void Draw(const RenderContext& context) override;
};

} // namespace brimvale::engine
