#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/render/Shapes.h"
#include "engine/ui/UiElement.h"

namespace brimvale::engine {

// A picture filling its rectangle: SVG art, or without Sprite a flat colour (rounded by
// CornerRadius, in reference units). Fill shows only part of it: bars fill sideways or upwards,
// timers sweep round (see FillPolygon for the origins).
class Image : public UiElement {
public:
    Image() = default;
    explicit Image(std::string sprite) : Sprite(std::move(sprite)) {}
    explicit Image(Color tint, float cornerRadius = 0) : Tint(tint), CornerRadius(cornerRadius) {}

    std::string Sprite;
    Color Tint = Color::White();
    float CornerRadius = 0;
    // Keeps the art's proportions, centred in the rectangle.
    bool PreserveAspect = false;
    FillMethod Fill = FillMethod::None;
    float FillAmount = 1;
    bool FillFromEnd = false;
    bool FillClockwise = true;
    bool RaycastTarget = true;

    bool IsPointerTarget() const override { return RaycastTarget; }
    void DrawUi(const RenderContext& context, const RectF& rect) override;
};

} // namespace brimvale::engine
