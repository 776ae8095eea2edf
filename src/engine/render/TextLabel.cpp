/*
 * Draws text at the local origin or, when WrapWidth is positive, in a box centred on it: width 3
 * spans -1.5 to 1.5.
 */
#include "engine/render/TextLabel.h"

#include "engine/render/RenderContext.h"

namespace brimvale::engine {

void TextLabel::Draw(const RenderContext& context)
{
    if (WrapWidth <= 0) {
        context.DrawText(Style, Content, RectF(0, 0, 0, 0));
        return;
    }
    TextStyle wrapped = Style;
    wrapped.Wrap = true;
    context.DrawText(wrapped, Content, RectF(-WrapWidth / 2, 0, WrapWidth, 0));
}

} // namespace brimvale::engine
