/*
 * Resolves the fight when the hero's attack box touches an enemy. Fight compares the two numbers:
 * if the hero is stronger, the enemy's number is sent over to his and his attack animation calls
 * Strike; if not, the enemy's attack ends in his death. Strike plays sounds and weapon effects,
 * then kills the enemy, and the callback of that death passes control to HeroItem or to
 * Hero::CheckWait. The steps are spread over animations and tweens, so callbacks hold handles and
 * check them again before use.
 */
#include "game/level/hero/HeroAttack.h"

#include <cstdlib>
#include <initializer_list>

#include "engine/core/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/ObjectTweens.h"
#include "game/level/anim/HeroAnim.h"
#include "game/level/builder/BodySizes.h"
#include "game/level/combat/PowerArithmetic.h"
#include "game/level/hero/Hero.h"
#include "game/level/hero/HeroItem.h"
#include "game/level/loop/Level.h"
#include "game/level/targets/Enemy.h"
#include "game/level/targets/Item.h"
#include "game/shell/sound/SoundController.h"

namespace brimvale::game {

namespace {

void PlaySound(SoundType sound)
{
    if (auto* controller = SoundController::Instance()) {
        controller->PlayOnce(sound);
    }
}

void PlayOneOf(engine::Engine& engine, std::initializer_list<SoundType> sounds)
{
    // The pick is used as an index, so the list must not be empty; both callers pass three sounds.
    const int pick = engine.Rng().Range(0, static_cast<int>(sounds.size()));
    PlaySound(*(sounds.begin() + pick));
}

// A hero without a weapon draws no blood, nor does a weapon whose data lacks HasBlood.
void BloodCheck(Item* weapon, Enemy& enemy)
{
    if (weapon != nullptr && weapon->Data.HasBlood) {
        enemy.PlayBlood();
    }
}

// A copy of a weapon effect in the level's world, where it can fly from the hero to the enemy.
engine::Handle<engine::Object> Spawn(engine::Object& hero, const Effect& effect, engine::Vec2 world)
{
    // Placed under the hero's parent so that the copy does not move along with him; the hero
    // himself serves only when he has no parent.
    engine::Object* parent = hero.Parent() != nullptr ? hero.Parent() : &hero;
    engine::Handle<engine::ParticleEmitter> copy = SpawnEffectAt(*parent, effect, world);
    // A copy of a kept template waits to be played; one that plays on its own must not burst twice.
    if (!effect.PlayOnStart) {
        copy->Play();
    }
    return copy->GetObject().Self();
}

void DestroyLater(const engine::Handle<engine::Object>& object, double seconds)
{
    if (!object) {
        return;
    }
    // The handle is tested again when the timer fires, because the object may have been destroyed
    // by other means in the meantime.
    object->GetEngine().After(seconds, [object] {
        if (object) {
            object->GetEngine().Destroy(*object);
        }
    }, object->Self().Token());
}

} // namespace

void HeroAttack::ChangeRange(float range)
{
    if (auto* box = BoxCollider2D.Get()) {
        const float height = box->Size().y;
        box->SetSize({range, height});
        // The box starts at the hero's centre and reaches forward.
        box->SetOffset({range / 2, box->Offset().y});
    }
}

void HeroAttack::OnTriggerEnter(engine::Collider& other)
{
    auto enemy = other.GetObject().GetComponent<Enemy>();
    // Only the enemy's own BoxCollider2D starts a fight, not another collider on the same object.
    // Hero is checked here because Fight uses it without asking.
    if (!enemy || enemy->BoxCollider2D.Get() != &other || Hero.Get() == nullptr) {
        return;
    }
    Fight(*enemy);
}

void HeroAttack::Fight(Enemy& enemy)
{
    game::Hero& hero = *Hero;
    // Remembered for Strike, which runs later from the attack animation and takes no arguments.
    enemy_ = engine::HandleTo(&enemy);
    if (game::HeroAnim* anim = hero.HeroAnim.Get()) {
        anim->Play(AnimType::Idle);
    }
    // A tie goes to the enemy: against a PowerSize of 20, a hero with 20 loses and one with 21
    // wins. The comparison has to come before TransferNumber, which raises the hero's number.
    if (hero.Damage > PowerSize(enemy.Damage)) {
        // The enemy attacks here too, but with an empty callback, so nothing happens to the hero.
        enemy.PlayAttack({});
        TransferNumber(enemy);
        PlaySoundAttackBefore();
        if (game::HeroAnim* anim = hero.HeroAnim.Get()) {
            engine::Handle<HeroAttack> self = engine::HandleTo(this);
            engine::Handle<game::HeroAnim> bridge = hero.HeroAnim;
            anim->Play(
                AnimType::Attack,
                [self] {
                    if (HeroAttack* attack = self.Get()) {
                        attack->Strike();
                    }
                },
                [bridge] {
                    if (game::HeroAnim* a = bridge.Get()) {
                        a->Play(AnimType::Idle);
                    }
                });
        }
        return;
    }
    engine::Handle<game::Hero> heroHandle = Hero;
    // The hero dies only when the enemy's attack calls back, not at the moment of contact.
    enemy.PlayAttack([heroHandle] {
        if (game::Hero* h = heroHandle.Get()) {
            h->PlayDie();
        }
    });
}

// The enemy's number flies over to the hero's and is added to it. It leaps in an arc over the
// hero's number and drops into it, rather than sliding across and through it.
void HeroAttack::TransferNumber(Enemy& enemy)
{
    engine::TextLabel* from = enemy.DamageText.Get();
    engine::TextLabel* to = Hero->DamageText.Get();
    // With either label missing there is nothing to fly, so the power is added at once.
    if (from == nullptr || to == nullptr) {
        Hero->DoCounter(Hero->Damage, AddPower(Hero->Damage, enemy.Damage));
        return;
    }
    engine::Handle<game::Hero> hero = Hero;
    engine::Handle<engine::Object> fromObject = from->GetObject().Self();
    engine::Handle<engine::Object> toObject = to->GetObject().Self();
    // Copied now, as the enemy may already be gone when its number lands.
    const std::int32_t gained = enemy.Damage;
    GetEngine().Tweens().Play(
        engine::JumpTo(from->GetObject(), to->GetTransform().Position(), 0.9f, 1, 0.5f).OnComplete([hero, fromObject, toObject, gained] {
            if (fromObject) {
                fromObject->SetActive(false);
            }
            if (toObject) {
                toObject->GetEngine().Tweens().Play(engine::PunchScale(*toObject, {1.1f, 1.1f}, 0.3f, 0, 1.0f));
            }
            if (game::Hero* h = hero.Get()) {
                // The hero's number is read on landing, not at the start, so a change during the
                // flight is not lost.
                h->DoCounter(h->Damage, AddPower(h->Damage, gained));
            }
        }));
}

// The hit of the hero's attack.
void HeroAttack::Strike()
{
    Enemy* enemy = enemy_.Get();
    game::Hero* hero = Hero.Get();
    // Time has passed since Fight, and either of the two may have been destroyed.
    if (enemy == nullptr || hero == nullptr) {
        return;
    }
    PlaySoundAttack();
    PlaySound(SoundType::HeroUpLevel);
    SpawnEffect(hero->GetObject(), IncreaseDamage, {0, 1});
    Item* weapon = hero->HeroItem ? hero->HeroItem->WeaponItem.Get() : nullptr;
    WeaponEffect(*enemy, weapon);
    // For these two weapons WeaponEffect draws the blood when the shot arrives; drawing it here as
    // well would show it early and twice.
    const bool thrown = weapon != nullptr &&
                        (weapon->Data.ItemName == ItemName::Archery || weapon->Data.ItemName == ItemName::Shuriken);
    if (!thrown) {
        BloodCheck(weapon, *enemy);
    }
    engine::Handle<game::Hero> heroHandle = Hero;
    engine::Handle<Enemy> enemyHandle = enemy_;
    enemy->PlayDie([heroHandle, enemyHandle] {
        game::Hero* h = heroHandle.Get();
        Enemy* e = enemyHandle.Get();
        if (h == nullptr || e == nullptr) {
            return;
        }
        const Level* level = Level::Of(h->GetObject());
        // A WolfGhost passes the item it carries to the hero, unless beating it is the level's
        // goal. With the goal KillAll its Item goes to CheckItem; with the goal WolfGhost,
        // CheckWait is called and can win the level.
        const bool handsItem = e->EnemyType == EnemyType::WolfGhost && level != nullptr &&
                               level->LevelTarget != LevelTarget::WolfGhost;
        auto carried = e->GetObject().GetComponent<Item>();
        if (handsItem && carried && h->HeroItem) {
            h->HeroItem->CheckItem(*carried);
        } else {
            h->CheckWait(e->LevelTarget);
        }
    });
}

// Hero must be set, as Strike has made sure. Weapons outside the cases below show no effect here,
// and neither does one whose needed entry in Fxs is missing.
void HeroAttack::WeaponEffect(Enemy& enemy, Item* weapon)
{
    if (weapon == nullptr) {
        return;
    }
    engine::Object& hero = Hero->GetObject();
    const engine::Vec2 heroAt = hero.GetTransform().Position();
    const engine::Vec2 enemyAt = enemy.GetTransform().Position();
    const std::vector<Effect>& fxs = weapon->Fxs;
    switch (weapon->Data.ItemName) {
    case ItemName::Archery:
    case ItemName::Shuriken: {
        // Strike has left the blood to this branch, so it is drawn at once when there is no shot
        // to wait for.
        if (fxs.empty()) {
            BloodCheck(weapon, enemy);
            return;
        }
        // Start and end are both raised by 1.5 above the positions of the hero and the enemy, so
        // the shot does not fly along the ground.
        engine::Handle<engine::Object> shot = Spawn(hero, fxs[0], heroAt + engine::Vec2{0, 1.5f});
        engine::Handle<Enemy> target = engine::HandleTo(&enemy);
        engine::Handle<Item> weaponHandle = engine::HandleTo(weapon);
        GetEngine().Tweens().Play(engine::MoveTo(*shot, enemyAt + engine::Vec2{0, 1.5f}, 0.1f).OnComplete([shot, target, weaponHandle] {
            if (shot) {
                shot->GetEngine().Destroy(*shot);
            }
            if (Enemy* e = target.Get()) {
                // If the weapon is gone by now the handle gives null, and BloodCheck draws
                // nothing.
                BloodCheck(weaponHandle.Get(), *e);
            }
        }));
        break;
    }
    case ItemName::Axe: {
        // An axe has one effect for each kind of swing: the first for AttackAxe, at the enemy's
        // position, the second for other attacks, one unit higher. PlaySoundAttack makes the same
        // test, so the two have to change together.
        const bool chop = Hero->HeroAnim && Hero->HeroAnim->AttackName == "AttackAxe";
        if (chop && !fxs.empty()) {
            Spawn(hero, fxs[0], enemyAt);
        } else if (!chop && fxs.size() > 1) {
            Spawn(hero, fxs[1], enemyAt + engine::Vec2{0, 1});
        }
        break;
    }
    case ItemName::Electric:
    case ItemName::Fire:
    case ItemName::Ice:
    case ItemName::Poison: {
        if (fxs.empty()) {
            return;
        }
        // Starts from the attack box if there is one, otherwise from the hero himself.
        const engine::Vec2 boxAt = BoxCollider2D ? BoxCollider2D->GetTransform().Position() : heroAt;
        engine::Handle<engine::Object> bolt = Spawn(hero, fxs[0], boxAt + engine::Vec2{1, 2});
        GetEngine().Tweens().Play(engine::MoveTo(*bolt, enemyAt + engine::Vec2{0.5f, 0.5f}, 0.2f).OnComplete([bolt] {
            // The bolt stays for another 0.2 seconds at the enemy before it is removed.
            DestroyLater(bolt, 0.2);
        }));
        break;
    }
    case ItemName::Katana: {
        if (fxs.empty()) {
            return;
        }
        engine::Handle<engine::Object> slash = Spawn(hero, fxs[0], heroAt);
        GetEngine().Tweens().Play(engine::MoveTo(*slash, enemyAt, 1.0f).OnComplete([slash] {
            // It stays where it struck; it only stops glowing.
            if (slash) {
                if (auto emitter = slash->GetComponent<engine::ParticleEmitter>()) {
                    emitter->Stop();
                }
            }
        }));
        break;
    }
    default:
        break;
    }
}

// Called from Fight as the attack begins. The four elemental weapons therefore sound twice: Axe1
// here and Elemental from PlaySoundAttack at the hit.
void HeroAttack::PlaySoundAttackBefore()
{
    const Item* weapon = Hero && Hero->HeroItem ? Hero->HeroItem->WeaponItem.Get() : nullptr;
    if (weapon == nullptr) {
        return;
    }
    switch (weapon->Data.ItemName) {
    case ItemName::Electric:
    case ItemName::Fire:
    case ItemName::Ice:
    case ItemName::Poison:
        PlaySound(SoundType::Axe1);
        break;
    default:
        break;
    }
}

void HeroAttack::PlaySoundAttack()
{
    const Item* weapon = Hero && Hero->HeroItem ? Hero->HeroItem->WeaponItem.Get() : nullptr;
    // Bare hands have sounds of their own, one of three picked at random.
    if (weapon == nullptr) {
        PlayOneOf(GetEngine(), {SoundType::HeroHit, SoundType::HeroHit2, SoundType::HeroHit3});
        return;
    }
    switch (weapon->Data.ItemName) {
    case ItemName::Archery: PlaySound(SoundType::Bow2); break;
    case ItemName::Axe:
        PlaySound(Hero->HeroAnim && Hero->HeroAnim->AttackName == "AttackAxe" ? SoundType::Axe1 : SoundType::Axe2);
        break;
    case ItemName::Blood:
    case ItemName::Katana: PlaySound(SoundType::HeroCut3); break;
    case ItemName::Electric:
    case ItemName::Fire:
    case ItemName::Ice:
    case ItemName::Poison: PlaySound(SoundType::Elemental); break;
    case ItemName::Knife:
    case ItemName::Shuriken: PlaySound(SoundType::Knife); break;
    case ItemName::Mace: PlaySound(SoundType::Mace); break;
    case ItemName::Pollaxe: PlaySound(SoundType::Pollaxe); break;
    case ItemName::Sword: PlayOneOf(GetEngine(), {SoundType::HeroCut, SoundType::HeroCut2, SoundType::HeroCut3}); break;
    case ItemName::Gloves: PlaySound(SoundType::Gloves); break;
    // Other items strike without a weapon sound; Strike still plays HeroUpLevel.
    default: break;
    }
}

} // namespace brimvale::game
