/*
 * Plays the princess's win once or as a loop, with the callbacks kept by the base Play.
 */
#pragma once

#include <string>

#include "game/level/anim/Anim.h"

namespace brimvale::game {

class PrincessAnim : public Anim {
public:
    std::string Win = "Win";
    std::string WinLoop = "WinLoop";

    void Play(AnimType animType, Callback startAttack = {}, Callback endAttack = {}, Callback completeAnim = {})
    {
        Anim::Play(animType, std::move(startAttack), std::move(endAttack), std::move(completeAnim), [this, animType] {
            if (animType == AnimType::Win) {
                SetAnimation(Win, false);
            } else if (animType == AnimType::WinLoop) {
                // Needs a type of its own: a second Win would leave the type unchanged and start
                // nothing.
                SetAnimation(WinLoop, true);
            }
        });
    }
};

} // namespace brimvale::game
