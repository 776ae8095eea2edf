#pragma once

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Vec2.h"
#include "engine/render/RectF.h"

namespace brimvale::engine {

// A 2D affine map: p' = (A*x + C*y + Tx, B*x + D*y + Ty). Every space change of the renderer
// (object to world, world to screen, UI element to canvas to screen) is one of these, so a
// drawable can be handed "its local space to screen pixels" whatever it is drawn in.
struct Affine {
    float A = 1;
    float B = 0;
    float C = 0;
    float D = 1;
    float Tx = 0;
    float Ty = 0;

    static constexpr Affine Identity() { return {}; }
    static constexpr Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static constexpr Affine Scale(float s) { return {s, 0, 0, s, 0, 0}; }
    // Turns by `degrees` in the mathematical sense of the space (counter-clockwise when y is up).
    static Affine Rotate(float degrees)
    {
        const float r = degrees * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(r);
        const float s = std::sin(r);
        return {c, s, -s, c, 0, 0};
    }
    // Translate * Rotate * Scale: how a transform places its local space in its parent's.
    static Affine Place(Vec2 position, float degrees, Vec2 scale)
    {
        return Translate(position) * Rotate(degrees) * Scale(scale);
    }

    constexpr Vec2 Apply(Vec2 p) const { return {A * p.x + C * p.y + Tx, B * p.x + D * p.y + Ty}; }
    // A direction or a size: the translation does not apply.
    constexpr Vec2 ApplyVector(Vec2 v) const { return {A * v.x + C * v.y, B * v.x + D * v.y}; }

    // (this * o) applies o first, then this.
    constexpr Affine operator*(const Affine& o) const
    {
        return {A * o.A + C * o.B, B * o.A + D * o.B, A * o.C + C * o.D, B * o.C + D * o.D,
                A * o.Tx + C * o.Ty + Tx, B * o.Tx + D * o.Ty + Ty};
    }

    constexpr float Determinant() const { return A * D - B * C; }
    // The inverse map; a degenerate map (scale 0) inverts to one that sends everything to the
    // origin, so that hit tests on a collapsed element simply miss.
    constexpr Affine Inverse() const
    {
        const float det = Determinant();
        if (det == 0) {
            return {0, 0, 0, 0, 0, 0};
        }
        const float ia = D / det;
        const float ib = -B / det;
        const float ic = -C / det;
        const float id = A / det;
        return {ia, ib, ic, id, -(ia * Tx + ic * Ty), -(ib * Tx + id * Ty)};
    }

    // How long a unit step along local x and y comes out.
    float ScaleX() const { return std::sqrt(A * A + B * B); }
    float ScaleY() const { return std::sqrt(C * C + D * D); }

    // The four corners of a local rectangle, in the order min, (max.x, min.y), max, (min.x, max.y).
    std::array<Vec2, 4> Corners(const RectF& r) const
    {
        return {Apply({r.X, r.Y}), Apply({r.X + r.W, r.Y}), Apply({r.X + r.W, r.Y + r.H}), Apply({r.X, r.Y + r.H})};
    }

    // The axis-aligned box around a mapped rectangle.
    RectF Bounds(const RectF& r) const
    {
        const auto c = Corners(r);
        Vec2 lo = c[0];
        Vec2 hi = c[0];
        for (const Vec2& p : c) {
            lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y)};
            hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y)};
        }
        return RectF::FromMinMax(lo, hi);
    }
};

} // namespace brimvale::engine
