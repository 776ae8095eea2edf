#include "engine/render/Texture.h"

#include <atomic>
#include <utility>

#include <SDL2/SDL.h>

namespace brimvale::engine {

namespace {

std::atomic<std::uint64_t> nextSerial{1};

} // namespace

Texture::Texture(SDL_Renderer* renderer, SDL_Surface* surface)
{
    if (renderer == nullptr || surface == nullptr) {
        return;
    }
    texture_ = SDL_CreateTextureFromSurface(renderer, surface);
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
      serial_(std::exchange(other.serial_, 0))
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
    }
    return *this;
}

} // namespace brimvale::engine
