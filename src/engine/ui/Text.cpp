#include "engine/ui/Text.h"

#include "engine/render/RenderContext.h"

namespace brimvale::engine {

void Text::DrawUi(const RenderContext& context, const RectF& rect)
{
    context.DrawText(Style, Content, rect);
}

} // namespace brimvale::engine
