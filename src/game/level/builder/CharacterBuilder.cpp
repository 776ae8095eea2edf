/*
 * Turns the hero, enemy and princess definitions of a level into objects with colliders, art,
 * numbers and the game components behind them. Each build makes a child of the given parent, sets
 * its layer, tag and place, then adds components and links them by handles, so a component must
 * exist before another can point at it. The skeleton comes before the parts that copy its handle
 * or test whether it loaded. The hero also gets three child triggers, for attacking, for items and
 * for the princess. Enemies and princesses end with a tap area, after their own components.
 */
#include "game/level/builder/CharacterBuilder.h"

#include <filesystem>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/level/anim/EnemyAnim.h"
#include "game/level/anim/HeroAnim.h"
#include "game/level/anim/PrincessAnim.h"
#include "game/level/builder/BodySizes.h"
#include "game/level/builder/BuilderParts.h"
#include "game/level/builder/LevelArt.h"
#include "game/level/builder/LevelBuilder.h"
#include "game/level/builder/MapObjectTag.h"
#include "game/level/builder/PhysicsLayers.h"
#include "game/level/effects/EffectCatalogue.h"
#include "game/level/hero/Hero.h"
#include "game/level/hero/HeroAttack.h"
#include "game/level/hero/HeroItem.h"
#include "game/level/hero/HeroPrincess.h"
#include "game/level/targets/Enemy.h"
#include "game/level/targets/Item.h"
#include "game/level/targets/Princess.h"
#include "game/shell/Services.h"
#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

namespace {

using engine::Color;
using engine::Handle;
using engine::Object;
using engine::Vec2;
using namespace builder_parts;

// The height of an enemy's number above its foot. The selection marker is placed 0.65 higher, at
// 2.4.
constexpr float LabelHeight = 1.75f;
// The hero's number stands higher than an enemy's by more than half of both, so when they meet
// the two never touch, and it is gold and larger, so "19" beside "16" reads as two numbers.
constexpr float HeroLabelHeight = 2.35f;

// The file of an enemy kind's skeleton, when one has been drawn for it.
std::string EnemySkeleton(const LevelAssets& assets, EnemyType type)
{
    const std::string file = "skeletons/enemies/" + std::string(EnumToString(type)) + ".json";
    return std::filesystem::exists(assets.AssetRoot / file) ? file : std::string();
}

// One of the hero's triggers, on a child with its own layer so that it meets one kind of thing.
template <class T>
Handle<T> AddHeroTrigger(Object& hero, const char* name, int layer, Vec2 size, Vec2 offset)
{
    Handle<Object> child = hero.CreateChild(name);
    child->SetLayer(layer);
    child->AddComponent<engine::BoxCollider2D>(size, offset)->SetTrigger(true);
    // The box goes on the child before the component does, and both share that child, which is how
    // BuildHero can fetch the attack box from the HeroAttack it gets back.
    return child->AddComponent<T>();
}

} // namespace

std::string ObjectName(const MapObjectRef& source)
{
    // An unnamed object of type "enemy" with id 7 becomes "enemy 7", so log lines and the object
    // tree can still tell it from its neighbours.
    return source.Name.empty() ? source.Type + " " + std::to_string(source.Id) : source.Name;
}

