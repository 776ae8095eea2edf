#pragma once

#include <array>

#include "engine/physics/QueryTypes.h"

namespace brimvale::engine {

// Which of the 32 collision layers meet: a symmetric matrix, every pair meeting at first.
// A collider's layer is its object's layer (Object::SetLayer).
class CollisionLayers {
public:
    static constexpr int Count = 32;

    CollisionLayers() { masks_.fill(AllLayers); }

    bool Collide(int a, int b) const;
    void Set(int a, int b, bool collide);
    // Every layer that `layer` meets.
    LayerMask MaskOf(int layer) const;

private:
    std::array<LayerMask, Count> masks_{};
};

} // namespace brimvale::engine
