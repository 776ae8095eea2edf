/*
 * Draws each copy in a table twice, once with plain SDL onto an RGBA surface and once through the
 * engine's offscreen renderer, and expects the same bytes in every pixel. Both sides start from
 * the same background and use nearest scaling, so a difference comes from the copy itself. Each
 * copy gets its own surfaces, renderers and textures, so no clip, tint or blend state carries over
 * to the next.
 */
#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace brimvale::engine;

namespace {

constexpr int Width = 96;
constexpr int Height = 64;
constexpr int ArtW = 24;
constexpr int ArtH = 20;

// Art with every alpha from clear to opaque, in the order SVG art (RGBA) or text (ARGB) comes in.
SDL_Surface* Art(Uint32 format)
{
    // The caller owns the surface and must free it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, ArtW, ArtH, 32, format);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < ArtH; ++y) {
        for (int x = 0; x < ArtW; ++x) {
            const int i = y * ArtW + x;
            // The pitch is in bytes, so a quarter of it is the row length in 32-bit pixels. Alpha
            // climbs by 3 a pixel and starts again every 100 pixels: pixel 84 has 252, pixels 85
            // to 99 are capped at 255 and pixel 100 is back to 0. Blue wraps in its byte, so pixel
            // 37 gets 259 - 256 = 3.
            pixels[y * surface->pitch / 4 + x] =
                SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 11), static_cast<Uint8>(255 - y * 12),
                            static_cast<Uint8>(i * 7), static_cast<Uint8>(std::min(255, i * 3 % 300)));
        }
    }
    return surface;
}

struct Copy {
    std::string Name;
    Uint32 Source;         // the art's own channel order
    SDL_FRect Target;      // screen pixels, in binary fractions so that corners give it back exactly
    SDL_Rect Part;         // of the art
    SDL_Color Tint;
    // Zero or SDL_RendererFlip bits; an int, because joining two of the enumerators with | gives
    // an int.
    int Flip;
    bool Clipped;
};

// The same copy drawn by SDL's software renderer onto an RGBA image, the picture every screenshot
// showed before the offscreen image changed its order.
std::array<Uint8, 4> ReferenceAt(SDL_Surface* image, int x, int y)
{
    std::array<Uint8, 4> rgba{};
    // Reads the surface's memory directly, so the SDL renderer drawing into it must have been
    // flushed before.
    const Uint32 pixel = static_cast<const Uint32*>(image->pixels)[y * image->pitch / 4 + x];
    SDL_GetRGBA(pixel, image->format, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
    return rgba;
}

// Takes the bare SDL renderer so that both sides run exactly the same calls. The half-clear band
// over rows 10 to 39 gives the copies two colours to blend with: red, for one, goes from 20 to
// about 119 inside the band.
void Background(SDL_Renderer* sdl)
{
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, 20, 40, 90, 255);
    SDL_RenderClear(sdl);
    SDL_SetRenderDrawColor(sdl, 230, 200, 40, 120);
    const SDL_FRect band{0, 10, Width, 30};
    SDL_RenderFillRectF(sdl, &band);
}

} // namespace

