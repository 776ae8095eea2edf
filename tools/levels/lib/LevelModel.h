#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/level/format/LevelDefinition.h"
#include "lib/RunSpeeds.h"
#include "lib/Shapes.h"
#include "lib/TrapTimings.h"

namespace brimvale::game::level_tool {

// What the hero can meet, in one list: enemies, floor items (weapons, equipment, traps, chests,
// towers) and princesses, in the map's order within each group.
enum class ThingKind { Enemy, Item, Princess };

struct Thing {
    ThingKind Kind = ThingKind::Enemy;
    MapObjectRef Source;
    engine::Vec2 Position;
    int Segment = 0;
    std::int32_t Damage = 0;
    game::LevelTarget LevelTarget = game::LevelTarget::None;
    game::EnemyType EnemyType = game::EnemyType::Enemy;
    ItemData Item;                      // an item's data (ItemType Princess for a princess)
    std::optional<ItemData> CarriedItem; // a WolfGhost's

    bool IsTower() const { return Kind == ThingKind::Item && Item.ItemType == ItemType::Tower; }
    // Its body: the box the hero's attack box (an enemy) or his triggers (the rest) meet.
    Interval BodyX() const;
    Interval BodyY() const;
};

// One floor segment with the neighbour lists the level finds for it when it is built.
struct Floor {
    SegmentDefinition Definition;
    engine::Vec2 Start;
    engine::Vec2 End;
    bool IsRoad = true;
    std::vector<int> Above;  // ElementssAbove: roads straight above the start or a tile
    std::vector<int> Below;  // ElementssBelow
    std::vector<int> Before; // ElementsBefore: segments within 3 left of the start
    std::vector<int> Right;  // ElementsRight of the last tile, nearest first
    // Where the hero runs on from its end: the segment starting there, if any.
    std::optional<int> Next;

    float SurfaceAt(float x) const;
    bool Spans(float from, float to) const { return from >= Start.x && to <= End.x; }
};

// A level as the game builds it, reduced to what play depends on: floors with their neighbours,
// the things on them, the hero, the goal, and every collider that the level's queries meet.
class LevelModel {
public:
    LevelModel(LevelDefinition definition, TrapTimings timings, RunSpeeds speeds);

    const LevelDefinition& Definition() const { return definition_; }
    const std::vector<Floor>& Floors() const { return floors_; }
    const std::vector<Thing>& Things() const { return things_; }
    const TrapTimings& Timings() const { return timings_; }
    const RunSpeeds& Speeds() const { return speeds_; }
    game::LevelTarget Goal() const { return definition_.LevelTarget; }
    // The floors' colliders, each segment's edge and then its tiles, in the builder's order.
    const std::vector<Collider>& FloorColliders() const { return floorColliders_; }

    // The index in Things() of the map object with this id, if it is one.
    std::optional<int> ThingById(std::int32_t id) const;
    std::size_t EnemyCount() const;

private:
    void BuildColliders();
    void FindNeighbours();

    LevelDefinition definition_;
    TrapTimings timings_;
    RunSpeeds speeds_;
    std::vector<Floor> floors_;
    std::vector<Thing> things_;
    std::vector<Collider> floorColliders_;
    std::vector<Collider> allColliders_; // as at creation: floors, things, tap areas, the hero
};

} // namespace brimvale::game::level_tool
