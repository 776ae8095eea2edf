#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace brimvale::engine {

float Canvas::ScaleFor(Vec2 screen, Vec2 reference, float match)
{
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) {
        return 1;
    }
    // Blending the ratios in log space makes Match 0.5 treat a too-wide and a too-tall screen
    // alike, which a plain average of the two ratios would not.
    const float t = std::clamp(match, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

} // namespace brimvale::engine
