/*
 * Maps an enemy's idle, attack and death to named animations, leaving the callbacks to the base
 * Play.
 */
#pragma once

#include <string>

#include "game/level/anim/Anim.h"

namespace brimvale::game {

class EnemyAnim : public Anim {
public:
    std::string Idle = "Idle";
    std::string Attack = "Attack";
    std::string Die = "Die";

    void Play(AnimType animType, Callback startEvent = {}, Callback endEvent = {}, Callback completeAnim = {})
    {
        // The base runs this lambda only when the type changes: a second Attack in a row replaces
        // the callbacks but does not restart the animation.
        Anim::Play(animType, std::move(startEvent), std::move(endEvent), std::move(completeAnim), [this, animType] {
            if (animType == AnimType::Idle) {
                SetAnimation(Idle, true);
            } else if (animType == AnimType::Attack) {
                SetAnimation(Attack, false);
            } else if (animType == AnimType::Die) {
                SetAnimation(Die, false);
            }
        });
    }
};

} // namespace brimvale::game
