#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace brimvale::game {

// Every live component of type T on `object` and below it, in hierarchy order.
template <class T>
void CollectInChildren(const engine::Object& object, std::vector<engine::Handle<T>>& out)
{
    for (auto& found : object.GetComponents<T>()) {
        out.push_back(found);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const engine::Object& child = object.Child(i);
        if (child.IsAlive()) {
            CollectInChildren(child, out);
        }
    }
}

template <class T>
std::vector<engine::Handle<T>> ComponentsInChildren(const engine::Object& object)
{
    std::vector<engine::Handle<T>> out;
    CollectInChildren(object, out);
    return out;
}

// The first T on `object` or its nearest ancestor that has one.
template <class T>
T* ComponentInParents(const engine::Object& object)
{
    for (const engine::Object* o = &object; o != nullptr; o = o->Parent()) {
        if (auto found = o->GetComponent<T>()) {
            return found.Get();
        }
    }
    return nullptr;
}

} // namespace brimvale::game
