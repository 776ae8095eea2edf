#pragma once

#include <cstddef>
#include <cstdint>

struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Surface;

namespace brimvale::engine {

// One texture of the renderer, owned: art rasterised at a size, or a rendered line of text.
class Texture {
public:
    Texture() = default;
    // Uploads the surface (which stays the caller's) with alpha blending on. With `swapRedBlue`
    // the texture holds the surface's pixels with red and blue trading places (an ABGR surface
    // becomes an ARGB texture and the other way round) and can be read back (`Lock`): how the
    // offscreen renderer keeps its blends as they were on an image of the other order.
    Texture(SDL_Renderer* renderer, SDL_Surface* surface, bool swapRedBlue = false);
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    bool IsValid() const { return texture_ != nullptr; }
    SDL_Texture* Sdl() const { return texture_; }
    // Tells textures apart even when a new one takes the address of one released.
    std::uint64_t Serial() const { return serial_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool SwapsRedBlue() const { return swapped_; }
    std::size_t Bytes() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4; }

private:
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t serial_ = 0;
    bool swapped_ = false;
};

// The 32-bit format with red and blue in each other's places; 0 for a format without a twin.
std::uint32_t SwappedRedBlue(std::uint32_t format);

} // namespace brimvale::engine
