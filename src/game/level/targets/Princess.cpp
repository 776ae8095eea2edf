/*
 * Dresses the princess in the current skin at start and plays her win animation, whose completion
 * callback moves her on to WinLoop.
 */
#include "game/level/targets/Princess.h"

#include "game/level/anim/PrincessAnim.h"
#include "game/level/anim/SkinUtil.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

void Princess::Start()
{
    PrincessAnim = engine::HandleCast<game::PrincessAnim>(Anim);
    if (auto* skeleton = SkeletonAnimation.Get()) {
        SkinUtil::ChangeSkin(*skeleton, Data::SkinPrincessCurrent(), CharacterType::Princess);
    }
}

void Princess::PlayWin()
{
    game::PrincessAnim* anim = PrincessAnim.Get();
    if (anim == nullptr) {
        return;
    }
    engine::Handle<game::PrincessAnim> bridge = PrincessAnim;
    // The bridge is captured as a handle and checked again, as it may be gone when the win
    // animation ends.
    anim->Play(AnimType::Win, {}, {}, [bridge] {
        if (game::PrincessAnim* a = bridge.Get()) {
            a->Play(AnimType::WinLoop);
        }
    });
}

} // namespace brimvale::game
