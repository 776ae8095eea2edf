#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace brimvale::engine {

namespace {

SDL_Color ToSdl(Color c)
{
    return {Color::ToByte(c.R), Color::ToByte(c.G), Color::ToByte(c.B), Color::ToByte(c.A)};
}

SDL_Surface* NewImage(int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("offscreen image could not be made: ") + SDL_GetError());
    }
    return surface;
}

bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }

} // namespace

std::unique_ptr<Renderer> Renderer::Offscreen(int width, int height, const RenderResources& resources)
{
    SDL_Surface* surface = NewImage(width, height);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("offscreen renderer could not be made: ") + SDL_GetError());
    }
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

void Renderer::MakeCaches()
{
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    art_ = std::make_unique<TextureCache>(renderer_, resources_.AssetRoot, resources_.ArtBudgetBytes);
    texts_ = std::make_unique<TextCache>(renderer_, resources_.RegularFont, resources_.BoldFont, resources_.TextCapacity);
}

Renderer::~Renderer()
{
    // Textures belong to the SDL renderer and go before it.
    art_.reset();
    texts_.reset();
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
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("offscreen renderer could not be made: ") + SDL_GetError());
    }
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

void Renderer::Clear(Color color)
{
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    drawCalls_ = 0;
}

void Renderer::Present()
{
    if (surface_ != nullptr) {
        SDL_RenderFlush(renderer_);
    } else {
        SDL_RenderPresent(renderer_);
    }
}

void Renderer::EndFrame()
{
    art_->EndFrame();
    texts_->EndFrame();
}

bool Renderer::SavePng(const std::filesystem::path& path, std::string* error)
{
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
    if (image != surface_) {
        SDL_FreeSurface(image);
    }
    return ok;
}

Color Renderer::ReadPixel(int x, int y)
{
    SDL_RenderFlush(renderer_);
    Uint8 rgba[4] = {0, 0, 0, 0};
    if (surface_ != nullptr) {
        if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
            return Color::Clear();
        }
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        std::copy_n(row + x * 4, 4, rgba);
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
    const bool axisAligned = Near(tl.y, tr.y) && Near(bl.y, br.y) && Near(tl.x, bl.x) && Near(tr.x, br.x);
    if (axisAligned) {
        // The common case takes SDL's blit path, much cheaper than triangles in software.
        const SDL_Color c = ToSdl(tint);
        SDL_SetTextureColorMod(texture.Sdl(), c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture.Sdl(), c.a);
        const float w = static_cast<float>(texture.Width());
        const float h = static_cast<float>(texture.Height());
        const SDL_Rect src{static_cast<int>(std::lround(uv.X * w)), static_cast<int>(std::lround(uv.Y * h)),
                           std::max(1, static_cast<int>(std::lround(uv.W * w))),
                           std::max(1, static_cast<int>(std::lround(uv.H * h)))};
        const SDL_FRect dst{std::min(tl.x, tr.x), std::min(tl.y, bl.y), std::fabs(tr.x - tl.x), std::fabs(bl.y - tl.y)};
        const int flip = (tl.x > tr.x ? SDL_FLIP_HORIZONTAL : 0) | (tl.y > bl.y ? SDL_FLIP_VERTICAL : 0);
        if (flip == 0) {
            SDL_RenderCopyF(renderer_, texture.Sdl(), &src, &dst);
        } else {
            SDL_RenderCopyExF(renderer_, texture.Sdl(), &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        ++drawCalls_;
        return;
    }
    const Vec2 u0{uv.X, uv.Y};
    const Vec2 u1{uv.X + uv.W, uv.Y + uv.H};
    const Vertex quad[4] = {{tl, tint, u0}, {tr, tint, {u1.x, u0.y}}, {br, tint, u1}, {bl, tint, {u0.x, u1.y}}};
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
    SDL_Texture* sdlTexture = texture == nullptr ? nullptr : texture->Sdl();
    if (sdlTexture != nullptr) {
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
    }
    SDL_RenderGeometry(renderer_, sdlTexture, sdl.data(), static_cast<int>(sdl.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    ++drawCalls_;
}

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
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{rect.X, rect.Y, rect.W, rect.H};
    SDL_RenderFillRectF(renderer_, &r);
    ++drawCalls_;
}

void Renderer::PushClip(const RectF& rect)
{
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

void Renderer::ApplyClip()
{
    clippedAway_ = false;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const RectF& c = clips_.back();
    const int x0 = static_cast<int>(std::floor(c.X));
    const int y0 = static_cast<int>(std::floor(c.Y));
    const int x1 = static_cast<int>(std::ceil(c.X + c.W));
    const int y1 = static_cast<int>(std::ceil(c.Y + c.H));
    // SDL reads an empty clip rectangle as "no clipping"; nothing at all must show instead.
    if (x1 <= x0 || y1 <= y0) {
        clippedAway_ = true;
        return;
    }
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &r);
}

} // namespace brimvale::engine
