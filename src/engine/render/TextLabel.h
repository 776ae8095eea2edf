#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/TextStyle.h"
#include "engine/render/WorldDrawable.h"

namespace brimvale::engine {

// Text standing in the world (a power number over a head), anchored at its object's position:
// Style.Align says which point of the text block sits on it. Sizes are in world units.
class TextLabel : public Component, public WorldDrawable {
public:
    TextLabel() { Style.Size = 0.5f; }
    explicit TextLabel(std::string content, float size = 0.5f) : Content(std::move(content)) { Style.Size = size; }

    std::string Content;
    TextStyle Style;
    int Order = 0;
    // When set, the text wraps into lines of at most this width, centred on the anchor.
    float WrapWidth = 0;

    int SortingOrder() const override { return Order; }
    void Draw(const RenderContext& context) override;
};

} // namespace brimvale::engine
