/*
 * Runs one tile's part in a floor segment: following the chain, reporting neighbours to the
 * segment, switching colliders and growing or cutting the chain. The link to the next tile is kept
 * as an object handle and resolved to its Element on each call. Created feeds the owning Elements,
 * whose HasTarget later walks from segment to segment through the end tile recorded here, so it
 * has to run before such a search.
 */
#include "game/level/floors/Element.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/level/floors/Elements.h"
#include "game/level/floors/LevelQueries.h"

namespace brimvale::game {

engine::Handle<Element> Element::Next() const
{
    if (engine::Object* next = element_.Get()) {
        return next->GetComponent<Element>();
    }
    return {};
}

void Element::Created()
{
    // The game:: prefix is needed because the member Elements hides the class of the same name.
    game::Elements* segment = Elements.Get();
    if (segment == nullptr) {
        return;
    }
    if (!Next()) {
        segment->ElementEnd = engine::HandleTo(this);
        // Starts afresh, so a second run does not keep old neighbours.
        ElementsRight.clear();
        for (const auto& collider : LevelQueries::GetCollidersRight(GetObject())) {
            game::Elements* right = LevelQueries::GetElements(&collider->GetObject());
            if (right == nullptr) {
                continue;
            }
            const auto handle = engine::HandleTo(right);
            // Several colliders on the right can belong to one segment, which should be listed
            // once.
            if (std::find(ElementsRight.begin(), ElementsRight.end(), handle) == ElementsRight.end()) {
                ElementsRight.push_back(handle);
            }
        }
    }
    segment->AddElementsAbove(LevelQueries::GetElementsAbove(GetObject()));
    segment->AddElementsBelow(LevelQueries::GetElementsBelow(GetObject()));
}

void Element::EnableCollider2D(bool state)
{
    for (Element* tile = this; tile != nullptr; tile = tile->Next().Get()) {
        LevelQueries::EnableCollider2D(tile->GetObject(), state);
    }
}

void Element::GenerateElement(int count)
{
    // Meant for the last tile: element_ is overwritten below, so a next tile that already exists
    // would drop out of the chain. A count of zero or less adds nothing.
    Element* current = this;
    for (int i = 0; i < count; ++i) {
        engine::Object& from = current->GetObject();
        engine::Handle<engine::Object> copy = from.CreateChild(from.Name());
        copy->GetTransform().SetLocalPosition(from.GetTransform().LocalPosition());
        copy->SetLayer(from.Layer());
        engine::Handle<engine::SpriteRenderer> sprite;
        if (auto* original = current->SpriteRenderer.Get()) {
            sprite = copy->AddComponent<engine::SpriteRenderer>(original->Asset, original->Size);
            sprite->Pivot = original->Pivot;
            sprite->Tint = original->Tint;
            // Each copy counts from the tile before it, so three copies of a tile with order 5 get
            // 6, 7 and 8.
            sprite->Order = original->Order + 1;
        }
        if (auto box = from.GetComponent<engine::BoxCollider2D>()) {
            copy->AddComponent<engine::BoxCollider2D>(box->Size(), box->Offset())->SetFriction(box->Friction());
        } else if (auto polygon = from.GetComponent<engine::PolygonCollider2D>()) {
            copy->AddComponent<engine::PolygonCollider2D>(polygon->Points(), polygon->Offset())
                ->SetFriction(polygon->Friction());
        }
        // Created with an empty next handle, which marks it as the last tile until the following
        // round links another.
        engine::Handle<Element> next = copy->AddComponent<Element>(sprite, current->Elements, engine::Handle<engine::Object>());
        current->element_ = copy;
        current = next.Get();
    }
}

void Element::RemoveChild()
{
    engine::Object& object = GetObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        engine::Object& child = object.Child(i);
        if (child.IsAlive() && child.GetComponent<Element>()) {
            GetEngine().DestroyNow(child);
            // Stops at once, because destroying a child changes the list being walked.
            return;
        }
    }
}

} // namespace brimvale::game
