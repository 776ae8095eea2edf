#pragma once

namespace brimvale::engine {

class Component;
class Object;

// The one place that decides Awake, OnEnable and OnDisable from activity and enabled flags.
// Each walk works on handles taken before it calls anything, so a callback that creates,
// destroys or re-parents things does not upset it.
class ActivationWalk {
public:
    // Every component of `object` and its children whose effective activity differs from what
    // its moments last said.
    static void Refresh(Object& object);
    // One component: a pending Awake when its object is active in the hierarchy, then
    // OnEnable or OnDisable as its enabled flag asks.
    static void Apply(Component& c, bool activeInHierarchy);
};

} // namespace brimvale::engine
