#include "engine/render/Texture.h"

#include <atomic>
#include <utility>

#include <SDL2/SDL.h>

namespace brimvale::engine {

namespace {

std::atomic<std::uint64_t> nextSerial{1};

} // namespace

std::uint32_t SwappedRedBlue(std::uint32_t format)
{
    switch (format) {
    case SDL_PIXELFORMAT_ARGB8888: return SDL_PIXELFORMAT_ABGR8888;
    case SDL_PIXELFORMAT_ABGR8888: return SDL_PIXELFORMAT_ARGB8888;
    case SDL_PIXELFORMAT_RGBA8888: return SDL_PIXELFORMAT_BGRA8888;
    case SDL_PIXELFORMAT_BGRA8888: return SDL_PIXELFORMAT_RGBA8888;
    case SDL_PIXELFORMAT_RGB888: return SDL_PIXELFORMAT_BGR888;
    case SDL_PIXELFORMAT_BGR888: return SDL_PIXELFORMAT_RGB888;
    default: return 0;
    }
}

namespace {

// The texture SDL would make of the surface, in the twin of the format it would choose; null
// for a format without a twin. Streaming, so that a mirrored copy can read it (FlippedCopy).
SDL_Texture* UploadSwapped(SDL_Renderer* renderer, SDL_Surface* surface)
{
    // SDL keeps a 32-bit surface's own format; for any other it has to be asked.
    Uint32 chosen = surface->format->format;
    if (SwappedRedBlue(chosen) == 0) {
        SDL_Texture* plain = SDL_CreateTextureFromSurface(renderer, surface);
        if (plain == nullptr) {
            return nullptr;
        }
        SDL_QueryTexture(plain, &chosen, nullptr, nullptr, nullptr);
        SDL_DestroyTexture(plain);
    }
    const Uint32 twin = SwappedRedBlue(chosen);
    if (twin == 0) {
        return nullptr;
    }
    // Converted by meaning (each channel to its own place), so the pixels keep their colours.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, twin, 0);
    if (converted == nullptr) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, twin, SDL_TEXTUREACCESS_STREAMING, converted->w, converted->h);
    if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    SDL_FreeSurface(converted);
    return texture;
}

} // namespace

Texture::Texture(SDL_Renderer* renderer, SDL_Surface* surface, bool swapRedBlue)
{
    if (renderer == nullptr || surface == nullptr) {
        return;
    }
    if (swapRedBlue) {
        texture_ = UploadSwapped(renderer, surface);
        swapped_ = texture_ != nullptr;
    }
    if (texture_ == nullptr) {
        texture_ = SDL_CreateTextureFromSurface(renderer, surface);
    }
    if (texture_ != nullptr) {
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        width_ = surface->w;
        height_ = surface->h;
        serial_ = nextSerial++;
    }
}

Texture::~Texture()
{
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
}

Texture::Texture(Texture&& other) noexcept
    : texture_(std::exchange(other.texture_, nullptr)), width_(other.width_), height_(other.height_),
      serial_(std::exchange(other.serial_, 0)), swapped_(other.swapped_)
{
}

Texture& Texture::operator=(Texture&& other) noexcept
{
    if (this != &other) {
        if (texture_ != nullptr) {
            SDL_DestroyTexture(texture_);
        }
        texture_ = std::exchange(other.texture_, nullptr);
        width_ = other.width_;
        height_ = other.height_;
        serial_ = std::exchange(other.serial_, 0);
        swapped_ = other.swapped_;
    }
    return *this;
}

} // namespace brimvale::engine
