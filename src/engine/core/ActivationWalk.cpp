/*
 * Brings components into line with their activity and enabled flags, an object's own components
 * before its children. Each flag is set before its callback runs, so a walk started from inside
 * the callback does not repeat it.
 */
#include "engine/core/ActivationWalk.h"

#include <vector>

#include "engine/core/Object.h"

namespace brimvale::engine {

void ActivationWalk::Refresh(Object& object)
{
    const Handle<Object> self = object.Self();
    const bool active = object.ActiveInHierarchy();
    std::vector<Handle<Component>> components;
    for (const auto& c : object.components_) {
        components.push_back(HandleTo(c.get()));
    }
    for (auto& handle : components) {
        // A callback may have destroyed the object, and its children went with it.
        if (!self.IsAlive()) {
            return;
        }
        if (Component* c = handle.Get()) {
            Apply(*c, active);
        }
    }
    // Listed only after the components have run, so children made by their callbacks are included.
    std::vector<Handle<Object>> children;
    for (const auto& child : object.children_) {
        children.push_back(child->Self());
    }
    for (auto& child : children) {
        if (Object* o = child.Get()) {
            Refresh(*o);
        }
    }
}

void ActivationWalk::Apply(Component& c, bool active)
{
    if (c.destroying_ || !c.IsAlive()) {
        return;
    }
    if (active && !c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        // Awake may destroy its own component, and OnEnable must not follow then.
        if (!c.IsAlive()) {
            return;
        }
    }
    const bool shouldBeOn = active && c.enabled_;
    if (shouldBeOn && !c.onEnabled_) {
        c.onEnabled_ = true;
        c.OnEnable();
    } else if (!shouldBeOn && c.onEnabled_) {
        c.onEnabled_ = false;
        c.OnDisable();
    }
}

} // namespace brimvale::engine
