#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace brimvale::engine {

// A convex polygon of 3 to 8 points (Box2D's limit), in order round the outline either way,
// shifted by the offset. A dented outline is refused rather than quietly filled in.
class PolygonCollider2D final : public Collider {
public:
    // A unit square until points are given.
    explicit PolygonCollider2D(std::vector<Vec2> points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}},
                               Vec2 offset = {});

    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void Outline(std::vector<ShapePiece>& out) const override;

private:
    static void CheckPoints(const std::vector<Vec2>& points, const std::string& where);

    std::vector<Vec2> points_;
};

} // namespace brimvale::engine
