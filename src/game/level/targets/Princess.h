#pragma once

#include "game/level/targets/TargetAnim.h"
#include "game/shell/config/LevelTarget.h"

namespace brimvale::game {

class Item;
class PrincessAnim;

// The captive princess: her figure, in the skin the player chose, and her own item, which the
// hero's princess trigger meets.
class Princess : public TargetAnim {
public:
    engine::Handle<game::Item> Item;
    game::LevelTarget LevelTarget = game::LevelTarget::Princess;
    engine::Handle<game::PrincessAnim> PrincessAnim;

    // Freed: one jump for joy, then happy for good.
    void PlayWin();

protected:
    void Start() override;
};

} // namespace brimvale::game
