/*
 * Draws one mirrored texture copy in memory, straight onto the target surface. The source part of
 * the locked texture is copied or stretched into a scratch surface, mirrored there, given the
 * command's colour and alpha, and blended in at the target rectangle. False comes only from the
 * texture checks at the top; after them the command counts as handled, and true comes back even
 * when nothing is drawn.
 */
#include "engine/render/FlippedCopy.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include <SDL2/SDL.h>

#include "engine/render/Texture.h"

namespace brimvale::engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

void Mirror(SDL_Surface& image, bool horizontal, bool vertical)
{
    // Pitch counts bytes and may exceed w * 4, so rows are found through a byte pointer. Pixels
    // are swapped as 32-bit values, so the image must have four bytes per pixel.
    auto* pixels = static_cast<Uint8*>(image.pixels);
    const int pitch = image.pitch;
    if (horizontal) {
        for (int y = 0; y < image.h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(pixels + y * pitch);
            // The two ends walk inwards: at width 5, columns 0 and 4, then 1 and 3 change places,
            // and column 2 stays.
            for (int a = 0, b = image.w - 1; a < b; ++a, --b) {
                std::swap(row[a], row[b]);
            }
        }
    }
    if (vertical) {
        const auto bytes = static_cast<std::size_t>(image.w) * 4;
        for (int a = 0, b = image.h - 1; a < b; ++a, --b) {
            auto* top = reinterpret_cast<Uint32*>(pixels + a * pitch);
            auto* bottom = reinterpret_cast<Uint32*>(pixels + b * pitch);
            std::swap_ranges(top, top + bytes / 4, bottom);
        }
    }
}

} // namespace

bool DrawFlippedCopy(SDL_Renderer* renderer, SDL_Surface* target, const DrawCommand& c)
{
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    SDL_ScaleMode scaling = SDL_ScaleModeNearest;
    if (SDL_QueryTexture(c.Texture, &format, nullptr, &width, &height) != 0 ||
        SDL_GetTextureScaleMode(c.Texture, &scaling) != 0 || scaling != SDL_ScaleModeNearest) {
        return false;
    }
    SDL_Rect source{};
    const SDL_Rect whole{0, 0, width, height};
    // Only the source is cut to the texture; what is left of it still fills the whole target
    // rectangle.
    if (SDL_IntersectRect(&c.Source, &whole, &source) != SDL_TRUE) {
        return true;
    }
    // SDL queues a copy's rectangle in whole pixels, cut towards zero.
    const SDL_Rect placed{static_cast<int>(c.Target.x), static_cast<int>(c.Target.y), static_cast<int>(c.Target.w),
                          static_cast<int>(c.Target.h)};
    if (placed.w <= 0 || placed.h <= 0) {
        return true;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(c.Texture, nullptr, &pixels, &pitch) != 0) {
        return true;
    }
    // Wraps the locked pixels without copying them, so view may be read only until the texture is
    // unlocked.
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format));
    if (!view) {
        SDL_UnlockTexture(c.Texture);
        return true;
    }
    // A whole 32x32 texture with alpha drawn at 32x32 needs no stretch; a part of it, or a 64x64
    // target, does.
    const bool stretched = source.x != 0 || source.y != 0 || source.w != placed.w || source.h != placed.h ||
                           source.w != width || source.h != height || SDL_ISPIXELFORMAT_ALPHA(format) == SDL_FALSE;
    SurfacePtr scratch;
    if (stretched) {
        scratch.reset(SDL_CreateRGBSurfaceWithFormat(0, placed.w, placed.h, 32, SwappedRedBlue(SDL_PIXELFORMAT_ARGB8888)));
        SDL_Rect into{0, 0, placed.w, placed.h};
        // Without blending, the blit copies alpha as it is instead of mixing colours into the
        // empty scratch image.
        SDL_SetSurfaceBlendMode(view.get(), SDL_BLENDMODE_NONE);
        if (!scratch || SDL_BlitScaled(view.get(), &source, scratch.get(), &into) != 0) {
            SDL_UnlockTexture(c.Texture);
            return true;
        }
    } else {
        // The same format but its own pixels, so that mirroring leaves the texture alone.
        scratch.reset(SDL_ConvertSurfaceFormat(view.get(), format, 0));
    }
    SDL_UnlockTexture(c.Texture);
    if (!scratch) {
        return true;
    }
    Mirror(*scratch, (c.Flip & SDL_FLIP_HORIZONTAL) != 0, (c.Flip & SDL_FLIP_VERTICAL) != 0);
    SDL_SetSurfaceBlendMode(scratch.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(scratch.get(), c.Colour.r, c.Colour.g, c.Colour.b);
    SDL_SetSurfaceAlphaMod(scratch.get(), c.Colour.a);

    // Everything queued before draws first; the renderer's own clip on the image is put back after.
    SDL_RenderFlush(renderer);
    SDL_Rect kept{};
    SDL_GetClipRect(target, &kept);
    SDL_SetClipRect(target, c.Clipped ? &c.Clip : nullptr);
    // The blit writes the clipped rectangle back into its argument, so it gets a copy.
    SDL_Rect at = placed;
    SDL_BlitSurface(scratch.get(), nullptr, target, &at);
    SDL_SetClipRect(target, &kept);
    return true;
}

} // namespace brimvale::engine