Handle<Hero> CharacterBuilder::BuildHero(Object& parent, Vec2 local, const HeroDefinition& definition,
                                         const LevelAssets& assets)
{
    Handle<Object> object = parent.CreateChild("Hero");
    object->SetLayer(LevelLayers::Hero);
    object->AddComponent<MapObjectTag>(definition.Source);
    object->GetTransform().SetLocalPosition(local);
    Handle<engine::Rigidbody2D> body = object->AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic);
    body->SetMass(LevelBuilder::HeroMass);
    body->SetGravityScale(LevelBuilder::HeroGravityScale);
    // With rotation frozen he stays upright; otherwise friction on the round foot could roll him
    // over, along with his triggers and his number.
    body->SetFreezeRotation(true);
    // The round foot he stands on slides over tile seams and up stairs; the taller trigger,
    // reaching a little below it, is what notices floors.
    object->AddComponent<engine::CircleCollider2D>(body_sizes::HeroFootRadius, Vec2{0, body_sizes::HeroFootRadius})
        ->SetFriction(1);
    object->AddComponent<engine::BoxCollider2D>(body_sizes::HeroTriggerSize, body_sizes::HeroTriggerOffset)
        ->SetTrigger(true);

    Handle<Hero> hero = object->AddComponent<Hero>();
    hero->Rigidbody2D = body;
    hero->Damage = definition.Damage;
    // The skin config may be null. An empty file name then goes to AddSkeleton, and the hero is
    // built with an empty skeleton handle.
    const SkinConfig* skins = Services().Config.Hero;
    hero->SkeletonAnimation =
        AddSkeleton(*object, assets, skins != nullptr ? skins->SkeletonDataAsset : std::string(),
                    skins != nullptr ? skins->SkinNameDefault : std::string());
    // The hero and his animation component point at each other, so the hero has to be there first
    // and gets his half of the link last.
    Handle<HeroAnim> anim = object->AddComponent<HeroAnim>();
    anim->TargetAnim = hero;
    anim->Hero = hero;
    hero->Anim = anim;
    hero->DamageText = AddLabel(*object, std::to_string(definition.Damage), HeroLabelHeight);
    // AddLabel gives every number the same look; these lines change only what sets the hero's
    // apart and keep the bold face and the outline colour.
    hero->DamageText->Style.Size = 0.72f;
    hero->DamageText->Style.Fill = Color::Hex(0xFFD84A);
    hero->DamageText->Style.OutlineWidth = 0.09f;

    const float range = body_sizes::DefaultRange;
    // The offset is the centre of the box, so half the range puts its near edge at the hero's own
    // x: a range of 2 would cover 0 to 2 in front of him and nothing behind. In the same way,
    // adding half the height puts the lower edge at AttackBoxBottom.
    Handle<HeroAttack> attack = AddHeroTrigger<HeroAttack>(
        *object, "AttackBox", LevelLayers::HeroAttack, {range, body_sizes::AttackBoxHeight},
        {range / 2, body_sizes::AttackBoxBottom + body_sizes::AttackBoxHeight / 2});
    attack->Hero = hero;
    // This is the box on the AttackBox child. The hero's own object has another BoxCollider2D, the
    // one that notices floors, so the lookup must start from the attack's object.
    attack->BoxCollider2D = attack->GetObject().GetComponent<engine::BoxCollider2D>();
    attack->IncreaseDamage = effects::IncreaseDamage();
    hero->HeroAttack = attack;

    Handle<HeroItem> items = AddHeroTrigger<HeroItem>(*object, "ItemTrigger", LevelLayers::HeroItem,
                                                      body_sizes::HeroTriggerSize, body_sizes::HeroTriggerOffset);
    items->Hero = hero;
    // This copies the handle, so it has to come after the hero's skeleton is set above; it is
    // empty when the hero has none.
    items->SkeletonAnimation = hero->SkeletonAnimation;
    items->PickItem = effects::PickItem();
    hero->HeroItem = items;

    // The hero keeps no handle to this trigger; the link runs only from the trigger to him.
    AddHeroTrigger<HeroPrincess>(*object, "PrincessTrigger", LevelLayers::HeroPrincess, body_sizes::HeroTriggerSize,
                                 body_sizes::HeroTriggerOffset)
        ->Hero = hero;
    return hero;
}

void CharacterBuilder::BuildEnemy(Object& parent, Vec2 local, const EnemyDefinition& definition,
                                  const LevelAssets& assets)
{
    Handle<Object> object = parent.CreateChild(ObjectName(definition.Source));
    object->SetLayer(LevelLayers::EnemyBody);
    object->AddComponent<MapObjectTag>(definition.Source);
    object->GetTransform().SetLocalPosition(local);
    // The offset of half the height stands the box on the enemy's foot point. Being a trigger, it
    // reports contact but does not block the hero's way.
    Handle<engine::BoxCollider2D> body = object->AddComponent<engine::BoxCollider2D>(
        body_sizes::EnemyBodySize, Vec2{0, body_sizes::EnemyBodySize.y / 2});
    body->SetTrigger(true);
    Handle<Enemy> enemy = object->AddComponent<Enemy>();
    enemy->Damage = definition.Damage;
    enemy->LevelTarget = definition.LevelTarget;
    enemy->EnemyType = definition.EnemyType;
    enemy->BoxCollider2D = body;
    enemy->SkeletonAnimation = AddSkeleton(*object, assets, EnemySkeleton(assets, definition.EnemyType), {});
    // The handle is empty both when no skeleton was drawn for this kind and when its file failed
    // to load, so either way the enemy is still visible. The pivot at the bottom middle stands the
    // picture on the foot point.
    if (!enemy->SkeletonAnimation) {
        AddSprite(*object, level_art::EnemyStandIn, {1.1f, 1.1f}, {0.5f, 0}, level_art::CharacterOrder);
    }
    Handle<EnemyAnim> anim = object->AddComponent<EnemyAnim>();
    anim->TargetAnim = enemy;
    enemy->Anim = anim;
    enemy->DamageText = AddLabel(*object, std::to_string(definition.Damage), LabelHeight);
    enemy->DamageText->Style.OutlineColor = Color::Hex(0xA12323);
    enemy->SelectedImage = AddSelectedImage(*object, LabelHeight + 0.65f);
    enemy->Blood = SpawnEffect(*object, effects::Blood(), {0, 0.8f});
    for (const Effect& effect : effects::EnemyAttack(definition.EnemyType)) {
        // They leave from the enemy's mouth or hands, a little in front of it.
        enemy->Effects.push_back(SpawnEffect(*object, effect, {-0.4f, 0.9f}));
    }
    if (definition.Item) {
        // What a WolfGhost hands the hero when it dies: an item with no body of its own, which
        // only the fight passes on.
        Handle<Item> carried = object->AddComponent<Item>();
        carried->Data = *definition.Item;
        carried->ItemType = definition.Item->ItemType;
        carried->LevelTarget = definition.Item->LevelTarget;
        carried->Fxs = effects::WeaponFxs(definition.Item->ItemName);
        // What it will hand over is part of the puzzle, so it shows: a small picture of the item
        // with its number, beside the enemy's own. Both go when the item is handed on.
        const std::string art = "items/" + std::string(EnumToString(definition.Item->ItemName)) + ".svg";
        // Without a picture the badge is left out and the sprite handle stays empty, but the
        // item's number below is still shown.
        if (HasArt(assets, art)) {
            Handle<Object> badge = object->CreateChild("CarriedItem");
            badge->GetTransform().SetLocalPosition({0.75f, 1.2f});
            // One below LabelOrder makes 299: in front of characters and effects, behind the
            // numbers.
            carried->SpriteRenderer = AddSprite(*badge, art, {0.6f, 0.6f}, {0.5f, 0.5f}, level_art::LabelOrder - 1);
        }
        carried->DamageText = AddLabel(*object, PowerText(*definition.Item), 1.75f);
        // AddLabel centres a label over its parent, so this one is moved 0.85 to the right and the
        // enemy's own number 0.2 to the left, which leaves 1.05 between their middles.
        carried->DamageText->GetTransform().SetLocalPosition({0.85f, 1.75f});
        carried->DamageText->Style.Size = 0.42f;
        enemy->DamageText->GetTransform().SetLocalPosition({-0.2f, LabelHeight});
    }
    // The hook is optional, so it is tested before the call; without it the enemy is built with no
    // token.
    if (definition.Pumpkin && Services().Hooks.AddEventToken) {
        Services().Hooks.AddEventToken(*object);
    }
    AddTapArea(*object);
}

