/*
 * Turns level play's requests into the hero's animations and ties them to his movement. Play turns
 * away requests that come after his end, and the base stores the callbacks and calls
 * StartAnimation when the type changes. StartAnimation then sets whether he may move, how fast,
 * and which animation runs, with the weapon he holds affecting the run, open and attack.
 */
#include "game/level/anim/HeroAnim.h"

#include "engine/core/Engine.h"
#include "game/level/hero/Hero.h"
#include "game/level/hero/HeroItem.h"
#include "game/level/targets/Item.h"
#include "game/shell/Services.h"

namespace brimvale::game {

void HeroAnim::Play(AnimType animType, Callback startAttack, Callback endAttack, Callback completeAnim)
{
    // Once he has won or died, what was still under way (a trap's hurt, an attack's return to
    // idle) must not play over his cheer or his fall.
    if (const game::Hero* hero = Hero.Get();
        hero != nullptr && hero->HasEnded() && animType != AnimType::Win && animType != AnimType::Die) {
        // Leaves before the base Play, so the callbacks passed in are dropped and those already
        // stored stay in place.
        return;
    }
    Anim::Play(animType, std::move(startAttack), std::move(endAttack), std::move(completeAnim),
               [this, animType] { StartAnimation(animType); });
}

// Null when the hero, his items or the weapon is missing; callers treat all three as unarmed.
game::Item* HeroAnim::WeaponItem() const
{
    const game::Hero* hero = Hero.Get();
    const game::HeroItem* items = hero != nullptr ? hero->HeroItem.Get() : nullptr;
    return items != nullptr ? items->WeaponItem.Get() : nullptr;
}

bool HeroAnim::HasRunWithWeapon() const
{
    const game::Item* weapon = WeaponItem();
    return weapon != nullptr && weapon->Data.HasRunWithWeapon;
}

void HeroAnim::StartAnimation(AnimType animType)
{
    game::Hero* hero = Hero.Get();
    if (hero != nullptr) {
        // Reached only on a change of type, so a repeated Run does not interrupt his walk.
        hero->CanMove = false;
    }
    const GameConfig* config = Services().Config.Game;
    switch (animType) {
    case AnimType::Idle:
        SetAnimation(Idle, true);
        break;
    case AnimType::Run:
        SetAnimation(HasRunWithWeapon() ? RunWithWeapon : Run, true);
        if (hero != nullptr) {
            hero->CanMove = true;
            // Without a game config the speed is the default GameConfig is built with.
            hero->Speed = config != nullptr ? config->SpeedRun : GameConfig{}.SpeedRun;
        }
        break;
    case AnimType::RunUp:
        SetAnimation(RunUp, true);
        if (hero != nullptr) {
            hero->CanMove = true;
            hero->Speed = config != nullptr ? config->SpeedRunUp : GameConfig{}.SpeedRunUp;
        }
        break;
    case AnimType::Attack:
        // Unarmed he uses the plain Attack; a weapon chooses the name itself and is given Attack
        // as the fallback.
        AttackName = WeaponItem() != nullptr ? WeaponItem()->GetRandomAttack(Attack) : Attack;
        SetAnimation(AttackName, false);
        break;
    case AnimType::Open:
        SetAnimation(HasRunWithWeapon() ? OpenWithWeapon : Open, false);
        break;
    case AnimType::Die:
        SetAnimation(Die, false);
        break;
    case AnimType::Win:
        SetAnimation(Win, true);
        break;
    case AnimType::Jump:
        SetAnimation(Jump, true);
        break;
    case AnimType::Pick:
        SetAnimation(Pick, false);
        break;
    case AnimType::Hurt:
        SetAnimation(Hurt, false);
        break;
    case AnimType::Push:
        SetAnimation(Push, true);
        break;
    case AnimType::HugHead:
        SetAnimation(HugHead, false);
        break;
    case AnimType::PickClaws:
        SetAnimation(PickClaws, false);
        break;
    case AnimType::WinLoop:
        // Win already loops for the hero, so this type starts no animation.
        break;
    }
}

} // namespace brimvale::game
