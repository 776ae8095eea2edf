#pragma once

#include <string>

#include "game/level/anim/Anim.h"

namespace brimvale::game {

class Hero;
class Item;

// The hero's bridge. Every request first stops his walk; only the two runs let him move again,
// at the speed of the floor kind they are for.
class HeroAnim : public Anim {
public:
    engine::Handle<game::Hero> Hero;
    std::string AttackName; // the attack animation played last

    std::string Idle = "Idle";
    std::string Run = "Run";
    std::string RunUp = "RunUp";
    std::string Attack = "Attack";
    std::string Open = "Open";
    std::string OpenWithWeapon = "OpenWithWeapon";
    std::string Win = "Win";
    std::string Jump = "Jump";
    std::string Pick = "Pick";
    std::string RunWithWeapon = "RunWithWeapon";
    std::string Hurt = "Hurt";
    std::string Push = "Push";
    std::string Die = "Die";
    std::string HugHead = "HugHead";
    std::string PickClaws = "PickClaws";

    void Play(AnimType animType, Callback startAttack = {}, Callback endAttack = {}, Callback completeAnim = {});

private:
    void StartAnimation(AnimType animType);
    bool HasRunWithWeapon() const;
    game::Item* WeaponItem() const;
};

} // namespace brimvale::game
