/*
 * Builds the model of a level that the tools reason about: floors with their links, things with
 * their positions, and the colliders that stand for the scene. The constructor works in a fixed
 * order, since BuildColliders reads the finished floors and things, and FindNeighbours then
 * queries the finished colliders. Floors, things and colliders refer to one another by index, with
 * -1 where a collider belongs to no floor or no thing. FindNeighbours also depends on the exact
 * order in which BuildColliders lays down the floor colliders, so the two must be changed
 * together.
 */
#include "lib/LevelModel.h"

#include <algorithm>
#include <cmath>

#include "game/level/builder/BodySizes.h"
#include "game/level/format/LevelGeometry.h"
#include "lib/Queries.h"

namespace brimvale::game::level_tool {

namespace bs = body_sizes;
namespace lg = level_geometry;

namespace {

// The tap area every character and item carries: a trigger the level's queries meet too.
constexpr engine::Vec2 TapAreaSize{1.4f, 2.0f};

// Where the neighbour searches look, as the floors' creation steps do.
constexpr float RayStart = 1.0f;
// How far the rays search, and below it the circles' radii: one round a floor's start for its
// Before list, one round its last tile for its Right list.
constexpr float FarRay = 100.0f;
constexpr float BeforeRadius = 3.0f;
constexpr float RightRadius = 2.0f;

// A position marks the feet, so the box is centred on x and stands on y.
Shape BoxOver(engine::Vec2 feet, engine::Vec2 size)
{
    return Shape::Box(feet.x - size.x / 2, feet.y, feet.x + size.x / 2, feet.y + size.y);
}

// Keeps the order in which segments were first found, and drops the -1 of colliders that belong to
// no floor.
void AddUnique(std::vector<int>& list, int segment)
{
    if (segment >= 0 && std::find(list.begin(), list.end(), segment) == list.end()) {
        list.push_back(segment);
    }
}

} // namespace

// Centred on the position: a body 1 wide at x = 4 covers 3.5 to 4.5.
Interval Thing::BodyX() const
{
    const engine::Vec2 size = Kind == ThingKind::Enemy      ? bs::EnemyBodySize
                              : Kind == ThingKind::Princess ? bs::PrincessBodySize
                                                            : bs::ItemBodySize;
    return {Position.x - size.x / 2, Position.x + size.x / 2};
}

// Goes up from the position, which is at the feet and not in the middle of the body.
Interval Thing::BodyY() const
{
    const engine::Vec2 size = Kind == ThingKind::Enemy      ? bs::EnemyBodySize
                              : Kind == ThingKind::Princess ? bs::PrincessBodySize
                                                            : bs::ItemBodySize;
    return {Position.y, Position.y + size.y};
}

float Floor::SurfaceAt(float x) const
{
    return lg::SurfaceHeightAt(Definition, x);
}

LevelModel::LevelModel(LevelDefinition definition, TrapTimings timings, RunSpeeds speeds)
    : definition_(std::move(definition)), timings_(std::move(timings)), speeds_(speeds)
{
    for (const SegmentDefinition& segment : definition_.Segments) {
        Floor floor;
        floor.Definition = segment;
        floor.Start = segment.Start;
        floor.End = lg::SegmentEnd(segment);
        floor.IsRoad = segment.ElementType == ElementType::Roads;
        floors_.push_back(floor);
    }
    // Tests every ordered pair, so the link is found even when the segments are not listed in
    // walking order. A floor that leads onto no other keeps Next unset.
    for (std::size_t i = 0; i < floors_.size(); ++i) {
        for (std::size_t j = 0; j < floors_.size(); ++j) {
            if (i != j && lg::LeadsOnto(floors_[i].Definition, floors_[j].Definition)) {
                floors_[i].Next = static_cast<int>(j);
            }
        }
    }
    // The builder's order: items, then enemies, then princesses.
    // What every kind of thing shares: where it stands, its number and what it counts as.
    auto placed = [](ThingKind kind, const MapObjectRef& source, const Placement& at, std::int32_t damage,
                     game::LevelTarget target) {
        Thing thing;
        thing.Kind = kind;
        thing.Source = source;
        thing.Position = at.Position;
        thing.Segment = static_cast<int>(at.Segment);
        thing.Damage = damage;
        thing.LevelTarget = target;
        return thing;
    };
    for (const ItemDefinition& item : definition_.Items) {
        Thing thing = placed(ThingKind::Item, item.Source, item.At, item.Item.Damage, item.Item.LevelTarget);
        thing.Item = item.Item;
        things_.push_back(thing);
    }
    for (const EnemyDefinition& enemy : definition_.Enemies) {
        Thing thing = placed(ThingKind::Enemy, enemy.Source, enemy.At, enemy.Damage, enemy.LevelTarget);
        thing.EnemyType = enemy.EnemyType;
        thing.CarriedItem = enemy.Item;
        things_.push_back(thing);
    }
    for (const PrincessDefinition& princess : definition_.Princesses) {
        Thing thing = placed(ThingKind::Princess, princess.Source, princess.At, princess.Damage, princess.LevelTarget);
        // A princess has no item of her own; these fields are filled in so that code reading Item
        // finds her type and target there too.
        thing.Item.ItemType = ItemType::Princess;
        thing.Item.LevelTarget = princess.LevelTarget;
        things_.push_back(thing);
    }
    BuildColliders();
    FindNeighbours();
}

// Lays down the floors first, each as its edge followed by its tiles from left to right, then the
// things, then the hero. Each object takes the next number, and colliders that share a number
// belong to the same object, which is how a query can be told whose search it is.
void LevelModel::BuildColliders()
{
    int object = 0;
    for (std::size_t s = 0; s < floors_.size(); ++s) {
        const Floor& floor = floors_[s];
        const int segment = static_cast<int>(s);
        const int own = ++object;
        floorColliders_.push_back({Shape::Edge(floor.Start, floor.End), floor.Start, segment, -1, false, own});
        const float depth = lg::FloorThickness;
        // Runs from 1 to Tiles because the start of tile i is the right end of the tile before it:
        // i = 1 gives the right end of the first tile, and i = Tiles the end of the floor.
        for (std::int32_t i = 1; i <= floor.Definition.Tiles; ++i) {
            // A tile object stands at the right end of its walking surface; its collider reaches back.
            const engine::Vec2 at = lg::TileStart(floor.Definition, i);
            Shape shape;
            if (floor.IsRoad) {
                shape = Shape::Box(at.x - lg::TileWidth, at.y - depth, at.x, at.y);
            } else {
                const engine::Vec2 step{lg::TileWidth, lg::StairRisePerTile};
                // A slanted box: the surface from the lower left end up to `at`, then the same two
                // points lowered by the thickness.
                shape.Points = {at - step, at, {at.x, at.y - depth}, {at.x - step.x, at.y - step.y - depth}};
            }
            floorColliders_.push_back({shape, at, segment, -1, false, ++object});
        }
    }
    // The floor colliders come first and keep their indexes, which FindNeighbours counts on when
    // it walks this list from 0.
    allColliders_ = floorColliders_;
    for (std::size_t t = 0; t < things_.size(); ++t) {
        const Thing& thing = things_[t];
        const int own = ++object;
        const Interval x = thing.BodyX();
        const Interval y = thing.BodyY();
        // The body and the tap area get separate object numbers, so to a query they are two
        // objects, though both point to the same thing.
        allColliders_.push_back({Shape::Box(x.Low, y.Low, x.High, y.High), thing.Position, -1, static_cast<int>(t), false, own});
        allColliders_.push_back({BoxOver(thing.Position, TapAreaSize), thing.Position, -1, static_cast<int>(t), false, ++object});
    }
    // The hero, where he is placed: his foot, his floor trigger, his attack box and his item and
    // princess triggers (the size of the floor trigger).
    const engine::Vec2 hero = definition_.Hero.At.Position;
    // All the hero's colliders share this one number and carry the hero mark, with no floor and no
    // thing.
    const int own = ++object;
    const engine::Vec2 trigger = bs::HeroTriggerSize;
    const float bottom = hero.y + bs::HeroTriggerOffset.y - trigger.y / 2;
    allColliders_.push_back({Shape::Circle({hero.x, hero.y + bs::HeroFootRadius}, bs::HeroFootRadius), hero, -1, -1, true, own});
    // Three equal boxes, one for each trigger, so that a query meets as many colliders as he
    // carries.
    for (int i = 0; i < 3; ++i) {
        allColliders_.push_back({Shape::Box(hero.x - trigger.x / 2, bottom, hero.x + trigger.x / 2, bottom + trigger.y), hero,
                                 -1, -1, true, own});
    }
    allColliders_.push_back({Shape::Box(hero.x, hero.y + bs::AttackBoxBottom, hero.x + bs::DefaultRange,
                                        hero.y + bs::AttackBoxBottom + bs::AttackBoxHeight),
                             hero, -1, -1, true, own});
}

// `next` walks the colliders in step with the floors: one edge, then one entry for each tile. If
// it slipped by one, later floors would search from the wrong objects.
void LevelModel::FindNeighbours()
{
    // The creation steps in hierarchy order: each segment (its before-list, then its own rays),
    // then each of its tiles (the last one's right-list, then the tile's rays).
    std::size_t next = 0;
    for (std::size_t s = 0; s < floors_.size(); ++s) {
        Floor& floor = floors_[s];
        const Collider& edge = allColliders_[next];
        for (int found : SegmentsInCircle(allColliders_, edge.ObjectPosition, BeforeRadius, edge.Object, -1)) {
            AddUnique(floor.Before, found);
        }
        // Only a road is recorded. If the first segment on the ray is a stair, nothing is added,
        // and the search does not go on to a road behind it.
        auto addRoad = [this](std::vector<int>& list, std::optional<int> segment) {
            if (segment && floors_[static_cast<std::size_t>(*segment)].IsRoad) {
                AddUnique(list, *segment);
            }
        };
        // The rays start 1 unit away from the object: for a floor starting at y = 2, the upward
        // ray begins at 3 and the downward one at 1.
        addRoad(floor.Above, FirstSegmentOnRay(allColliders_, edge.ObjectPosition + engine::Vec2{0, RayStart}, true, FarRay,
                                               edge.Object));
        addRoad(floor.Below, FirstSegmentOnRay(allColliders_, edge.ObjectPosition - engine::Vec2{0, RayStart}, false, FarRay,
                                               edge.Object));
        ++next;
        for (std::int32_t i = 0; i < floor.Definition.Tiles; ++i, ++next) {
            const Collider& tile = allColliders_[next];
            // The last tile's position is the right end of the floor, so what lies to the right is
            // searched for from there.
            if (i + 1 == floor.Definition.Tiles) {
                for (int found : SegmentsInCircle(allColliders_, tile.ObjectPosition, RightRadius, tile.Object, +1)) {
                    AddUnique(floor.Right, found);
                }
            }
            // Repeated for each tile, because a road may lie over or under only part of the floor;
            // AddUnique keeps one seen from several tiles from being listed twice.
            addRoad(floor.Above, FirstSegmentOnRay(allColliders_, tile.ObjectPosition + engine::Vec2{0, RayStart}, true,
                                                   FarRay, tile.Object));
            addRoad(floor.Below, FirstSegmentOnRay(allColliders_, tile.ObjectPosition - engine::Vec2{0, RayStart}, false,
                                                   FarRay, tile.Object));
        }
    }
}

// Returns an index into the things, not the id itself. Floors and the hero are not searched, so
// their ids give no result unless a thing has the same one.
std::optional<int> LevelModel::ThingById(std::int32_t id) const
{
    for (std::size_t i = 0; i < things_.size(); ++i) {
        if (things_[i].Source.Id == id) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::size_t LevelModel::EnemyCount() const
{
    return static_cast<std::size_t>(
        std::count_if(things_.begin(), things_.end(), [](const Thing& t) { return t.Kind == ThingKind::Enemy; }));
}

} // namespace brimvale::game::level_tool
