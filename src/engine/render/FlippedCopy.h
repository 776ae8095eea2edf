#pragma once

#include "engine/render/DrawCommand.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace brimvale::engine {

// A mirrored copy (command.Flip) of a texture uploaded with red and blue swapped onto the
// offscreen image, drawn as SDL's software renderer draws it on an image of the other channel
// order. SDL stretches a mirrored copy into a scratch image of a fixed order (ARGB) before it
// blends; with the offscreen image in that same order the blend would take another path and
// round differently, so the scratch image here takes the swapped order instead. Every other step
// is SDL's own: the nearest-pixel stretch, the mirroring, the blend with colour and alpha.
// False, having drawn nothing, for a texture that SDL scales smoothly (the window's hint, set in
// a process that also opened a window): SDL's own mirrored copy is the one to use then.
bool DrawFlippedCopy(SDL_Renderer* renderer, SDL_Surface* target, const DrawCommand& command);

} // namespace brimvale::engine
