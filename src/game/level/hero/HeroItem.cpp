/*
 * Turns a touch between the hero and an item into the handling for its kind. The trigger leads to
 * CheckItem, which records what was taken and picks a handler; except for towers, an animation's
 * callback then carries the handling on to the hero's CheckWait, and where the animation is
 * missing that work is done at once. Pick-ups and traps also start a power count beside this. The
 * count and the chest's coin burst share the sequence_ timer, so starting one cancels the other.
 */
#include "game/level/hero/HeroItem.h"

#include "engine/core/Engine.h"
#include "engine/skeleton/Skin.h"
#include "game/level/anim/HeroAnim.h"
#include "game/level/anim/Trap.h"
#include "game/level/effects/EffectCatalogue.h"
#include "game/level/hero/Hero.h"
#include "game/level/hero/HeroAttack.h"
#include "game/level/targets/Item.h"
#include "game/shell/Services.h"
#include "game/shell/data/Data.h"
#include "game/shell/sound/SoundController.h"

namespace brimvale::game {

namespace {

constexpr double CountDelay = 0.3;

void PlaySound(SoundType sound)
{
    if (auto* controller = SoundController::Instance()) {
        controller->PlayOnce(sound);
    }
}

// Names without a case of their own get the sword sound: Claws has its own pick animation in
// HandleItem but is heard as HeroPickSword.
SoundType PickSound(ItemName name)
{
    switch (name) {
    case ItemName::Food: return SoundType::PickFood;
    case ItemName::Gloves: return SoundType::PickGloves;
    case ItemName::Key: return SoundType::PickKey;
    case ItemName::Shield: return SoundType::PickShield;
    default: return SoundType::HeroPickSword;
    }
}

// The burst is drawn in code; the configuration names which effect it stands for.
Effect CoinChestEffect()
{
    Effect effect = effects::CoinChest();
    if (const GameConfig* config = Services().Config.Game) {
        effect.Name = config->FXCoinChest;
    }
    return effect;
}

} // namespace

void HeroItem::OnTriggerEnter(engine::Collider& other)
{
    auto item = other.GetObject().GetComponent<Item>();
    // An object can carry several colliders, so only the item's own Collider2D counts as touching
    // it. The IsUsedUp test keeps a spent item from being handled again while its object is still
    // around.
    if (item && item->Collider2D.Get() == &other && !item->IsUsedUp()) {
        CheckItem(*item);
    }
}

void HeroItem::OnDestroy()
{
    GetEngine().GetTimers().Cancel(sequence_);
}

void HeroItem::CheckItem(Item& item)
{
    switch (item.ItemType) {
    case ItemType::Equipment:
        // The name is stored before HandleItem because the pick-up leads to ChangeSkin, which
        // dresses the hero from WeaponName and EquipmentName.
        EquipmentName = item.Data.Name;
        HandleItem(item);
        break;
    case ItemType::Weapon:
        WeaponItem = engine::HandleTo(&item);
        WeaponName = item.Data.Name;
        // A range of 0 or less leaves the attack box with whatever reach it had.
        if (item.Data.Range > 0 && Hero && Hero->HeroAttack) {
            Hero->HeroAttack->ChangeRange(item.Data.Range);
        }
        HandleItem(item);
        break;
    case ItemType::Trap:
        HandleTrap(item);
        break;
    case ItemType::Chest:
        HandleChest(item);
        break;
    case ItemType::Tower:
        HandleTower(item);
        break;
    // HeroPrincess answers this meeting through its own trigger; only the label below is dealt
    // with here.
    case ItemType::Princess:
        break;
    }
    if (auto* label = item.DamageText.Get()) {
        label->GetObject().SetActive(false);
    }
}

void HeroItem::CountLater(Item& item, bool deadlyAtZero)
{
    // A newer item replaces a count that has not started yet. The target is worked out when the
    // timer fires, from the hero as he is then, and not at the touch.
    GetEngine().GetTimers().Cancel(sequence_);
    engine::Handle<game::Hero> hero = Hero;
    engine::Handle<Item> handle = engine::HandleTo(&item);
    sequence_ = GetEngine().After(CountDelay, [hero, handle, deadlyAtZero] {
        game::Hero* h = hero.Get();
        Item* i = handle.Get();
        if (h == nullptr || i == nullptr) {
            return;
        }
        std::function<void()> then;
        // Only traps ask for this. The check reads Damage when it is called, so 0 or -3 makes the
        // hero die and 1 leaves him alive.
        if (deadlyAtZero) {
            then = [hero] {
                if (game::Hero* dying = hero.Get(); dying != nullptr && dying->Damage <= 0) {
                    dying->PlayDie();
                }
            };
        }
        h->DoCounter(h->Damage, i->GetTargetDamage(*h), std::move(then));
    }, Life());
}

void HeroItem::HandleItem(Item& item)
{
    game::Hero* hero = Hero.Get();
    if (hero == nullptr) {
        return;
    }
    PlaySound(PickSound(item.Data.ItemName));
    engine::Handle<HeroItem> self = engine::HandleTo(this);
    engine::Handle<Item> handle = engine::HandleTo(&item);
    const AnimType pick = item.Data.ItemName == ItemName::Claws ? AnimType::PickClaws : AnimType::Pick;
    auto taken = [self, handle] {
        HeroItem* owner = self.Get();
        Item* i = handle.Get();
        if (owner == nullptr || i == nullptr || owner->Hero.Get() == nullptr) {
            return;
        }
        game::Hero& h = *owner->Hero;
        engine::Object* world = h.GetObject().Parent() != nullptr ? h.GetObject().Parent() : &h.GetObject();
        SpawnEffectAt(*world, owner->PickItem, h.GetTransform().Position() + engine::Vec2{1, 1});
        owner->ChangeSkin();
        i->Destroy();
        h.CheckWait(i->LevelTarget);
    };
    if (game::HeroAnim* anim = hero->HeroAnim.Get()) {
        anim->Play(pick, {}, {}, taken);
    } else {
        taken();
    }
    // Set off right after the animation is started, so the 0.3 s run from the touch and not from
    // the end of the pick-up.
    CountLater(item, false);
}

void HeroItem::HandleTrap(Item& item)
{
    game::Hero* hero = Hero.Get();
    if (hero == nullptr) {
        return;
    }
    switch (item.Data.ItemName) {
    case ItemName::Bomb: PlaySound(SoundType::Bomb); break;
    case ItemName::Bow: PlaySound(SoundType::Bow); break;
    case ItemName::Thorn: PlaySound(SoundType::Trap); break;
    case ItemName::Wall: PlaySound(SoundType::HeroPushWall); break;
    default: break;
    }
    engine::Handle<game::Hero> heroHandle = Hero;
    engine::Handle<Item> handle = engine::HandleTo(&item);
    engine::Handle<game::HeroAnim> bridge = hero->HeroAnim;
    // The end of every trap but the bomb: the trap is used up, then the usual check.
    auto usedUp = [heroHandle, handle] {
        Item* i = handle.Get();
        game::Hero* h = heroHandle.Get();
        if (i == nullptr || h == nullptr) {
            return;
        }
        i->Destroy();
        h->CheckWait(i->LevelTarget);
    };
    // Thorn and bow go through three links: the trap's own animation, the hero's Hurt, then
    // usedUp. A missing Trap or HeroAnim drops its link and the next one is called directly, so
    // the chain still gets to the check.
    auto hurt = [bridge, usedUp] {
        if (game::HeroAnim* anim = bridge.Get()) {
            anim->Play(AnimType::Hurt, {}, {}, usedUp);
        } else {
            usedUp();
        }
    };
    game::Trap* trap = item.Trap.Get();
    // The Trap component's type wins; without one the item's data decides, and data with no type
    // counts as Thorn. The sound above goes by ItemName instead, so the two are chosen
    // independently.
    const TrapType type = trap != nullptr ? trap->TrapType : item.Data.TrapType.value_or(TrapType::Thorn);
    switch (type) {
    case TrapType::Wall:
        if (game::HeroAnim* anim = bridge.Get()) {
            anim->Play(AnimType::Push, {}, {}, [usedUp] {
                PlaySound(SoundType::BlockWallBreak);
                usedUp();
            });
        } else {
            usedUp();
        }
        break;
    case TrapType::Thorn:
        if (trap != nullptr) {
            trap->Play({}, {}, hurt);
        } else {
            hurt();
        }
        break;
    case TrapType::Bow:
        if (trap != nullptr) {
            trap->Play(hurt);
        } else {
            hurt();
        }
        break;
    case TrapType::Bomb:
        // Unlike the other traps, the bomb is used up before the animation, and HugHead takes the
        // place of Hurt; the callback is left with only the check.
        item.Destroy();
        if (game::HeroAnim* anim = bridge.Get()) {
            anim->Play(AnimType::HugHead, {}, {}, [heroHandle, handle] {
                if (game::Hero* h = heroHandle.Get(); h != nullptr && handle) {
                    h->CheckWait(handle->LevelTarget);
                }
            });
        } else {
            hero->CheckWait(item.LevelTarget);
        }
        break;
    }
    CountLater(item, true);
}

void HeroItem::HandleChest(Item& item)
{
    game::Hero* hero = Hero.Get();
    if (hero == nullptr) {
        return;
    }
    engine::Handle<HeroItem> self = engine::HandleTo(this);
    engine::Handle<Item> handle = engine::HandleTo(&item);
    auto opened = [self, handle] {
        HeroItem* owner = self.Get();
        Item* chest = handle.Get();
        if (owner == nullptr || chest == nullptr) {
            return;
        }
        // The chest is used up when the hero's Open animation calls back, before its own lid
        // moves. The check waits for the lid, while the coins burst 0.3 s later on their own
        // timer.
        chest->Destroy();
        owner->GetEngine().GetTimers().Cancel(owner->sequence_);
        owner->sequence_ = owner->GetEngine().After(CountDelay, [handle] {
            if (Item* c = handle.Get()) {
                SpawnEffect(c->GetObject(), CoinChestEffect(), {0, 1});
            }
        }, owner->Life());
        engine::Handle<game::Hero> heroHandle = owner->Hero;
        auto lidOpen = [heroHandle, handle] {
            PlaySound(SoundType::OpenChest);
            if (game::Hero* h = heroHandle.Get(); h != nullptr && handle) {
                h->CheckWait(handle->LevelTarget);
            }
        };
        if (game::Trap* trap = chest->Trap.Get()) {
            trap->Play({}, {}, lidOpen);
        } else {
            lidOpen();
        }
    };
    if (game::HeroAnim* anim = hero->HeroAnim.Get()) {
        anim->Play(AnimType::Open, {}, {}, opened);
    } else {
        opened();
    }
}

void HeroItem::HandleTower(Item& item)
{
    if (game::Hero* hero = Hero.Get()) {
        hero->CheckWait(item.LevelTarget);
    }
}

void HeroItem::ChangeSkin()
{
    engine::SkeletonAnimation* skeleton = SkeletonAnimation.Get();
    if (skeleton == nullptr) {
        return;
    }
    const engine::SkeletonData& data = skeleton->GetSkeleton().Data();
    // A fresh skin is built on each call, so parts of an earlier weapon do not linger; a name that
    // is empty or unknown to the skeleton adds nothing.
    engine::Skin skin("skin");
    const std::string worn = Data::SkinHeroCurrent();
    for (const std::string* name : std::initializer_list<const std::string*>{&WeaponName, &EquipmentName, &worn}) {
        if (name->empty()) {
            continue;
        }
        if (const engine::Skin* part = data.FindSkin(*name)) {
            skin.AddSkin(*part);
        }
    }
    // The skin goes on before the slots are reset, so that the setup pose is taken with the new
    // skin in place.
    skeleton->GetSkeleton().SetSkin(std::move(skin));
    skeleton->GetSkeleton().SetSlotsToSetupPose();
}

} // namespace brimvale::game
