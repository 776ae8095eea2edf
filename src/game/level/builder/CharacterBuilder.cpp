#include "game/level/builder/CharacterBuilder.h"

#include <filesystem>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/skeleton/SkeletonError.h"
#include "game/level/anim/EnemyAnim.h"
#include "game/level/anim/HeroAnim.h"
#include "game/level/anim/PrincessAnim.h"
#include "game/level/anim/Trap.h"
#include "game/level/builder/LevelArt.h"
#include "game/level/builder/LevelBuilder.h"
#include "game/level/builder/MapObjectTag.h"
#include "game/level/builder/PhysicsLayers.h"
#include "game/level/hero/Hero.h"
#include "game/level/targets/Enemy.h"
#include "game/level/targets/Item.h"
#include "game/level/targets/TargetClickable.h"
#include "game/shell/Services.h"
#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

namespace {

using engine::Handle;
using engine::Object;
using engine::Vec2;

constexpr float LabelHeight = 1.7f;
constexpr Vec2 TapAreaSize{1.4f, 2.0f};

// A missing or broken skeleton leaves the character without a figure; the level still plays.
Handle<engine::SkeletonAnimation> AddSkeleton(Object& object, const LevelAssets& assets, const std::string& file,
                                              const std::string& skin)
{
    if (file.empty()) {
        return {};
    }
    try {
        auto data = assets.Skeletons->Get(file);
        auto skeleton = object.AddComponent<engine::SkeletonAnimation>(data, engine::SkeletonStart(skin, "Idle", true));
        skeleton->Order = level_art::CharacterOrder;
        return skeleton;
    } catch (const engine::SkeletonError& e) {
        spdlog::error("{}: drawn without a skeleton: {}", object.Name(), e.what());
    } catch (const std::exception& e) {
        spdlog::error("{}: drawn without a skeleton: {}", object.Name(), e.what());
    }
    return {};
}

Handle<engine::TextLabel> AddLabel(Object& parent, const std::string& text, float height)
{
    Handle<Object> object = parent.CreateChild("DamageText");
    object->GetTransform().SetLocalPosition({0, height});
    auto label = object->AddComponent<engine::TextLabel>(text, 0.55f);
    label->Style.Bold = true;
    label->Style.OutlineWidth = 0.06f;
    label->Style.OutlineColor = engine::Color::Hex(0x263050);
    label->Order = level_art::LabelOrder;
    return label;
}

Handle<Object> AddSelectedImage(Object& parent, float height)
{
    Handle<Object> marker = parent.CreateChild("SelectedImage");
    marker->GetTransform().SetLocalPosition({0, height});
    auto label = marker->AddComponent<engine::TextLabel>("\u25BC", 0.5f);
    label->Style.Fill = engine::Color::Hex(0xFFC21A);
    label->Style.OutlineWidth = 0.04f;
    label->Style.OutlineColor = engine::Color::Hex(0x263050);
    label->Order = level_art::LabelOrder;
    marker->SetActive(false);
    return marker;
}

// Added after the target's own components, so that it finds them when it is created.
void AddTapArea(Object& target)
{
    Handle<Object> area = target.CreateChild("TapArea");
    area->SetLayer(LevelLayers::TapArea);
    auto collider = area->AddComponent<engine::BoxCollider2D>(TapAreaSize, Vec2{0, TapAreaSize.y / 2});
    collider->SetTrigger(true);
    area->AddComponent<TargetClickable>(collider);
}

Handle<engine::SpriteRenderer> AddSprite(Object& object, const char* art, Vec2 size, Vec2 pivot, int order)
{
    auto sprite = object.AddComponent<engine::SpriteRenderer>(art, size);
    sprite->Pivot = pivot;
    sprite->Order = order;
    return sprite;
}

// The file of an enemy kind's skeleton, when one has been drawn for it.
std::string EnemySkeleton(const LevelAssets& assets, EnemyType type)
{
    std::string name(EnumToString(type));
    const std::string file = "skeletons/enemies/" + name + ".json";
    return std::filesystem::exists(assets.AssetRoot / file) ? file : std::string();
}

std::string PowerText(const ItemData& item)
{
    if (item.X > 0) {
        return "x" + std::to_string(static_cast<int>(item.X));
    }
    return item.Damage > 0 ? "+" + std::to_string(item.Damage) : std::to_string(item.Damage);
}

} // namespace

std::string ObjectName(const MapObjectRef& source)
{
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
    body->SetFreezeRotation(true);
    // The round foot he stands on slides over tile seams and up stairs; the taller trigger,
    // reaching a little below it, is what notices floors and targets.
    object->AddComponent<engine::CircleCollider2D>(0.25f, Vec2{0, 0.25f})->SetFriction(1);
    object->AddComponent<engine::BoxCollider2D>(Vec2{0.5f, 1.3f}, Vec2{0, 0.55f})->SetTrigger(true);

    Handle<Hero> hero = object->AddComponent<Hero>();
    hero->Rigidbody2D = body;
    hero->Damage = definition.Damage;
    const SkinConfig* skins = Services().Config.Hero;
    hero->SkeletonAnimation =
        AddSkeleton(*object, assets, skins != nullptr ? skins->SkeletonDataAsset : std::string(),
                    skins != nullptr ? skins->SkinNameDefault : std::string());
    Handle<HeroAnim> anim = object->AddComponent<HeroAnim>();
    anim->TargetAnim = hero;
    anim->Hero = hero;
    hero->Anim = anim;
    hero->DamageText = AddLabel(*object, std::to_string(definition.Damage), LabelHeight);
    return hero;
}

