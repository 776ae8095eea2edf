#include "engine/skeleton/Curve.h"

#include <algorithm>
#include <cmath>

namespace brimvale::engine {

namespace {

// One coordinate of the cubic Bezier from 0 to 1 with inner control values p1 and p2.
float BezierAt(float u, float p1, float p2)
{
    const float v = 1 - u;
    return 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u;
}

float BezierSlope(float u, float p1, float p2)
{
    const float v = 1 - u;
    return 3 * v * v * p1 + 6 * v * u * (p2 - p1) + 3 * u * u * (1 - p2);
}

} // namespace

Curve Curve::Stepped()
{
    Curve curve(Ease::Linear);
    curve.kind_ = Kind::Stepped;
    return curve;
}

Curve Curve::Bezier(float x1, float y1, float x2, float y2)
{
    Curve curve(Ease::Linear);
    curve.kind_ = Kind::Bezier;
    curve.x1_ = std::clamp(x1, 0.0f, 1.0f);
    curve.y1_ = y1;
    curve.x2_ = std::clamp(x2, 0.0f, 1.0f);
    curve.y2_ = y2;
    return curve;
}

float Curve::Evaluate(float t) const
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind_) {
    case Kind::Stepped:
        return t >= 1 ? 1.0f : 0.0f;
    case Kind::Eased:
        return ease_ == Ease::Linear ? t : engine::Evaluate(ease_, t);
    case Kind::Bezier:
        break;
    }
    // Find the curve parameter whose x is t: Newton's method converges in a few steps on the
    // monotonic x of a well-formed curve; bisection takes over where the slope flattens out.
    float u = t;
    for (int i = 0; i < 8; ++i) {
        const float error = BezierAt(u, x1_, x2_) - t;
        if (std::fabs(error) < 1e-6f) {
            return BezierAt(u, y1_, y2_);
        }
        const float slope = BezierSlope(u, x1_, x2_);
        if (std::fabs(slope) < 1e-6f) {
            break;
        }
        u -= error / slope;
        if (u < 0 || u > 1) {
            break;
        }
    }
    float low = 0;
    float high = 1;
    u = t;
    for (int i = 0; i < 30; ++i) {
        if (BezierAt(u, x1_, x2_) < t) {
            low = u;
        } else {
            high = u;
        }
        u = (low + high) / 2;
    }
    return BezierAt(u, y1_, y2_);
}

} // namespace brimvale::engine
