/*
 * Sizes a sprite, filling in a missing side from the art's proportions, and draws it with its
 * pivot on the origin.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderContext.h"

namespace brimvale::engine {

Vec2 SpriteRenderer::DrawnSize(const RenderContext& context) const
{
    if (Size.x > 0 && Size.y > 0) {
        return Size;
    }
    const auto natural = context.ArtSize(Asset);
    if (!natural || natural->x <= 0 || natural->y <= 0) {
        return Size;
    }
    // With Size (1, 0), art of 200 by 100 gives (1, 0.5). If both sides are zero the result stays
    // zero.
    if (Size.y <= 0) {
        return {Size.x, Size.x * natural->y / natural->x};
    }
    return {Size.y * natural->x / natural->y, Size.y};
}

void SpriteRenderer::Draw(const RenderContext& context)
{
    if (Asset.empty()) {
        return;
    }
    const Vec2 size = DrawnSize(context);
    context.DrawArt(Asset, RectF(-Pivot.x * size.x, -Pivot.y * size.y, size.x, size.y), Tint, FlipX);
}

} // namespace brimvale::engine
