/*
 * Answers where floors and neighbours lie by casting rays or an overlap circle through the physics
 * world of the asking object, then mapping each collider met to its segment with GetElements. The
 * queries for the hero's stacked roads cast just one short ray, to find the floor under him; from
 * there they walk the neighbour lists stored in the segments, so those lists must be filled first.
 * IsClicked joins the pointer state to a tiny ray at the release point. Nothing is remembered
 * between calls.
 */
#include "game/level/floors/LevelQueries.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/SdlInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/level/floors/Element.h"
#include "game/level/floors/Elements.h"
#include "game/level/builder/PhysicsLayers.h"

namespace brimvale::game {

namespace {

constexpr engine::Vec2 Up{0, 1};
constexpr engine::Vec2 Down{0, -1};
constexpr float FarRay = 100.0f;

engine::QueryOptions Ignoring(const engine::Object& object)
{
    engine::QueryOptions options;
    options.IgnoreObjects.push_back(&object);
    return options;
}

engine::PhysicsWorld& World(const engine::Object& object)
{
    return engine::PhysicsWorld::Of(object.GetEngine());
}

// Looks for floors only: an enemy or item standing on a tile would otherwise hide the floor above
// it from that tile, which nobody placing things in a level can see.
Elements* FirstSegmentAlong(const engine::Object& object, engine::Vec2 origin, engine::Vec2 direction)
{
    // `Floor` is a layer number, and the shift turns it into a mask with that single bit set: a
    // layer 3 would give 8.
    constexpr engine::LayerMask floors = 1u << LevelLayers::Floor;
    const auto hit = World(object).RayCast(origin, direction, FarRay, floors, Ignoring(object));
    return hit ? LevelQueries::GetElements(&hit->Collider->GetObject()) : nullptr;
}

// Unlike FirstSegmentAlong this meets colliders on all layers and filters afterwards: stairs and
// things that are no floor drop out. A ray can cross several colliders of one segment, so a road
// is listed once, at its first hit.
std::vector<Elements*> RoadsAlong(const engine::Object& object, engine::Vec2 origin, engine::Vec2 direction)
{
    std::vector<Elements*> roads;
    for (const auto& hit : World(object).RayCastAll(origin, direction, FarRay, engine::AllLayers, Ignoring(object))) {
        Elements* segment = LevelQueries::GetElements(&hit.Collider->GetObject());
        if (segment != nullptr && segment->IsRoad() && std::find(roads.begin(), roads.end(), segment) == roads.end()) {
            roads.push_back(segment);
        }
    }
    return roads;
}

std::vector<engine::Handle<engine::Collider>> CollidersBeside(const engine::Object& object, float radius, bool left)
{
    const engine::Vec2 centre = object.GetTransform().Position();
    std::vector<engine::Handle<engine::Collider>> found;
    for (auto& collider : World(object).OverlapCircleAll(centre, radius, engine::AllLayers, Ignoring(object))) {
        const float x = collider->GetObject().GetTransform().Position().x;
        // The circle tests the collider's shape, but the side is judged by its object's position.
        // With the centre at x 10, an object at 9.9 is on the left, one at 12 on the right, and
        // one at exactly 10 on neither side.
        if (left ? x < centre.x : x > centre.x) {
            found.push_back(collider);
        }
    }
    return found;
}

// The roads stacked over (or under) the hero's floor, each spanning his x with 3 units to spare.
std::vector<Elements*> RoadChain(const engine::Object& hero, bool above)
{
    std::vector<Elements*> result;
    // With no segment under the hero the walk never starts and the result is empty.
    Elements* current = LevelQueries::GetRoadsHero(hero);
    const float heroX = hero.GetTransform().Position().x;
    while (current != nullptr) {
        Elements* next = nullptr;
        for (const auto& candidate : above ? current->ElementssAbove : current->ElementssBelow) {
            Elements* road = candidate.Get();
            const Element* end = road != nullptr ? road->ElementEnd.Get() : nullptr;
            // A road whose X() is 10 and whose end tile stands at 16 accepts a hero strictly
            // between 7 and 19. The first candidate that fits wins, so the order of the neighbour
            // list matters.
            if (end != nullptr && road->X() - 3 < heroX && heroX < end->GetTransform().Position().x + 3) {
                next = road;
                break;
            }
        }
        // Neighbour lists may lead back to a road already taken; stopping there keeps the walk
        // from going round forever.
        if (next == nullptr || std::find(result.begin(), result.end(), next) != result.end()) {
            break;
        }
        result.push_back(next);
        current = next;
    }
    return result;
}

} // namespace

// A tile answers with the segment it belongs to, even when that is null; only an object without an
// Element is asked for a segment of its own.
Elements* LevelQueries::GetElements(const engine::Object* object)
{
    if (object == nullptr) {
        return nullptr;
    }
    if (auto tile = object->GetComponent<Element>()) {
        return tile->Elements.Get();
    }
    return object->GetComponent<Elements>().Get();
}

// The ray starts one unit up: asked from y 4 it covers 5 to 105.
Elements* LevelQueries::GetElementsAbove(const engine::Object& object)
{
    return FirstSegmentAlong(object, object.GetTransform().Position() + engine::Vec2{0, 1}, Up);
}

Elements* LevelQueries::GetElementsBelow(const engine::Object& object)
{
    return FirstSegmentAlong(object, object.GetTransform().Position() - engine::Vec2{0, 1}, Down);
}

// `elements` is cleared first, so it is null whenever the result is false; GetRoadsHero relies on
// that and ignores the result. Hits that belong to no segment are passed over, so an enemy in the
// way does not end the search.
bool LevelQueries::HasElements(const engine::Object& object, engine::Vec2 direction, engine::Vec2 offset,
                               Elements*& elements, float distance)
{
    elements = nullptr;
    const engine::Vec2 origin = object.GetTransform().Position() + offset;
    for (const auto& hit : World(object).RayCastAll(origin, direction, distance, engine::AllLayers, Ignoring(object))) {
        if (Elements* segment = GetElements(&hit.Collider->GetObject())) {
            elements = segment;
            return true;
        }
    }
    return false;
}

// The reach to the left is 3 units but to the right only 2, so one object may count another as its
// neighbour without the reverse being true.
std::vector<engine::Handle<engine::Collider>> LevelQueries::GetCollidersLeft(const engine::Object& object)
{
    return CollidersBeside(object, 3.0f, true);
}

std::vector<engine::Handle<engine::Collider>> LevelQueries::GetCollidersRight(const engine::Object& object)
{
    return CollidersBeside(object, 2.0f, false);
}

std::vector<Elements*> LevelQueries::GetRoadsAbove(const engine::Object& object)
{
    return RoadsAlong(object, object.GetTransform().Position() + engine::Vec2{0, 2}, Up);
}

std::vector<Elements*> LevelQueries::GetRoadsBelow(const engine::Object& object)
{
    return RoadsAlong(object, object.GetTransform().Position() - engine::Vec2{0, 2}, Down);
}

void LevelQueries::EnableCollider2D(engine::Object& object, bool state)
{
    if (auto collider = object.GetComponent<engine::Collider>()) {
        collider->SetEnabled(state);
    }
}

// For a hero at (10, 3) the ray runs from (11, 2.5) down to (11, 2), so it finds the floor one
// unit to his right. The segment is not tested with IsRoad and may be a stair.
Elements* LevelQueries::GetRoadsHero(const engine::Object& hero)
{
    Elements* found = nullptr;
    HasElements(hero, Down, engine::Vec2{1.0f, -0.5f}, found, 0.5f);
    return found;
}

std::vector<Elements*> LevelQueries::GetRoadsAboveHero(const engine::Object& hero)
{
    return RoadChain(hero, true);
}

std::vector<Elements*> LevelQueries::GetRoadsBelowHero(const engine::Object& hero)
{
    return RoadChain(hero, false);
}

bool LevelQueries::IsClicked(const engine::Collider& collider)
{
    engine::Engine& engine = collider.GetEngine();
    const auto* input = dynamic_cast<const engine::SdlInput*>(engine.Input());
    if (input == nullptr || !input->Pointer().Released || input->Pointer().PressOnUi) {
        return false;
    }
    const std::optional<engine::Vec2> point = input->PointerWorldPosition();
    if (!point) {
        return false;
    }
    // All hits are compared, not just the first, so a collider lying behind another at the release
    // point still counts as clicked.
    for (const auto& hit : engine::PhysicsWorld::Of(engine).RayCastAll(*point, {1, 0}, 0.1f)) {
        if (hit.Collider.Get() == &collider) {
            return true;
        }
    }
    return false;
}

} // namespace brimvale::game
