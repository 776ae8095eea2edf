#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "game/level/motion/MotionType.h"
#include "game/shell/config/ElementType.h"
#include "game/shell/config/EnemyType.h"
#include "game/shell/config/ItemName.h"
#include "game/shell/config/ItemType.h"
#include "game/shell/config/LevelTarget.h"
#include "game/shell/config/TrapType.h"

namespace brimvale::game {

// A level as authored, read from its map file: plain data, in world units (x right, y up,
// origin at the map's bottom-left corner). The level builder turns it into objects; nothing
// here knows about components or physics. Lists keep the map's order (layers in file order,
// objects in layer order), which is the level's hierarchy order.

// Which map object a definition came from, so that the builder can name what it creates and
// every message can point the designer at the object to fix.
struct MapObjectRef {
    std::int32_t Id = 0;
    std::string Name; // the object's name in the map; a label only
    std::string Type; // its object type in the map ("Enemy", "Weapon", ...)

    bool operator==(const MapObjectRef&) const = default;
};

// One floor segment: a chain of `Tiles` tiles starting at `Start`, the left end of its
// walking surface. A road runs right; a stair rises to the right (see LevelGeometry.h).
struct SegmentDefinition {
    MapObjectRef Source;
    game::ElementType ElementType = game::ElementType::Roads;
    engine::Vec2 Start;
    std::int32_t Tiles = 0;
    bool IsElementsStart = false; // its colliders are on when the level starts

    bool operator==(const SegmentDefinition&) const = default;
};

// Everything that stands on a floor knows the segment under it (an index into
// LevelDefinition::Segments); its position is the point it stands on.
struct Placement {
    engine::Vec2 Position;
    std::size_t Segment = 0;

    bool operator==(const Placement&) const = default;
};

struct HeroDefinition {
    MapObjectRef Source;
    Placement At;
    std::int32_t Damage = 0;

    bool operator==(const HeroDefinition&) const = default;
};

// The data of an item: weapons, equipment, traps, chests, towers, and the item a WolfGhost
// carries for the hero to take.
struct ItemData {
    game::LevelTarget LevelTarget = game::LevelTarget::None;
    std::int32_t Damage = 0; // added to the hero's power when X is not positive
    float X = 0;             // when positive, the hero's power becomes X times his power
    game::ItemType ItemType = game::ItemType::Equipment;
    game::ItemName ItemName = game::ItemName::Sword;
    std::string Name;                 // the hero skin that shows this weapon or equipment on him
    std::vector<std::string> Attacks; // the hero's attack animations with this weapon
    float Range = 1.5f;               // attack range the weapon gives; 0 or less keeps his range
    bool HasBlood = false;
    bool HasRunWithWeapon = false;
    std::optional<game::TrapType> TrapType; // traps only

    bool operator==(const ItemData&) const = default;
};

struct ItemDefinition {
    MapObjectRef Source;
    Placement At;
    ItemData Item;

    bool operator==(const ItemDefinition&) const = default;
};

struct EnemyDefinition {
    MapObjectRef Source;
    Placement At;
    std::int32_t Damage = 0;
    game::LevelTarget LevelTarget = game::LevelTarget::None;
    game::EnemyType EnemyType = game::EnemyType::Enemy;
    std::optional<ItemData> Item; // a WolfGhost's item, handed to the hero when it dies
    bool Pumpkin = false;         // carries a token of the seasonal event

    bool operator==(const EnemyDefinition&) const = default;
};

// The captive princess; her own item (of type Princess) is implied.
struct PrincessDefinition {
    MapObjectRef Source;
    Placement At;
    std::int32_t Damage = 0;
    game::LevelTarget LevelTarget = game::LevelTarget::Princess;

    bool operator==(const PrincessDefinition&) const = default;
};

// A pointing hand shown 0.5 units above `Position` at tutorial step `Index`. Tutorial marks
// float beside what they point at and stand on no floor.
struct HandTutorialDefinition {
    MapObjectRef Source;
    engine::Vec2 Position;
    std::int32_t Index = 0;

    bool operator==(const HandTutorialDefinition&) const = default;
};

// A hint text, hidden at the first accepted tap. `Centre` and `Size` are its box.
struct TextTutorialDefinition {
    MapObjectRef Source;
    engine::Vec2 Centre;
    engine::Vec2 Size;
    std::string Text;

    bool operator==(const TextTutorialDefinition&) const = default;
};

// A picture that livens up the level, standing on its point (the picture's bottom centre) and
// moving by `Motion`. It takes no part in play.
struct DecorationDefinition {
    MapObjectRef Source;
    engine::Vec2 Position;
    std::string Art; // an SVG under the art folder
    engine::Vec2 Size;
    MotionSetting Motion;

    bool operator==(const DecorationDefinition&) const = default;
};

struct LevelDefinition {
    std::string File;  // as messages name it
    engine::Vec2 Size; // the map's extent in world units
    game::LevelTarget LevelTarget = game::LevelTarget::None;
    std::int32_t IndexHandTutorial = 0; // the tutorial step counter's start value

    std::vector<SegmentDefinition> Segments;
    HeroDefinition Hero;
    std::vector<EnemyDefinition> Enemies;
    std::vector<ItemDefinition> Items; // weapons, equipment, traps, chests and towers
    std::vector<PrincessDefinition> Princesses;
    std::vector<HandTutorialDefinition> HandTutorials;
    std::vector<TextTutorialDefinition> TextTutorials;
    std::vector<DecorationDefinition> Decorations;

    bool operator==(const LevelDefinition&) const = default;
};

} // namespace brimvale::game
