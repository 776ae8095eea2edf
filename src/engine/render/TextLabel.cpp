#include "engine/render/TextLabel.h"

#include "engine/render/RenderContext.h"

namespace brimvale::engine {

void TextLabel::Draw(const RenderContext& context)
{
    context.DrawText(Style, Content, RectF(0, 0, 0, 0));
}

} // namespace brimvale::engine
