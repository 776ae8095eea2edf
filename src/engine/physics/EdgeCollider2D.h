#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace brimvale::engine {

// A line through two or more points, solid from both sides and with no inside, shifted by the
// offset. Rays and circles meet it; a point never lies in it.
class EdgeCollider2D final : public Collider {
public:
    explicit EdgeCollider2D(std::vector<Vec2> points = {{-0.5f, 0}, {0.5f, 0}}, Vec2 offset = {});

    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void Outline(std::vector<ShapePiece>& out) const override;

private:
    static void CheckPoints(const std::vector<Vec2>& points, const std::string& where);

    std::vector<Vec2> points_;
};

} // namespace brimvale::engine
