#pragma once

#include "engine/physics/Collider.h"

namespace brimvale::engine {

// A circle of `radius` around the offset. Under a stretched object it grows with the larger
// of the two scales and stays round.
class CircleCollider2D final : public Collider {
public:
    explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = {});

    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void Outline(std::vector<ShapePiece>& out) const override;

private:
    static void CheckRadius(float radius, const std::string& where);

    float radius_;
};

} // namespace brimvale::engine