void CharacterBuilder::BuildPrincess(Object& parent, Vec2 local, const PrincessDefinition& definition,
                                     const LevelAssets& assets)
{
    Handle<Object> object = parent.CreateChild(ObjectName(definition.Source));
    object->SetLayer(LevelLayers::Princess);
    object->AddComponent<MapObjectTag>(definition.Source);
    object->GetTransform().SetLocalPosition(local);
    Handle<engine::BoxCollider2D> body = object->AddComponent<engine::BoxCollider2D>(
        body_sizes::PrincessBodySize, Vec2{0, body_sizes::PrincessBodySize.y / 2});
    body->SetTrigger(true);
    // The princess is two components on one object: an Item, which carries the target data, the
    // cage picture and the marker, and a Princess, which points to it. Damage and LevelTarget are
    // written to both, so a change to one must be made to the other.
    Handle<Item> item = object->AddComponent<Item>();
    item->LevelTarget = definition.LevelTarget;
    item->ItemType = ItemType::Princess;
    item->Data.ItemType = ItemType::Princess;
    item->Data.LevelTarget = definition.LevelTarget;
    item->Data.Damage = definition.Damage;
    item->Collider2D = body;
    Handle<Princess> princess = object->AddComponent<Princess>();
    princess->Damage = definition.Damage;
    princess->LevelTarget = definition.LevelTarget;
    princess->Item = item;
    const SkinConfig* skins = Services().Config.Princess;
    princess->SkeletonAnimation =
        AddSkeleton(*object, assets, skins != nullptr ? skins->SkeletonDataAsset : std::string(),
                    skins != nullptr ? skins->SkinNameDefault : std::string());
    Handle<PrincessAnim> anim = object->AddComponent<PrincessAnim>();
    anim->TargetAnim = princess;
    princess->Anim = anim;
    Handle<Object> cage = object->CreateChild("Cage");
    // She stands on the top of the cage's base, 0.32 above its bottom; the art's pivot is 8 px up.
    cage->GetTransform().SetLocalPosition({0, -0.32f + 2.4f * 8.0f / 480.0f});
    // One above CharacterOrder draws the cage in front of her, so that she is seen behind its
    // bars.
    item->SpriteRenderer =
        AddSprite(*cage, level_art::PrincessCage, {1.6f, 2.4f}, {0.5f, 8.0f / 480.0f}, level_art::CharacterOrder + 1);
    // A princess worth 0 shows no number, and both DamageText handles stay empty. Otherwise the
    // two components share one label.
    if (definition.Damage != 0) {
        princess->DamageText = AddLabel(*object, std::to_string(definition.Damage), 2.6f);
        item->DamageText = princess->DamageText;
    }
    item->ParticleSystem = SpawnEffect(*object, effects::UsedUp(ItemName::Key), {0, 1.0f});
    item->SelectedImage = AddSelectedImage(*object, 2.7f);
    AddTapArea(*object);
}

} // namespace brimvale::game
