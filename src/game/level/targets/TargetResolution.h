#pragma once

#include "engine/physics/Collider.h"

namespace brimvale::game {

class Hero;

// What happens when the running hero reaches the thing he was sent to. For now he stops and the
// level's check runs with what the target counts as; the fight and the items' effects take this
// place when they come.
class TargetResolution {
public:
    TargetResolution() = delete;

    // Called for every trigger begin of the hero; true when `other` was his target.
    static bool OnHeroMeets(Hero& hero, const engine::Collider& other);
};

} // namespace brimvale::game
