/*
 * Draws a text as styled, or, when MinSize allows, shrinks a copy of the style until the text fits
 * its rectangle on one line.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderContext.h"

namespace brimvale::engine {

void Text::DrawUi(const RenderContext& context, const RectF& rect)
{
    if (MinSize <= 0 || MinSize >= Style.Size || rect.W <= 0) {
        context.DrawText(Style, Content, rect);
        return;
    }
    TextStyle fitted = Style;
    fitted.Wrap = false;
    float width = context.MeasureText(fitted, Content).x;
    if (width > rect.W) {
        // Size 40, 300 wide in a rectangle of 200: 40 * 200 / 300 floors to 26, unless MinSize is
        // larger.
        fitted.Size = std::max(MinSize, std::floor(Style.Size * rect.W / width));
        // Glyphs do not scale exactly with the size: step down until it fits.
        while ((width = context.MeasureText(fitted, Content).x) > rect.W && fitted.Size > MinSize) {
            fitted.Size = std::max(MinSize, fitted.Size - 1);
        }
        // True only when the text is still too wide at MinSize.
        fitted.Wrap = width > rect.W;
    }
    context.DrawText(fitted, Content, rect);
}

} // namespace brimvale::engine
