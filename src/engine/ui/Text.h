#pragma once

#include <string>

#include "engine/render/TextStyle.h"
#include "engine/ui/UiElement.h"

namespace brimvale::engine {

// A text in its rectangle on a canvas: Style.Size is the font size in reference pixels, lines
// wrap at the rectangle's width unless Style.Wrap is off, and Style.Align places the block.
class Text : public UiElement {
public:
    Text()
    {
        Style.Size = 40;
        Style.Wrap = true;
        Style.ShadowOffset = {3, 3};
    }
    explicit Text(std::string content, float size = 40) : Text()
    {
        Content = std::move(content);
        Style.Size = size;
    }

    std::string Content;
    TextStyle Style;
    // When set, a text too wide for its rectangle shrinks to fit, down to this size, and wraps
    // only if it is still too wide there.
    float MinSize = 0;
    // Texts let the pointer through unless told otherwise: a label on a button is not what is
    // pressed, and a counter over the playfield must not eat taps meant for it.
    bool RaycastTarget = false;

    bool IsPointerTarget() const override { return RaycastTarget; }
    void DrawUi(const RenderContext& context, const RectF& rect) override;
};

} // namespace brimvale::engine
