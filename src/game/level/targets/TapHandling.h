#pragma once

#include "engine/core/Object.h"

namespace brimvale::game {

class Elements;

// What a tap on an enemy or an item does, shared by both: only a waiting hero to the target's
// left is sent; the target's floor (and the stair leading to it) turns solid, the hero starts
// towards it, and the target is marked.
class TapHandling {
public:
    enum class TargetKind { Enemy, Item };

    TapHandling() = delete;

    // True when the hero was sent.
    static bool OnClickTarget(engine::Object& target, Elements* roads, engine::Object* selectedImage,
                              TargetKind kind);
};

} // namespace brimvale::game
