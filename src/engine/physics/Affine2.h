#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"

namespace brimvale::engine {

// A 2D affine map, x' = A x + c y + Tx, y' = B x + D y + Ty, composed the same way Transform
// composes local position, rotation and scale, so that colliders can be laid out on a body
// without going through world coordinates (which would round differently as the body moves).
struct Affine2 {
    float A = 1, B = 0, C = 0, D = 1, Tx = 0, Ty = 0;

    static Affine2 Rotation(float degrees)
    {
        // What cos and sin of a zero turn give (sin keeps the zero's sign), without working them out.
        if (degrees == 0) {
            return std::signbit(degrees) ? Affine2{1, -0.0f, 0.0f, 1, 0, 0} : Affine2{1, 0.0f, -0.0f, 1, 0, 0};
        }
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        return {c, s, -s, c, 0, 0};
    }

    // Local position, then rotation, then scale: the map Transform::TransformPoint applies for one level.
    static Affine2 Local(const Transform& t)
    {
        Affine2 m = Rotation(t.LocalRotation());
        const Vec2 s = t.LocalScale();
        m.A *= s.x;
        m.B *= s.x;
        m.C *= s.y;
        m.D *= s.y;
        m.Tx = t.LocalPosition().x;
        m.Ty = t.LocalPosition().y;
        return m;
    }

    Affine2 operator*(const Affine2& o) const
    {
        return {A * o.A + C * o.B, B * o.A + D * o.B, A * o.C + C * o.D,
                B * o.C + D * o.D, A * o.Tx + C * o.Ty + Tx, B * o.Tx + D * o.Ty + Ty};
    }

    Vec2 Apply(Vec2 p) const { return {A * p.x + C * p.y + Tx, B * p.x + D * p.y + Ty}; }

    bool operator==(const Affine2&) const = default;

    Affine2 Linear() const { return {A, B, C, D, 0, 0}; }

    // How much the map stretches lengths at most along its axes (a circle's radius grows by this).
    float MaxAxisScale() const { return std::fmax(std::hypot(A, B), std::hypot(C, D)); }
};

} // namespace brimvale::engine
