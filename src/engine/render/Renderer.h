#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/Color.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/RectF.h"
#include "engine/render/RenderResources.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Vertex.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace brimvale::engine {

class FrameReuse;

// Draws on an SDL_Renderer in screen pixels (origin top left, y down), either a window's or an
// offscreen image's (the software renderer, which needs no display and no GPU). It owns
// the art and text caches, because their textures belong to this renderer.
class Renderer {
public:
    // An offscreen image of this many pixels. Throws std::runtime_error with SDL's reason.
    static std::unique_ptr<Renderer> Offscreen(int width, int height, const RenderResources& resources);
    // Takes ownership of a window's renderer.
    Renderer(SDL_Renderer* renderer, const RenderResources& resources);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Vec2 OutputSize() const;
    bool IsOffscreen() const { return surface_ != nullptr; }
    // A new offscreen image of another size; the picture and the caches start afresh.
    void ResizeOffscreen(int width, int height);

    void Clear(Color color);
    // Shows the frame in the window; offscreen, makes sure every queued command has drawn.
    void Present();
    // Lets the caches release what was not drawn lately; once per drawn frame.
    void EndFrame();

    // The current picture as a PNG file. On failure returns false and says why in `error`.
    bool SavePng(const std::filesystem::path& path, std::string* error = nullptr);
    Color ReadPixel(int x, int y);

    // A texture on the quad whose corners are where the texture's top-left, top-right,
    // bottom-right and bottom-left land; `uv` is the part of the texture to show.
    void DrawTexture(const Texture& texture, const std::array<Vec2, 4>& corners, Color tint,
                     const RectF& uv = {0, 0, 1, 1});
    // Triangles, textured or (texture null) flat.
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    // A convex polygon in one colour.
    void FillPolygon(std::span<const Vec2> points, Color color);
    void FillRect(const RectF& rect, Color color);

    // A look ahead at a frame: between the two, drawing draws nothing and the art it would need
    // is noted; EndGathering rasterises that art on several threads at once (TextureCache).
    // Texts are rendered as usual meanwhile (fonts serve one thread), so measuring stays true.
    void BeginGathering();
    void EndGathering();

    // Drawing is limited to the intersection of every pushed rectangle (screen pixels).
    void PushClip(const RectF& rect);
    void PopClip();

    TextureCache& Art() { return *art_; }
    TextCache& Texts() { return *texts_; }
    SDL_Renderer* Sdl() const { return renderer_; }
    std::size_t DrawCalls() const { return drawCalls_; }

private:
    Renderer(SDL_Renderer* renderer, SDL_Surface* surface, const RenderResources& resources);
    void ApplyClip();
    void MakeCaches();
    // Every drawing goes through here: at once in a window, through FrameReuse offscreen.
    void Submit(DrawCommand command, std::span<const SDL_Vertex> vertices = {}, std::span<const int> indices = {});
    void Execute(const DrawCommand& command, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    void Materialise();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    RenderResources resources_;
    std::unique_ptr<TextureCache> art_;
    std::unique_ptr<TextCache> texts_;
    std::vector<RectF> clips_;
    bool clippedAway_ = false;
    bool clipped_ = false;     // the clip the next drawing takes
    SDL_Rect clip_{};
    bool sdlClipped_ = false;  // the clip SDL holds
    SDL_Rect sdlClip_{};
    std::unique_ptr<FrameReuse> reuse_;
    std::size_t drawCalls_ = 0;
    bool gathering_ = false;
    std::vector<int> fanIndices_;
};

} // namespace brimvale::engine
