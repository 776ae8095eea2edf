/*
 * Builds the things of a level that are not characters: towers, chests, traps and the items lying
 * on the floor. The shared part comes first: the object with its layer, tag, place, trigger box
 * and Item component. The item type then chooses the art, number and effects, and sets the height
 * at which the selection marker goes. Chests, thorns and bows are drawn by a skeleton through a
 * linked TargetAnim and Trap, the others by pictures. The tap area comes last, once the Item and
 * any Trap are on the object.
 */
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "game/level/anim/Trap.h"
#include "game/level/builder/BodySizes.h"
#include "game/level/builder/BuilderParts.h"
#include "game/level/builder/CharacterBuilder.h"
#include "game/level/builder/LevelArt.h"
#include "game/level/builder/MapObjectTag.h"
#include "game/level/builder/PhysicsLayers.h"
#include "game/level/effects/EffectCatalogue.h"
#include "game/level/targets/Item.h"
#include "game/level/targets/TargetAnim.h"
#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

namespace {

using engine::Handle;
using engine::Object;
using engine::Vec2;
using namespace builder_parts;

constexpr float ItemArtSize = 0.9f;
constexpr Vec2 WallArtSize{1.0f, 1.4f};

// A trap or chest drawn by a skeleton: a holder for the skeleton and the bridge that plays its
// one animation.
Handle<Trap> AddAnimatedPart(Object& object, const LevelAssets& assets, const std::string& file)
{
    Handle<TargetAnim> holder = object.AddComponent<TargetAnim>();
    holder->SkeletonAnimation = AddSkeleton(object, assets, file, {});
    // AddSkeleton gives every skeleton the characters' order, 200. Things go back to 100, so that
    // the hero and the enemies pass in front of them. An empty handle is skipped, yet the holder
    // and the Trap are still made and linked.
    if (auto* skeleton = holder->SkeletonAnimation.Get()) {
        skeleton->Order = level_art::ThingOrder;
    }
    Handle<Trap> trap = object.AddComponent<Trap>();
    trap->TargetAnim = holder;
    holder->Anim = trap;
    return trap;
}

// The item's picture on the floor; the item's name in words when its art is missing.
void AddItemArt(Object& object, Item& item, const LevelAssets& assets, const std::string& art, Vec2 size)
{
    if (HasArt(assets, art)) {
        item.SpriteRenderer = AddSprite(object, art, size, {0.5f, 0}, level_art::ThingOrder);
    } else {
        // The words stand in for the picture only: this label is not kept in the item, whose
        // sprite handle stays empty and whose DamageText is set separately by the caller.
        auto label = AddLabel(object, std::string(EnumToString(item.Data.ItemName)), 0.4f);
        label->Style.Size = 0.35f;
    }
}

} // namespace

void CharacterBuilder::BuildItem(Object& parent, Vec2 local, const ItemDefinition& definition, const LevelAssets& assets)
{
    const ItemData& data = definition.Item;
    Handle<Object> object = parent.CreateChild(ObjectName(definition.Source));
    object->SetLayer(LevelLayers::Target);
    object->AddComponent<MapObjectTag>(definition.Source);
    object->GetTransform().SetLocalPosition(local);
    Handle<engine::BoxCollider2D> body =
        object->AddComponent<engine::BoxCollider2D>(body_sizes::ItemBodySize, Vec2{0, body_sizes::ItemBodySize.y / 2});
    body->SetTrigger(true);
    Handle<Item> item = object->AddComponent<Item>();
    item->LevelTarget = data.LevelTarget;
    item->ItemType = data.ItemType;
    // The whole definition is copied in before any art is added, because AddItemArt reads the
    // item's name from here.
    item->Data = data;
    item->Collider2D = body;
    const std::string name(EnumToString(data.ItemName));
    // The height of the selection marker. The cases below raise it to clear their art and number;
    // a chest, which has no number, keeps 1.3.
    float top = 1.3f;
    switch (data.ItemType) {
    case ItemType::Tower:
        // Its own outlined stone under the roof, cooler than the wall behind it, so the tower stands
        // out from the backdrop as one building.
        item->SpriteRenderer = AddSprite(*object, level_art::TowerBody, level_art::TowerBodySize, {0.5f, 0},
                                         level_art::ThingOrder);
        {
            Handle<Object> roof = object->CreateChild("Roof");
            roof->GetTransform().SetLocalPosition({0, level_art::TowerBodySize.y});
            AddSprite(*roof, level_art::TowerRoof, {level_art::TowerRoofWidth, 0}, {0.5f, 16.0f / 460.0f},
                      level_art::ThingOrder + 1);
        }
        // The roof's peak is at 2 + 2.5 * 444 / 700, about 3.59, so the marker floats about one
        // unit above it.
        top = 4.6f;
        break;
    case ItemType::Chest:
        item->Trap = AddAnimatedPart(*object, assets, "skeletons/chest.json");
        // The Trap and its holder exist even when the skeleton did not load, so this chain can be
        // followed and only its last handle needs the test.
        if (!item->Trap->TargetAnim->SkeletonAnimation) {
            AddSprite(*object, level_art::Chest, {1.1f, 1.1f}, {0.5f, 0}, level_art::ThingOrder);
        }
        break;
    case ItemType::Trap: {
        // A trap that names no type counts as a thorn.
        const TrapType trapType = data.TrapType.value_or(TrapType::Thorn);
        if (trapType == TrapType::Thorn || trapType == TrapType::Bow) {
            item->Trap = AddAnimatedPart(*object, assets, "skeletons/traps/" + std::string(EnumToString(trapType)) + ".json");
        } else {
            // A wall and a bomb are gone once used: a picture that the removal hides.
            Handle<Trap> trap = object->AddComponent<Trap>();
            // This Trap gets no TargetAnim, unlike the one AddAnimatedPart makes, so its handle
            // stays empty for walls and bombs.
            item->Trap = trap;
            AddItemArt(*object, *item, assets, "items/" + name + ".svg",
                       trapType == TrapType::Wall ? WallArtSize : Vec2{ItemArtSize, ItemArtSize});
        }
        item->Trap->TrapType = trapType;
        // A wall's picture is 1.4 high, so its number goes to 1.75 and its marker to 2.35; the
        // other traps have them at 1.3 and 1.9.
        top = trapType == TrapType::Wall ? 1.75f : 1.3f;
        item->DamageText = AddLabel(*object, PowerText(data), top);
        top += 0.6f;
        item->ParticleSystem = SpawnEffect(*object, effects::UsedUp(data.ItemName), {0, 0.5f});
        break;
    }
    default:
        AddItemArt(*object, *item, assets, "items/" + name + ".svg", {ItemArtSize, ItemArtSize});
        item->DamageText = AddLabel(*object, PowerText(data), 1.3f);
        top = 1.9f;
        // Fx keeps the glow's object, while ParticleSystem below keeps the effect handle itself,
        // so the two are not interchangeable.
        item->Fx = SpawnEffect(*object, effects::Glow(data.ItemName), {0, 0.45f})->GetObject().Self();
        item->ParticleSystem = SpawnEffect(*object, effects::UsedUp(data.ItemName), {0, 0.45f});
        item->Fxs = effects::WeaponFxs(data.ItemName);
        break;
    }
    item->SelectedImage = AddSelectedImage(*object, top);
    AddTapArea(*object);
}

} // namespace brimvale::game