// The offscreen image is kept in another channel order than RGBA because SDL blends onto it
// faster; every copy, plain or scaled, tinted, cut, clipped or mirrored, must still give the
// pixels SDL gives on an RGBA image.
TEST(OffscreenBlend, CopiesLookAsOnAnRgbaImage)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    const Uint32 rgba = SDL_PIXELFORMAT_RGBA32;
    const Uint32 argb = SDL_PIXELFORMAT_ARGB8888;
    const SDL_Color white{255, 255, 255, 255};
    const Copy copies[] = {
        {"own size", rgba, {5, 3, ArtW, ArtH}, {0, 0, ArtW, ArtH}, white, 0, false},
        {"own size, text order", argb, {5, 3, ArtW, ArtH}, {0, 0, ArtW, ArtH}, white, 0, false},
        {"grown and tinted", rgba, {10, 5, 61, 43}, {0, 0, ArtW, ArtH}, {255, 128, 200, 255}, 0, false},
        {"shrunk, half clear", argb, {30.5f, 12.25f, 17.5f, 13}, {0, 0, ArtW, ArtH}, {255, 255, 255, 128}, 0, false},
        {"own size, tinted", rgba, {40, 30, ArtW, ArtH}, {0, 0, ArtW, ArtH}, {90, 255, 160, 200}, 0, false},
        {"a part, grown", rgba, {2, 2, 70, 50}, {6, 0, 12, ArtH}, white, 0, false},
        {"mirrored, grown", rgba, {8, 4, 55, 47}, {0, 0, ArtW, ArtH}, {255, 200, 255, 230}, SDL_FLIP_HORIZONTAL, false},
        {"mirrored, text order, shrunk", argb, {8.75f, 4.25f, 19, 15}, {0, 0, ArtW, ArtH}, white, SDL_FLIP_HORIZONTAL,
         false},
        {"upside down, own size", rgba, {50, 20, ArtW, ArtH}, {0, 0, ArtW, ArtH}, {255, 255, 255, 180}, SDL_FLIP_VERTICAL,
         false},
        {"upside down, text order, own size", argb, {50, 20, ArtW, ArtH}, {0, 0, ArtW, ArtH}, white, SDL_FLIP_VERTICAL,
         false},
        {"both ways, a part, clipped", rgba, {20, 6, 60, 52}, {4, 2, 16, 14}, {200, 255, 255, 255},
         SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL, true},
        {"grown, clipped", argb, {-10, -5, 90, 70}, {0, 0, ArtW, ArtH}, white, 0, true},
    };
    const SDL_Rect clip{25, 8, 40, 30};

    for (const Copy& copy : copies) {
        SCOPED_TRACE(copy.Name);
        SDL_Surface* art = Art(copy.Source);

        SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, rgba);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected);
        SDL_Texture* plain = SDL_CreateTextureFromSurface(sdl, art);
        SDL_SetTextureBlendMode(plain, SDL_BLENDMODE_BLEND);
        // As in a headless game; a test that opened a window earlier asked for smooth scaling.
        SDL_SetTextureScaleMode(plain, SDL_ScaleModeNearest);
        Background(sdl);
        // The clip is set after the background on both sides; set earlier, it could cut the band
        // as well and the pictures would no longer start out equal.
        if (copy.Clipped) {
            SDL_RenderSetClipRect(sdl, &clip);
        }
        SDL_SetTextureColorMod(plain, copy.Tint.r, copy.Tint.g, copy.Tint.b);
        SDL_SetTextureAlphaMod(plain, copy.Tint.a);
        // SDL_RenderCopyF has no flip, so mirrored copies need the Ex call; its angle is 0 and the
        // null centre means the middle of the target.
        if (copy.Flip == 0) {
            SDL_RenderCopyF(sdl, plain, &copy.Part, &copy.Target);
        } else {
            SDL_RenderCopyExF(sdl, plain, &copy.Part, &copy.Target, 0, nullptr, static_cast<SDL_RendererFlip>(copy.Flip));
        }
        // SDL may hold draw calls back in a batch; without the flush the surface could be read
        // before the copy reaches it.
        SDL_RenderFlush(sdl);

        RenderResources resources;
        auto renderer = Renderer::Offscreen(Width, Height, resources);
        // As the art and text caches upload for an offscreen renderer.
        const Texture texture(renderer->Sdl(), art, true);
        // The comparison is meant for textures kept in the swapped order, so the test stops if
        // this one is not.
        ASSERT_TRUE(texture.SwapsRedBlue());
        SDL_SetTextureScaleMode(texture.Sdl(), SDL_ScaleModeNearest);
        Background(renderer->Sdl());
        const SDL_FRect& t = copy.Target;
        // The engine's call takes corners instead of a flip flag, so mirroring is done by swapping
        // them. For "mirrored, grown", x 8 and width 55 give left = 63 and right = 8: the art's
        // left edge lands on the right.
        const float left = (copy.Flip & SDL_FLIP_HORIZONTAL) != 0 ? t.x + t.w : t.x;
        const float right = (copy.Flip & SDL_FLIP_HORIZONTAL) != 0 ? t.x : t.x + t.w;
        const float top = (copy.Flip & SDL_FLIP_VERTICAL) != 0 ? t.y + t.h : t.y;
        const float bottom = (copy.Flip & SDL_FLIP_VERTICAL) != 0 ? t.y : t.y + t.h;
        // The part as fractions of the art: {6, 0, 12, 20} of 24 x 20 becomes {0.25, 0, 0.5, 1}.
        const RectF uv{static_cast<float>(copy.Part.x) / ArtW, static_cast<float>(copy.Part.y) / ArtH,
                       static_cast<float>(copy.Part.w) / ArtW, static_cast<float>(copy.Part.h) / ArtH};
        if (copy.Clipped) {
            // Never popped, since the renderer lives for this one copy only.
            renderer->PushClip(RectF(clip.x, clip.y, clip.w, clip.h));
        }
        renderer->DrawTexture(texture, {Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}, Vec2{left, bottom}},
                              Color{copy.Tint.r / 255.0f, copy.Tint.g / 255.0f, copy.Tint.b / 255.0f, copy.Tint.a / 255.0f},
                              uv);
        renderer->Present();

        int differing = 0;
        std::string first;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const std::array<Uint8, 4> want = ReferenceAt(expected, x, y);
                const Color got = renderer->ReadPixel(x, y);
                // Back to bytes, so that the comparison can be exact and needs no tolerance.
                const std::array<Uint8, 4> have{Color::ToByte(got.R), Color::ToByte(got.G), Color::ToByte(got.B),
                                                Color::ToByte(got.A)};
                // The count goes up only for a differing pixel, as && stops early otherwise, and
                // the position is kept just for the first one.
                if (want != have && differing++ == 0) {
                    first = std::string("(").append(std::to_string(x)).append(", ").append(std::to_string(y)).append(")");
                }
            }
        }
        EXPECT_EQ(differing, 0) << "first at " << first;

        // The texture goes before the renderer that made it, and the renderer before the surface
        // it draws into.
        SDL_DestroyTexture(plain);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(expected);
        SDL_FreeSurface(art);
    }
}
