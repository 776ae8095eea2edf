/*
 * Ties a floor segment to what stands on it and to the segments around it, and switches its
 * colliders. Created collects items, enemies and neighbours while the colliders still stand; Start
 * then turns off all segments but the starting one. Tiles add to the same above and below lists
 * through AddElementsAbove and AddElementsBelow. HasTarget searches these records to tell whether
 * a target can be reached from here by going right.
 */
#include "game/level/floors/Elements.h"

#include <algorithm>
#include <cmath>

#include "game/level/floors/Element.h"
#include "game/level/floors/HierarchyWalk.h"
#include "game/level/floors/LevelQueries.h"
#include "game/level/targets/Enemy.h"
#include "game/level/targets/Item.h"

namespace brimvale::game {

namespace {

template <class T>
bool Contains(const std::vector<engine::Handle<T>>& list, const T* item)
{
    return std::any_of(list.begin(), list.end(), [item](const auto& h) { return h.Get() == item; });
}

void AddRoad(std::vector<engine::Handle<Elements>>& list, Elements* elements)
{
    // Segment and tiles report the same neighbours repeatedly, so duplicates are dropped here,
    // along with null and segments that are not roads.
    if (elements != nullptr && elements->IsRoad() && !Contains(list, elements)) {
        list.push_back(engine::HandleTo(elements));
    }
}

} // namespace

float Elements::X() const
{
    return GetTransform().Position().x;
}

float Elements::Y() const
{
    return GetTransform().Position().y;
}

void Elements::Created()
{
    // Items and Enemies are appended without a check for duplicates, so this should run once per
    // segment; the neighbour lists would stand a repeat.
    CheckElementsBefore();
    for (auto& item : ComponentsInChildren<Item>(GetObject())) {
        // A WolfGhost's item is carried, not standing on the floor.
        if (item->GetObject().GetComponent<Enemy>()) {
            continue;
        }
        Items.push_back(item);
        item->Roads = engine::HandleTo(this);
    }
    for (auto& enemy : ComponentsInChildren<Enemy>(GetObject())) {
        Enemies.push_back(enemy);
        enemy->Roads = engine::HandleTo(this);
    }
    AddElementsAbove(LevelQueries::GetElementsAbove(GetObject()));
    AddElementsBelow(LevelQueries::GetElementsBelow(GetObject()));
}

void Elements::Start()
{
    // Done here and not in Created, where other segments' queries still need to find these
    // colliders.
    if (!IsElementsStart) {
        Enable(false);
    }
}

void Elements::AddElementsAbove(Elements* elements)
{
    AddRoad(ElementssAbove, elements);
}

void Elements::AddElementsBelow(Elements* elements)
{
    AddRoad(ElementssBelow, elements);
}

void Elements::CheckElementsBefore()
{
    ElementsBefore.clear();
    for (const auto& collider : LevelQueries::GetCollidersLeft(GetObject())) {
        Elements* before = LevelQueries::GetElements(&collider->GetObject());
        if (before != nullptr && !Contains(ElementsBefore, before)) {
            ElementsBefore.push_back(engine::HandleTo(before));
        }
    }
}

void Elements::Enable(bool state)
{
    // The segment's own collider and those of its tiles are separate, so both have to be switched.
    LevelQueries::EnableCollider2D(GetObject(), state);
    if (game::Element* first = Element.Get()) {
        first->EnableCollider2D(state);
    }
}

void Elements::EnableBefore(bool state)
{
    // Walks a copy, so a change to ElementsBefore during the loop cannot invalidate it. Segments
    // at nearly the same height are left alone: from Y 3, one at 2.5 is skipped and one at 1.5 is
    // switched.
    for (const auto& before : std::vector<engine::Handle<Elements>>(ElementsBefore)) {
        if (Elements* segment = before.Get(); segment != nullptr && std::fabs(segment->Y() - Y()) > 1.0f) {
            segment->Enable(state);
        }
    }
}

void Elements::EnableAll(bool state)
{
    Enable(state);
    EnableBefore(state);
}

bool Elements::HasTarget(const engine::Object& target, bool isAbove) const
{
    if (auto item = target.GetComponent<Item>(); item && Contains(Items, item.Get())) {
        return true;
    }
    if (auto enemy = target.GetComponent<Enemy>(); enemy && Contains(Enemies, enemy.Get())) {
        return true;
    }
    // Without an end tile, recorded by Element::Created, the search cannot go past this segment.
    const game::Element* end = ElementEnd.Get();
    if (end == nullptr) {
        return false;
    }
    for (const auto& right : end->ElementsRight) {
        const Elements* next = right.Get();
        if (next == nullptr || next == this) {
            continue;
        }
        // The path may only keep its height or move one way. With isAbove, a route of heights 0,
        // 1, 2 is followed, but from 2 a segment at 1 is not entered, even if the target stands
        // there.
        const bool onTheWay = isAbove ? Y() <= next->Y() : Y() >= next->Y();
        if (onTheWay && next->HasTarget(target, isAbove)) {
            return true;
        }
    }
    return false;
}

void Elements::RemoveItem(const Item* item)
{
    // Only the list changes; the item's own Roads handle still names this segment.
    std::erase_if(Items, [item](const auto& h) { return h.Unchecked() == item; });
}

void Elements::RemoveEnemy(const Enemy* enemy)
{
    std::erase_if(Enemies, [enemy](const auto& h) { return h.Unchecked() == enemy; });
}

} // namespace brimvale::game
