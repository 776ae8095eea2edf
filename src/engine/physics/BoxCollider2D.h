#pragma once

#include "engine/physics/Collider.h"

namespace brimvale::engine {

// A rectangle of `size` centred on the offset, turning and scaling with its object.
class BoxCollider2D final : public Collider {
public:
    explicit BoxCollider2D(Vec2 size = {1, 1}, Vec2 offset = {});

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    void Outline(std::vector<ShapePiece>& out) const override;

private:
    static void CheckSize(Vec2 size, const std::string& where);

    Vec2 size_;
};

} // namespace brimvale::engine
