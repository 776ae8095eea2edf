/*
 * On meeting the princess the hero plays his Open animation, whose callback uses up her item,
 * makes her celebrate and runs his CheckWait; without a HeroAnim the same work is done at once.
 */
#include "game/level/hero/HeroPrincess.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/level/anim/HeroAnim.h"
#include "game/level/hero/Hero.h"
#include "game/level/targets/Item.h"
#include "game/level/targets/Princess.h"

namespace brimvale::game {

void HeroPrincess::OnTriggerEnter(engine::Collider& other)
{
    auto princess = other.GetObject().GetComponent<Princess>();
    game::Hero* hero = Hero.Get();
    if (!princess || hero == nullptr) {
        return;
    }
    // The callback may run well after this call, so it holds handles and gives up if the hero or
    // the princess is gone by then.
    engine::Handle<game::Hero> heroHandle = Hero;
    engine::Handle<Princess> handle = princess;
    auto freed = [heroHandle, handle] {
        Princess* p = handle.Get();
        game::Hero* h = heroHandle.Get();
        if (p == nullptr || h == nullptr) {
            return;
        }
        if (Item* item = p->Item.Get()) {
            item->Destroy();
        }
        p->PlayWin();
        h->CheckWait(p->LevelTarget);
    };
    if (game::HeroAnim* anim = hero->HeroAnim.Get()) {
        anim->Play(AnimType::Open, {}, {}, freed);
    } else {
        freed();
    }
}

} // namespace brimvale::game
