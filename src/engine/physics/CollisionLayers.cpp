/*
 * Keeps one mask per layer and answers whether two layers meet; a layer outside the range throws
 * before the array is indexed.
 */
#include "engine/physics/CollisionLayers.h"

#include <stdexcept>
#include <string>

namespace brimvale::engine {

namespace {

void CheckLayer(int layer)
{
    if (layer < 0 || layer >= CollisionLayers::Count) {
        throw std::out_of_range("collision layer must be 0 to " + std::to_string(CollisionLayers::Count - 1) +
                                ", got " + std::to_string(layer));
    }
}

} // namespace

bool CollisionLayers::Collide(int a, int b) const
{
    CheckLayer(a);
    CheckLayer(b);
    return (masks_[a] & LayerBit(b)) != 0;
}

void CollisionLayers::Set(int a, int b, bool collide)
{
    CheckLayer(a);
    CheckLayer(b);
    // Both rows change together to keep the matrix symmetric: Set(2, 5, false) clears layer 5 in
    // masks_[2] and layer 2 in masks_[5].
    if (collide) {
        masks_[a] |= LayerBit(b);
        masks_[b] |= LayerBit(a);
    } else {
        masks_[a] &= ~LayerBit(b);
        masks_[b] &= ~LayerBit(a);
    }
}

LayerMask CollisionLayers::MaskOf(int layer) const
{
    CheckLayer(layer);
    return masks_[layer];
}

} // namespace brimvale::engine
