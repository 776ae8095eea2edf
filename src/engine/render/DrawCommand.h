#pragma once

#include <cstdint>

#include <SDL2/SDL.h>

namespace brimvale::engine {

// One call the renderer makes of SDL, with everything that decides its pixels: what to draw,
// where, how tinted and clipped. Two equal commands on equal pixels draw the same pixels.
struct DrawCommand {
    enum class Kind : std::uint8_t { Clear, Copy, Geometry, Fill };

    Kind What = Kind::Clear;
    SDL_Texture* Texture = nullptr;   // drawn from; not compared (a new texture may reuse its address)
    std::uint64_t TextureSerial = 0;  // compared instead
    bool SwappedTexture = false;      // uploaded with red and blue swapped (Texture)
    SDL_Color Colour{};               // draw colour (clear, fill) or colour and alpha modulation (copy)
    SDL_Rect Source{};
    SDL_FRect Target{};
    int Flip = 0;
    bool Clipped = false;
    SDL_Rect Clip{};
    // Geometry: where its vertices and indices sit in the frame's pools.
    std::uint32_t FirstVertex = 0;
    std::uint32_t VertexCount = 0;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

} // namespace brimvale::engine
