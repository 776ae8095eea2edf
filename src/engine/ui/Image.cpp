/*
 * Draws a picture or flat colour into a rectangle, whole or cut down by its fill. The box is
 * settled first, shrunk to the art's proportions if asked, and each path then maps onto it. A full
 * image takes one call, a bar takes a sub-rectangle, and a radial fill takes a triangle fan built
 * from the same 0 to 1 polygon.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <vector>

#include "engine/render/RenderContext.h"

namespace brimvale::engine {

namespace {

// The smaller ratio wins, so neither side overflows: 50x50 art in a 200x100 box scales by 2 and
// sits 50 in from the left.
RectF FitInside(const RectF& box, Vec2 natural)
{
    if (natural.x <= 0 || natural.y <= 0 || box.IsEmpty()) {
        return box;
    }
    const float scale = std::min(box.W / natural.x, box.H / natural.y);
    const Vec2 size = natural * scale;
    return {box.X + (box.W - size.x) / 2, box.Y + (box.H - size.y) / 2, size.x, size.y};
}

} // namespace

void Image::DrawUi(const RenderContext& context, const RectF& rect)
{
    RectF box = rect;
    if (PreserveAspect && !Sprite.empty()) {
        if (const auto natural = context.ArtSize(Sprite)) {
            box = FitInside(rect, *natural);
        }
    }
    const bool partial = Fill != FillMethod::None && FillAmount < 1;
    if (!partial) {
        if (Sprite.empty()) {
            context.FillRect(box, Tint, CornerRadius);
        } else {
            context.DrawArt(Sprite, box, Tint);
        }
        return;
    }
    const std::vector<Vec2> uv = FillPolygon(Fill, FillAmount, FillFromEnd, FillClockwise);
    if (uv.empty()) {
        return;
    }
    // Corners 0 and 2 of the polygon are taken as opposite corners.
    if (Fill != FillMethod::Radial) {
        // Bars are a smaller rectangle showing the matching part of the art.
        const RectF part(uv[0].x, uv[0].y, uv[2].x - uv[0].x, uv[2].y - uv[0].y);
        const RectF shown(box.X + part.X * box.W, box.Y + part.Y * box.H, part.W * box.W, part.H * box.H);
        if (Sprite.empty()) {
            context.FillRect(shown, Tint, CornerRadius);
        } else {
            context.DrawArt(Sprite, shown, Tint, false, false, part);
        }
        return;
    }
    std::vector<Vertex> fan;
    std::vector<int> indices;
    fan.reserve(uv.size());
    for (const Vec2& p : uv) {
        fan.push_back({{box.X + p.x * box.W, box.Y + p.y * box.H}, Tint, p});
    }
    // Five points give triangles 0-1-2, 0-2-3 and 0-3-4, all sharing point 0.
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    if (Sprite.empty()) {
        context.FillTriangles(fan, indices);
    } else {
        context.DrawArtTriangles(Sprite, fan, indices);
    }
}

} // namespace brimvale::engine
