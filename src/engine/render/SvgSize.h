#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Vec2.h"

namespace brimvale::engine {

// The size an SVG declares on its root element, as whole pixels the way SDL_image sizes it
// (plain numbers or px, rounded up), read without rasterising it. Empty when the root gives its
// size some other way (no width or height, other units): then only rasterising tells.
std::optional<Vec2> SvgDeclaredSize(std::string_view svg);

} // namespace brimvale::engine