void CharacterBuilder::BuildEnemy(Object& parent, Vec2 local, const EnemyDefinition& definition,
                                  const LevelAssets& assets)
{
    Handle<Object> object = parent.CreateChild(ObjectName(definition.Source));
    object->SetLayer(LevelLayers::Target);
    object->AddComponent<MapObjectTag>(definition.Source);
    object->GetTransform().SetLocalPosition(local);
    Handle<engine::BoxCollider2D> body = object->AddComponent<engine::BoxCollider2D>(Vec2{0.8f, 1.2f}, Vec2{0, 0.6f});
    body->SetTrigger(true);
    Handle<Enemy> enemy = object->AddComponent<Enemy>();
    enemy->Damage = definition.Damage;
    enemy->LevelTarget = definition.LevelTarget;
    enemy->EnemyType = definition.EnemyType;
    enemy->BoxCollider2D = body;
    enemy->SkeletonAnimation = AddSkeleton(*object, assets, EnemySkeleton(assets, definition.EnemyType), {});
    if (!enemy->SkeletonAnimation) {
        AddSprite(*object, level_art::EnemyStandIn, {1.1f, 1.1f}, {0.5f, 0}, level_art::CharacterOrder);
    }
    Handle<EnemyAnim> anim = object->AddComponent<EnemyAnim>();
    anim->TargetAnim = enemy;
    enemy->Anim = anim;
    enemy->DamageText = AddLabel(*object, std::to_string(definition.Damage), LabelHeight);
    enemy->SelectedImage = AddSelectedImage(*object, LabelHeight + 0.6f);
    AddTapArea(*object);
}

void CharacterBuilder::BuildItem(Object& parent, Vec2 local, const ItemDefinition& definition)
{
    Handle<Object> object = parent.CreateChild(ObjectName(definition.Source));
    object->SetLayer(LevelLayers::Target);
    object->AddComponent<MapObjectTag>(definition.Source);
    object->GetTransform().SetLocalPosition(local);
    Handle<engine::BoxCollider2D> body = object->AddComponent<engine::BoxCollider2D>(Vec2{0.8f, 1.0f}, Vec2{0, 0.5f});
    body->SetTrigger(true);
    Handle<Item> item = object->AddComponent<Item>();
    item->LevelTarget = definition.Item.LevelTarget;
    item->ItemType = definition.Item.ItemType;
    item->Data = definition.Item;
    item->Collider2D = body;
    float top = 1.2f;
    switch (definition.Item.ItemType) {
    case ItemType::Tower:
        AddSprite(*object, level_art::TowerWall, {2, 2}, {0.5f, 0}, level_art::ThingOrder);
        {
            Handle<Object> roof = object->CreateChild("Roof");
            roof->GetTransform().SetLocalPosition({0, 2});
            AddSprite(*roof, level_art::TowerRoof, {2.5f, 0}, {0.5f, 16.0f / 460.0f}, level_art::ThingOrder + 1);
        }
        top = 4.6f;
        break;
    case ItemType::Chest:
        AddSprite(*object, level_art::Chest, {1.1f, 1.1f}, {0.5f, 0}, level_art::ThingOrder);
        break;
    default:
        AddLabel(*object, std::string(EnumToString(definition.Item.ItemName)), 0.4f)->Style.Size = 0.35f;
        AddLabel(*object, PowerText(definition.Item), 1.0f);
        if (definition.Item.TrapType) {
            Handle<Trap> trap = object->AddComponent<Trap>();
            trap->TrapType = *definition.Item.TrapType;
        }
        break;
    }
    item->SelectedImage = AddSelectedImage(*object, top);
    AddTapArea(*object);
}

void CharacterBuilder::BuildPrincess(Object& parent, Vec2 local, const PrincessDefinition& definition,
                                     const LevelAssets& assets)
{
    Handle<Object> object = parent.CreateChild(ObjectName(definition.Source));
    object->SetLayer(LevelLayers::Target);
    object->AddComponent<MapObjectTag>(definition.Source);
    object->GetTransform().SetLocalPosition(local);
    Handle<engine::BoxCollider2D> body = object->AddComponent<engine::BoxCollider2D>(Vec2{0.8f, 1.4f}, Vec2{0, 0.7f});
    body->SetTrigger(true);
    Handle<Item> item = object->AddComponent<Item>();
    item->LevelTarget = definition.LevelTarget;
    item->ItemType = ItemType::Princess;
    item->Data.ItemType = ItemType::Princess;
    item->Data.LevelTarget = definition.LevelTarget;
    item->Data.Damage = definition.Damage;
    item->Collider2D = body;
    Handle<TargetAnim> figure = object->AddComponent<TargetAnim>();
    figure->Damage = definition.Damage;
    const SkinConfig* skins = Services().Config.Princess;
    figure->SkeletonAnimation =
        AddSkeleton(*object, assets, skins != nullptr ? skins->SkeletonDataAsset : std::string(),
                    skins != nullptr ? skins->SkinNameDefault : std::string());
    Handle<PrincessAnim> anim = object->AddComponent<PrincessAnim>();
    anim->TargetAnim = figure;
    figure->Anim = anim;
    Handle<Object> cage = object->CreateChild("Cage");
    // She stands on the top of the cage's base, 0.32 above its bottom; the art's pivot is 8 px up.
    cage->GetTransform().SetLocalPosition({0, -0.32f + 2.4f * 8.0f / 480.0f});
    AddSprite(*cage, level_art::PrincessCage, {1.6f, 2.4f}, {0.5f, 8.0f / 480.0f}, level_art::CharacterOrder + 1);
    if (definition.Damage != 0) {
        figure->DamageText = AddLabel(*object, std::to_string(definition.Damage), 2.6f);
    }
    item->SelectedImage = AddSelectedImage(*object, 2.7f);
    AddTapArea(*object);
}

} // namespace brimvale::game
