/*
 * Turns textures, triangles, polygons and rectangles into draw commands and has SDL carry them out
 * on a window or an offscreen image. The drawing calls go through Submit, which stamps the current
 * clip on the command and passes it straight to Execute in a window, or offscreen to FrameReuse,
 * which is given Execute as its callback. The clip stack decides the clip of later commands, while
 * Execute keeps its own record of the clip SDL holds. Offscreen commands may still be queued, so
 * showing, saving or reading the picture starts with Materialise.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/render/FlippedCopy.h"
#include "engine/render/FrameReuse.h"

namespace brimvale::engine {

namespace {

SDL_Color ToSdl(Color c)
{
    return {Color::ToByte(c.R), Color::ToByte(c.G), Color::ToByte(c.B), Color::ToByte(c.A)};
}

// The offscreen image is ARGB: SDL blends scaled and tinted copies onto it several times faster
// than onto RGBA. Textures are uploaded with red and blue swapped (Texture), which keeps every
// blend SDL makes exactly as it was when the image was RGBA.
SDL_Surface* NewImage(int width, int height)
{
    // A width or height of zero or less becomes one pixel, so there is still an image to draw
    // into.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("offscreen image could not be made: ") + SDL_GetError());
    }
    return surface;
}

// Within a hundredth of a pixel counts as equal, so rounding in a transform does not push an
// upright quad off the cheaper copy path.
bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }

bool SameRect(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

} // namespace

std::unique_ptr<Renderer> Renderer::Offscreen(int width, int height, const RenderResources& resources)
{
    SDL_Surface* surface = NewImage(width, height);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("offscreen renderer could not be made: ") + SDL_GetError());
    }
    // The constructor taking a surface is private, which std::make_unique could not reach. From
    // here on the Renderer owns both the SDL renderer and the surface.
    return std::unique_ptr<Renderer>(new Renderer(renderer, surface, resources));
}

Renderer::Renderer(SDL_Renderer* renderer, const RenderResources& resources) : Renderer(renderer, nullptr, resources) {}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface, const RenderResources& resources)
    : renderer_(renderer), surface_(surface), resources_(resources)
{
    if (renderer_ == nullptr) {
        throw std::runtime_error("a renderer needs an SDL renderer");
    }
    MakeCaches();
}

// Runs for a new Renderer and again after ResizeOffscreen, each time on an SDL renderer without a
// clip. The record of SDL's clip is reset to match; a stale one could make Execute skip a clip
// that the new renderer has yet to be given.
void Renderer::MakeCaches()
{
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    sdlClipped_ = false;
    if (surface_ != nullptr) {
        // The callback holds `this`, so a Renderer must stay at one address for as long as its
        // FrameReuse lives.
        reuse_ = std::make_unique<FrameReuse>(
            renderer_, surface_, [this](const DrawCommand& c, std::span<const SDL_Vertex> v, std::span<const int> i) {
                Execute(c, v, i);
            });
    }
    const bool swapRedBlue = surface_ != nullptr;
    art_ = std::make_unique<TextureCache>(renderer_, resources_.AssetRoot, resources_.ArtBudgetBytes, swapRedBlue);
    texts_ = std::make_unique<TextCache>(renderer_, resources_.RegularFont, resources_.BoldFont, resources_.TextCapacity,
                                         swapRedBlue);
}

Renderer::~Renderer()
{
    // Textures belong to the SDL renderer and go before it.
    reuse_.reset();
    art_.reset();
    texts_.reset();
    // The software renderer draws into surface_, so the surface is freed after it.
    SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

void Renderer::ResizeOffscreen(int width, int height)
{
    if (surface_ == nullptr) {
        return;
    }
    // The software renderer draws into one fixed surface, so a new size means a new renderer,
    // and the cached textures (made for the old one) must go too.
    SDL_Surface* surface = NewImage(width, height);
    // Both replacements are made before anything old is released, so if either cannot be made the
    // exception leaves the present picture and caches in working order.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("offscreen renderer could not be made: ") + SDL_GetError());
    }
    reuse_.reset();
    art_.reset();
    texts_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    renderer_ = renderer;
    surface_ = surface;
    MakeCaches();
}

Vec2 Renderer::OutputSize() const
{
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Needs a matching EndGathering, because Submit and Clear drop everything while the flag is set.
// Clip pushes and pops still take effect meanwhile and have to balance.
void Renderer::BeginGathering()
{
    gathering_ = true;
    art_->BeginGathering();
}

void Renderer::EndGathering()
{
    gathering_ = false;
    art_->EndGathering();
}

// The spans are borrowed: DrawTriangles passes a local vertex buffer, and FillPolygon's indices
// are overwritten by its next call. Whatever holds a command back beyond this call needs its own
// copy of both.
void Renderer::Submit(DrawCommand command, std::span<const SDL_Vertex> vertices, std::span<const int> indices)
{
    if (gathering_) {
        return;
    }
    // The clip travels with the command because the stack may have changed by the time a queued
    // command runs. ApplyClip leaves the old clip_ in place when clipping ends, hence the zero
    // rectangle for an unclipped command.
    command.Clipped = clipped_;
    command.Clip = clipped_ ? clip_ : SDL_Rect{};
    if (reuse_ != nullptr) {
        reuse_->Submit(command, vertices, indices);
    } else {
        Execute(command, vertices, indices);
    }
}

void Renderer::Execute(const DrawCommand& c, std::span<const SDL_Vertex> vertices, std::span<const int> indices)
{
    // SDL is told of a clip only when it differs from the one it holds. Two unclipped commands in
    // a row match whatever their rectangles say.
    if (c.Clipped != sdlClipped_ || (c.Clipped && !SameRect(c.Clip, sdlClip_))) {
        SDL_RenderSetClipRect(renderer_, c.Clipped ? &c.Clip : nullptr);
        sdlClipped_ = c.Clipped;
        sdlClip_ = c.Clip;
    }
    switch (c.What) {
    case DrawCommand::Kind::Clear:
        SDL_SetRenderDrawColor(renderer_, c.Colour.r, c.Colour.g, c.Colour.b, c.Colour.a);
        SDL_RenderClear(renderer_);
        break;
    case DrawCommand::Kind::Copy:
        // SDL keeps colour and alpha modulation on the texture, which many drawings share, so each
        // copy sets its own tint first.
        SDL_SetTextureColorMod(c.Texture, c.Colour.r, c.Colour.g, c.Colour.b);
        SDL_SetTextureAlphaMod(c.Texture, c.Colour.a);
        if (c.Flip == 0) {
            // DrawFlippedCopy is tried only for a red-blue swapped texture on an offscreen image;
            // the order of the tests keeps a null surface away from it. When it returns false, SDL
            // makes the flipped copy.
            SDL_RenderCopyF(renderer_, c.Texture, &c.Source, &c.Target);
        } else if (!c.SwappedTexture || surface_ == nullptr || !DrawFlippedCopy(renderer_, surface_, c)) {
            SDL_RenderCopyExF(renderer_, c.Texture, &c.Source, &c.Target, 0, nullptr, static_cast<SDL_RendererFlip>(c.Flip));
        }
        break;
    case DrawCommand::Kind::Geometry:
        if (c.Texture != nullptr) {
            // Triangles carry their tint in the vertices, so the texture's own modulation goes
            // back to neutral.
            SDL_SetTextureColorMod(c.Texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(c.Texture, 255);
        }
        // Without indices SDL takes the vertices three at a time, in the order given.
        SDL_RenderGeometry(renderer_, c.Texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
        break;
    case DrawCommand::Kind::Fill:
        SDL_SetRenderDrawColor(renderer_, c.Colour.r, c.Colour.g, c.Colour.b, c.Colour.a);
        SDL_RenderFillRectF(renderer_, &c.Target);
        break;
    }
}

void Renderer::Materialise()
{
    if (reuse_ != nullptr) {
        reuse_->Materialise();
    }
}

void Renderer::Clear(Color color)
{
    if (gathering_) {
        return;
    }
    DrawCommand command;
    command.What = DrawCommand::Kind::Clear;
    command.Colour = ToSdl(color);
    Submit(command);
    drawCalls_ = 0;
}

void Renderer::Present()
{
    // Queued commands must reach SDL before the flush or present, or they would be missing from
    // this frame. In a window there is no FrameReuse and this does nothing.
    Materialise();
    if (surface_ != nullptr) {
        SDL_RenderFlush(renderer_);
    } else {
        SDL_RenderPresent(renderer_);
    }
}

void Renderer::EndFrame()
{
    // Commands refer to textures by SDL pointer, so FrameReuse closes its frame before the caches
    // get to release textures.
    if (reuse_ != nullptr) {
        reuse_->EndFrame();
    }
    art_->EndFrame();
    texts_->EndFrame();
}

bool Renderer::SavePng(const std::filesystem::path& path, std::string* error)
{
    Materialise();
    SDL_RenderFlush(renderer_);
    SDL_Surface* image = surface_;
    if (image == nullptr) {
        const Vec2 size = OutputSize();
        image = NewImage(static_cast<int>(size.x), static_cast<int>(size.y));
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image->pixels, image->pitch) != 0) {
            if (error != nullptr) {
                *error = std::string("the frame could not be read back: ") + SDL_GetError();
            }
            SDL_FreeSurface(image);
            return false;
        }
    }
    const bool ok = IMG_SavePNG(image, path.string().c_str()) == 0;
    if (!ok && error != nullptr) {
        *error = "the screenshot could not be written to " + path.string() + ": " + IMG_GetError();
    }
    // Only a temporary read-back image is freed here; surface_ stays with the renderer.
    if (image != surface_) {
        SDL_FreeSurface(image);
    }
    return ok;
}

Color Renderer::ReadPixel(int x, int y)
{
    Materialise();
    SDL_RenderFlush(renderer_);
    Uint8 rgba[4] = {0, 0, 0, 0};
    if (surface_ != nullptr) {
        if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
            return Color::Clear();
        }
        // Rows are `pitch` bytes apart, which may be more than four times the width. The pixel is
        // copied out whole and SDL_GetRGBA sorts its channels by the surface's format. A point
        // outside the offscreen image has already returned Color::Clear().
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + x * 4, 4);
        SDL_GetRGBA(pixel, surface_->format, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
    } else {
        const SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
    }
    return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}

void Renderer::DrawTexture(const Texture& texture, const std::array<Vec2, 4>& corners, Color tint, const RectF& uv)
{
    if (!texture.IsValid() || clippedAway_ || tint.A <= 0) {
        return;
    }
    const auto& [tl, tr, br, bl] = corners;
    // Holds for upright quads, mirrored ones included. A quarter turn fails it: with the top left
    // at (0, 0) and the top right at (0, 10) the y values differ, so that quad is drawn as
    // triangles.
    const bool axisAligned = Near(tl.y, tr.y) && Near(bl.y, br.y) && Near(tl.x, bl.x) && Near(tr.x, br.x);
    if (axisAligned) {
        // The common case takes SDL's blit path, much cheaper than triangles in software.
        const float w = static_cast<float>(texture.Width());
        const float h = static_cast<float>(texture.Height());
        // Texture fractions become whole texels: on a texture 256 wide, uv.X 0.25 and uv.W 0.5
        // give x 64 and width 128. A sliver that rounds to zero still takes one texel.
        const SDL_Rect src{static_cast<int>(std::lround(uv.X * w)), static_cast<int>(std::lround(uv.Y * h)),
                           std::max(1, static_cast<int>(std::lround(uv.W * w))),
                           std::max(1, static_cast<int>(std::lround(uv.H * h)))};
        // The target has a positive size whichever way the corners run, and mirroring moves into
        // Flip. With tl.x 110 and tr.x 10 it starts at 10, is 100 wide and is flipped
        // horizontally.
        const SDL_FRect dst{std::min(tl.x, tr.x), std::min(tl.y, bl.y), std::fabs(tr.x - tl.x), std::fabs(bl.y - tl.y)};
        DrawCommand command;
        command.What = DrawCommand::Kind::Copy;
        command.Texture = texture.Sdl();
        command.TextureSerial = texture.Serial();
        command.SwappedTexture = texture.SwapsRedBlue();
        command.Colour = ToSdl(tint);
        command.Source = src;
        command.Target = dst;
        command.Flip = (tl.x > tr.x ? SDL_FLIP_HORIZONTAL : 0) | (tl.y > bl.y ? SDL_FLIP_VERTICAL : 0);
        Submit(command);
        ++drawCalls_;
        return;
    }
    const Vec2 u0{uv.X, uv.Y};
    const Vec2 u1{uv.X + uv.W, uv.Y + uv.H};
    const Vertex quad[4] = {{tl, tint, u0}, {tr, tint, {u1.x, u0.y}}, {br, tint, u1}, {bl, tint, {u0.x, u1.y}}};
    // Two triangles share the diagonal from top left to bottom right.
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(&texture, quad, indices);
}

void Renderer::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices)
{
    if (clippedAway_ || vertices.empty()) {
        return;
    }
    if (texture != nullptr && !texture->IsValid()) {
        return;
    }
    std::vector<SDL_Vertex> sdl(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        sdl[i] = {{v.Position.x, v.Position.y}, ToSdl(v.Tint), {v.Uv.x, v.Uv.y}};
    }
    DrawCommand command;
    command.What = DrawCommand::Kind::Geometry;
    command.Texture = texture == nullptr ? nullptr : texture->Sdl();
    command.TextureSerial = texture == nullptr ? 0 : texture->Serial();
    Submit(command, sdl, indices);
    ++drawCalls_;
}

// Joins the first point to each following edge: five points give the triangles (0,1,2), (0,2,3)
// and (0,3,4). The index buffer is a member so that its memory is reused from call to call.
void Renderer::FillPolygon(std::span<const Vec2> points, Color color)
{
    if (points.size() < 3 || color.A <= 0) {
        return;
    }
    std::vector<Vertex> vertices;
    vertices.reserve(points.size());
    for (const Vec2& p : points) {
        vertices.push_back({p, color, {}});
    }
    fanIndices_.clear();
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        fanIndices_.insert(fanIndices_.end(), {0, i, i + 1});
    }
    DrawTriangles(nullptr, vertices, fanIndices_);
}

void Renderer::FillRect(const RectF& rect, Color color)
{
    if (clippedAway_ || color.A <= 0 || rect.IsEmpty()) {
        return;
    }
    DrawCommand command;
    command.What = DrawCommand::Kind::Fill;
    command.Colour = ToSdl(color);
    command.Target = SDL_FRect{rect.X, rect.Y, rect.W, rect.H};
    Submit(command);
    ++drawCalls_;
}

void Renderer::PushClip(const RectF& rect)
{
    // Each entry is already cut down by the one below, so the top alone is the clip in force and a
    // pop brings back the outer one. Pushing (50, 50, 100, 100) onto (0, 0, 100, 100) stores (50,
    // 50, 50, 50).
    clips_.push_back(clips_.empty() ? rect : clips_.back().Intersect(rect));
    ApplyClip();
}

void Renderer::PopClip()
{
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    ApplyClip();
}

// Works out the clip for later commands without touching SDL; Execute applies it when a command
// runs.
void Renderer::ApplyClip()
{
    clippedAway_ = false;
    clipped_ = false;
    if (clips_.empty()) {
        return;
    }
    const RectF& c = clips_.back();
    // Edges round outwards so that partly covered pixels stay drawable: X 10.4 with W 5.2 ends at
    // 15.6 and becomes pixels 10 up to 16, a width of 6.
    const int x0 = static_cast<int>(std::floor(c.X));
    const int y0 = static_cast<int>(std::floor(c.Y));
    const int x1 = static_cast<int>(std::ceil(c.X + c.W));
    const int y1 = static_cast<int>(std::ceil(c.Y + c.H));
    // SDL reads an empty clip rectangle as "no clipping"; nothing at all must show instead.
    if (x1 <= x0 || y1 <= y0) {
        clippedAway_ = true;
        return;
    }
    clipped_ = true;
    clip_ = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

} // namespace brimvale::engine
