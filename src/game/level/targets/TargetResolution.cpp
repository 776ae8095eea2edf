/*
 * Decides whether a collider the hero met belongs to his target and, if so, ends the run. The
 * target's kind and marker are read first, then the hero is stopped and the level check is started
 * with that kind. A rejected meeting changes nothing.
 */
#include "game/level/targets/TargetResolution.h"

#include "game/level/anim/HeroAnim.h"
#include "game/level/hero/Hero.h"
#include "game/level/targets/Enemy.h"
#include "game/level/targets/Item.h"
#include "game/level/targets/TargetClickable.h"

namespace brimvale::game {

namespace {

bool IsWithin(const engine::Object& object, const engine::Object& root)
{
    for (const engine::Object* o = &object; o != nullptr; o = o->Parent()) {
        if (o == &root) {
            return true;
        }
    }
    return false;
}

} // namespace

bool TargetResolution::OnHeroMeets(Hero& hero, const engine::Collider& other)
{
    engine::Object* target = hero.Target();
    // A collider whose object carries a TargetClickable is a tap area, so touching it is not an
    // arrival.
    if (hero.HeroState != HeroState::Run || target == nullptr || other.GetObject().GetComponent<TargetClickable>() ||
        !IsWithin(other.GetObject(), *target)) {
        return false;
    }
    LevelTarget levelTarget = LevelTarget::None;
    engine::Object* marker = nullptr;
    // Enemy is tried first, so an object with both components counts as an enemy.
    if (auto enemy = target->GetComponent<Enemy>()) {
        levelTarget = enemy->LevelTarget;
        marker = enemy->SelectedImage.Get();
    } else if (auto item = target->GetComponent<Item>()) {
        levelTarget = item->LevelTarget;
        marker = item->SelectedImage.Get();
    } else {
        return false;
    }
    if (HeroAnim* anim = hero.HeroAnim.Get()) {
        anim->Play(AnimType::Idle);
    }
    hero.CanMove = false;
    if (marker != nullptr) {
        marker->SetActive(false);
    }
    // The kind was copied into levelTarget above, so the check still has it after the hero forgets
    // his target.
    hero.ForgetTarget();
    hero.CheckWait(levelTarget);
    return true;
}

} // namespace brimvale::game
