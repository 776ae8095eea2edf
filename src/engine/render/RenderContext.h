#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Affine.h"
#include "engine/render/Color.h"
#include "engine/render/RectF.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Vertex.h"

namespace brimvale::engine {

class Renderer;
class Texture;

// What a drawable draws with: the renderer, the map from its local space to screen pixels, the
// alpha handed down to it (canvas groups), and whether its local y axis points up (world) or
// down (UI). Art is rasterised at the size it comes out on screen. Local rectangles are a
// smallest corner and a size, so in a y-up space RectF::Y is the bottom edge.
class RenderContext {
public:
    RenderContext(Renderer& renderer, const Affine& toScreen, float alpha, bool yUp);

    Renderer& GetRenderer() const { return *renderer_; }
    const Affine& ToScreen() const { return toScreen_; }
    float Alpha() const { return alpha_; }
    bool YUp() const { return yUp_; }
    // Screen pixels per local unit, measured along local y.
    float PixelsPerUnit() const { return toScreen_.ScaleY(); }

    // The same context for a space placed inside this one (a bone, an attachment).
    RenderContext Nested(const Affine& childToLocal, float alpha = 1) const;

    // The on-screen top-left, top-right, bottom-right and bottom-left of a local rectangle.
    std::array<Vec2, 4> VisualCorners(const RectF& local) const;

    std::optional<Vec2> ArtSize(const std::string& asset) const;
    // `uv` is the part of the art shown (0..1, v down from the art's top).
    void DrawArt(const std::string& asset, const RectF& local, Color tint, bool flipX = false, bool flipY = false,
                 const RectF& uv = {0, 0, 1, 1}) const;
    // Art on any quad: where its top-left, top-right, bottom-right and bottom-left go, locally.
    void DrawArtQuad(const std::string& asset, const std::array<Vec2, 4>& localCorners, Color tint,
                     const RectF& uv = {0, 0, 1, 1}) const;
    // Triangles reading the art through their uvs; the art is rasterised at the size that the
    // uv span of the triangles comes out on screen.
    void DrawArtTriangles(const std::string& asset, std::span<const Vertex> local, std::span<const int> indices) const;

    void FillRect(const RectF& local, Color color, float cornerRadius = 0) const;
    void FillTriangles(std::span<const Vertex> local, std::span<const int> indices) const;

    // The size of the text's block in local units.
    Vec2 MeasureText(const TextStyle& style, std::string_view text, float boxWidth = 0) const;
    // The text inside `box`, placed by style.Align; a box of no size is an anchor point.
    void DrawText(const TextStyle& style, std::string_view text, const RectF& box) const;

private:
    struct TextPlan;
    std::optional<TextPlan> PlanText(const TextStyle& style, std::string_view text, float boxWidth) const;
    void DrawScreenQuad(const Texture& texture, Vec2 visualTopLeft, Vec2 size, Color tint) const;

    Renderer* renderer_;
    Affine toScreen_;
    float alpha_;
    bool yUp_;
};

} // namespace brimvale::engine
