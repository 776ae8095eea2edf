/*
 * Takes drawing requests in local units and hands the renderer quads, polygons and triangles in
 * screen pixels, with the inherited alpha folded into each tint. Art is fetched at a size worked
 * out from its mapped corners. Measuring and drawing text share PlanText, so both see the same
 * block for the same style, text and width. A context is not changed by drawing; a nested space
 * gets a new one.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"

namespace brimvale::engine {

struct RenderContext::TextPlan {
    RenderedText Rendered;
    float UnitsPerPixel = 1; // local units per texture pixel
    // The fill texture's size in local units; an outline reaches beyond it and is not counted.
    Vec2 Block;
};

RenderContext::RenderContext(Renderer& renderer, const Affine& toScreen, float alpha, bool yUp)
    : renderer_(&renderer), toScreen_(toScreen), alpha_(alpha), yUp_(yUp)
{
}

RenderContext RenderContext::Nested(const Affine& childToLocal, float alpha) const
{
    // The child's map is applied first, then this one. Alphas multiply, so 0.5 inside 0.5 shows at
    // 0.25, and the y direction is inherited.
    return RenderContext(*renderer_, toScreen_ * childToLocal, alpha_ * alpha, yUp_);
}

std::array<Vec2, 4> RenderContext::VisualCorners(const RectF& r) const
{
    if (yUp_) {
        // The order is by how the corners look: for {0, 0, 2, 1} with y up, the top-left is (0,
        // 1), with y down (0, 0).
        return {Vec2{r.X, r.Y + r.H}, Vec2{r.X + r.W, r.Y + r.H}, Vec2{r.X + r.W, r.Y}, Vec2{r.X, r.Y}};
    }
    return {Vec2{r.X, r.Y}, Vec2{r.X + r.W, r.Y}, Vec2{r.X + r.W, r.Y + r.H}, Vec2{r.X, r.Y + r.H}};
}

std::optional<Vec2> RenderContext::ArtSize(const std::string& asset) const
{
    return renderer_->Art().NaturalSize(asset);
}

void RenderContext::DrawArt(const std::string& asset, const RectF& local, Color tint, bool flipX, bool flipY,
                            const RectF& uv) const
{
    auto c = VisualCorners(local);
    // The corners trade places while uv stays as it is, so a flipped part of the art is still the
    // same part.
    if (flipX) {
        std::swap(c[0], c[1]);
        std::swap(c[2], c[3]);
    }
    if (flipY) {
        std::swap(c[0], c[3]);
        std::swap(c[1], c[2]);
    }
    DrawArtQuad(asset, c, tint, uv);
}

void RenderContext::DrawArtQuad(const std::string& asset, const std::array<Vec2, 4>& localCorners, Color tint,
                                const RectF& uv) const
{
    const Color shown = tint.Faded(alpha_);
    // Besides having nothing to show, an empty uv would make the division below fail.
    if (shown.A <= 0 || uv.W <= 0 || uv.H <= 0) {
        return;
    }
    std::array<Vec2, 4> screen;
    for (std::size_t i = 0; i < 4; ++i) {
        screen[i] = toScreen_.Apply(localCorners[i]);
    }
    // Edge lengths hold under rotation, where a bounding box would grow. Dividing by the uv gives
    // the size of the whole art: a 50-pixel edge showing half of it asks for 100 pixels.
    const Vec2 pixels{(screen[1] - screen[0]).Length() / uv.W, (screen[3] - screen[0]).Length() / uv.H};
    if (const Texture* texture = renderer_->Art().Get(asset, pixels)) {
        renderer_->DrawTexture(*texture, screen, shown, uv);
    }
}

void RenderContext::DrawArtTriangles(const std::string& asset, std::span<const Vertex> local,
                                     std::span<const int> indices) const
{
    if (local.empty()) {
        return;
    }
    std::vector<Vertex> screen(local.begin(), local.end());
    // Reversed limits, so the first vertex replaces them; the empty case has already returned.
    Vec2 lo{1e30f, 1e30f};
    Vec2 hi{-1e30f, -1e30f};
    Vec2 uvLo{1e30f, 1e30f};
    Vec2 uvHi{-1e30f, -1e30f};
    for (Vertex& v : screen) {
        v.Position = toScreen_.Apply(v.Position);
        v.Tint = v.Tint.Faded(alpha_);
        lo = {std::min(lo.x, v.Position.x), std::min(lo.y, v.Position.y)};
        hi = {std::max(hi.x, v.Position.x), std::max(hi.y, v.Position.y)};
        uvLo = {std::min(uvLo.x, v.Uv.x), std::min(uvLo.y, v.Uv.y)};
        uvHi = {std::max(uvHi.x, v.Uv.x), std::max(uvHi.y, v.Uv.y)};
    }
    // The floor keeps the division finite when all vertices share one u or v.
    const Vec2 span{std::max(uvHi.x - uvLo.x, 1e-3f), std::max(uvHi.y - uvLo.y, 1e-3f)};
    // A mesh 60 pixels wide over a quarter of the art asks for 240 pixels. The extent is that of
    // the bounding box on screen, so it changes as the mesh turns.
    const Vec2 pixels{(hi.x - lo.x) / span.x, (hi.y - lo.y) / span.y};
    if (const Texture* texture = renderer_->Art().Get(asset, pixels)) {
        renderer_->DrawTriangles(texture, screen, indices);
    }
}

void RenderContext::FillRect(const RectF& local, Color color, float cornerRadius) const
{
    const Color shown = color.Faded(alpha_);
    if (shown.A <= 0 || local.IsEmpty()) {
        return;
    }
    // A plain screen rectangle can hold neither rounded corners nor a tilt; those cases go through
    // the polygon below, mapped point by point.
    if (cornerRadius <= 0 && toScreen_.B == 0 && toScreen_.C == 0) {
        renderer_->FillRect(toScreen_.Bounds(local), shown);
        return;
    }
    const float radiusPx = cornerRadius * PixelsPerUnit();
    // Corner detail follows the size on screen: a radius of 20 pixels gives 5 segments, 4 pixels
    // is raised to 2 and 100 pixels is capped at 10.
    const int segments = std::clamp(static_cast<int>(radiusPx / 4), 2, 10);
    std::vector<Vec2> points = RoundedRectPolygon(local, cornerRadius, segments);
    for (Vec2& p : points) {
        p = toScreen_.Apply(p);
    }
    renderer_->FillPolygon(points, shown);
}

void RenderContext::FillTriangles(std::span<const Vertex> local, std::span<const int> indices) const
{
    std::vector<Vertex> screen(local.begin(), local.end());
    for (Vertex& v : screen) {
        v.Position = toScreen_.Apply(v.Position);
        v.Tint = v.Tint.Faded(alpha_);
    }
    // The null texture leaves the vertex tints as the only colour.
    renderer_->DrawTriangles(nullptr, screen, indices);
}

std::optional<RenderContext::TextPlan> RenderContext::PlanText(const TextStyle& style, std::string_view text,
                                                               float boxWidth) const
{
    const float wanted = style.Size * PixelsPerUnit();
    if (text.empty() || wanted < 1) {
        return std::nullopt;
    }
    TextKey key;
    key.PixelSize = TextureCache::RoundUpToStep(static_cast<int>(std::lround(wanted)));
    // Undoes the rounding of the pixel size, so text keeps its local size: Size 24 rasterised at
    // 32 gives 0.75 units per pixel, and a texture 100 pixels wide covers 75 units.
    const float k = style.Size / static_cast<float>(key.PixelSize);
    key.Bold = style.Bold;
    // Key lengths are in texture pixels, hence the division by k. A thin outline is kept at one
    // pixel at least, rather than rounded away.
    key.OutlinePx = style.OutlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(style.OutlineWidth / k))) : 0;
    // Rounded down so that the wrap width never exceeds the box: 101 units at 0.75 give 134
    // pixels, not 135. A box without width does not wrap.
    key.WrapPx = style.Wrap && boxWidth > 0 ? static_cast<int>(std::floor(boxWidth / k)) : 0;
    key.LineAlign = static_cast<int>(HorizontalFraction(style.Align) * 2);
    TextPlan plan;
    plan.Rendered = renderer_->Texts().Get(text, key);
    if (plan.Rendered.Fill == nullptr) {
        return std::nullopt;
    }
    plan.UnitsPerPixel = k;
    plan.Block = {static_cast<float>(plan.Rendered.Fill->Width()) * k, static_cast<float>(plan.Rendered.Fill->Height()) * k};
    return plan;
}

Vec2 RenderContext::MeasureText(const TextStyle& style, std::string_view text, float boxWidth) const
{
    const auto plan = PlanText(style, text, boxWidth);
    // Text that is empty or under one pixel high measures zero. As the raster size depends on the
    // context's scale, the same text can measure slightly differently at another scale.
    return plan ? plan->Block : Vec2{};
}

void RenderContext::DrawScreenQuad(const Texture& texture, Vec2 topLeft, Vec2 size, Color tint) const
{
    // The corner and size are local; stepping against y in a y-up space keeps the texture upright.
    const float down = yUp_ ? -1.0f : 1.0f;
    const std::array<Vec2, 4> screen{toScreen_.Apply(topLeft), toScreen_.Apply({topLeft.x + size.x, topLeft.y}),
                                     toScreen_.Apply({topLeft.x + size.x, topLeft.y + down * size.y}),
                                     toScreen_.Apply({topLeft.x, topLeft.y + down * size.y})};
    renderer_->DrawTexture(texture, screen, tint.Faded(alpha_));
}

void RenderContext::DrawText(const TextStyle& style, std::string_view text, const RectF& box) const
{
    const auto plan = PlanText(style, text, box.W);
    if (!plan) {
        return;
    }
    const float down = yUp_ ? -1.0f : 1.0f;
    const Vec2 block = plan->Block;
    // With a box of no width the spare room is negative: a block of 50 at fraction 0.5 starts 25
    // to the left, centred on the anchor.
    const float x = box.X + (box.W - block.x) * HorizontalFraction(style.Align);
    const float slack = (box.H - block.y) * VerticalFraction(style.Align);
    // Slack is measured down from the visual top: a box at y 0, 10 high, with a block of 4 and
    // fraction 0.5 has slack 3, so the top is 7 with y up and 3 with y down.
    const float top = yUp_ ? box.Y + box.H - slack : box.Y + slack;
    const RenderedText& r = plan->Rendered;
    const float k = plan->UnitsPerPixel;
    // Shadow, outline, fill: each is drawn over the one before, so the order must stay.
    if (style.Shadow) {
        DrawScreenQuad(*r.Fill, {x + style.ShadowOffset.x, top + down * style.ShadowOffset.y}, block, style.ShadowColor);
    }
    if (r.Outline != nullptr) {
        const float grow = static_cast<float>(r.OutlinePx) * k;
        const Vec2 size{static_cast<float>(r.Outline->Width()) * k, static_cast<float>(r.Outline->Height()) * k};
        // Moved up and left by the outline's width so its glyphs sit behind the fill's: 4 pixels
        // at 0.5 units each shift it by 2.
        DrawScreenQuad(*r.Outline, {x - grow, top - down * grow}, size, style.OutlineColor);
    }
    DrawScreenQuad(*r.Fill, {x, top}, block, style.Fill);
}

} // namespace brimvale::engine
