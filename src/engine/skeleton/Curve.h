#pragma once

#include "engine/tween/Ease.h"

namespace brimvale::engine {

// How a key of a timeline moves on to the next key. Artists pick one of the engine's named
// eases (the same ones tweens use), a jump at the next key, or a cubic Bezier from (0, 0) to
// (1, 1) through two handles, as animation tools export it.
class Curve {
public:
    static Curve Linear() { return Curve(Ease::Linear); }
    static Curve Stepped();
    static Curve Eased(Ease ease) { return Curve(ease); }
    // Handles (x1, y1) and (x2, y2); x1 and x2 must lie in [0, 1] so that time only moves forward.
    static Curve Bezier(float x1, float y1, float x2, float y2);

    // Progress between two keys at normalised time t in [0, 1].
    float Evaluate(float t) const;

    bool IsStepped() const { return kind_ == Kind::Stepped; }

private:
    enum class Kind { Eased, Stepped, Bezier };

    explicit Curve(Ease ease) : ease_(ease) {}

    Kind kind_ = Kind::Eased;
    Ease ease_ = Ease::Linear;
    float x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1;
};

} // namespace brimvale::engine
