#pragma once

#include <string>

#include "game/level/anim/Anim.h"
#include "game/shell/config/TrapType.h"

namespace brimvale::game {

// The bridge side of a trap or chest: its one animation, named Attack. What the trap does to
// the hero belongs to the item handling.
class Trap : public Anim {
public:
    game::TrapType TrapType = game::TrapType::Thorn;
    std::string Attack = "Attack";

    void Play(Callback startEvent = {}, Callback endEvent = {}, Callback completeAnim = {})
    {
        Anim::Play(AnimType::Attack, std::move(startEvent), std::move(endEvent), std::move(completeAnim),
                   [this] { SetAnimation(Attack, false); });
    }
};

} // namespace brimvale::game
