#pragma once

#include <memory>

#include "engine/core/Handle.h"

namespace brimvale::engine {

class Collider;
class Engine;
class Object;
class Transform;

// Behaviour attached to an object. The engine calls the moments below; a component never calls
// them itself. The order of moments for one component is always
//   Awake -> OnEnable -> Start -> (FixedUpdate | Update)* -> OnDisable -> OnDestroy
// with OnEnable/OnDisable repeating as the component or its object is switched on and off.
// Awake runs when the component is added to an object that is active in the hierarchy, or else
// when that object first becomes active; Start runs before the component's first FixedUpdate or
// Update.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& GetObject() const { return *object_; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    bool IsAlive() const { return life_->alive; }
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    std::shared_ptr<const LifeToken> Life() const { return life_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty moments note that they are empty, so the frame loop stops calling them (an
    // override never calls these).
    virtual void Update() { emptyUpdate_ = true; }
    virtual void FixedUpdate() { emptyFixedUpdate_ = true; }
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Engine;
    friend class ActivationWalk;
    friend class ComponentMoments;

    Object* object_ = nullptr;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnabled_ = false; // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroying_ = false;
    bool emptyUpdate_ = false;
    bool emptyFixedUpdate_ = false;
};

// A handle to the component `c` as its own type.
template <class T>
Handle<T> HandleTo(T* c)
{
    return c == nullptr ? Handle<T>() : Handle<T>(c, c->Life());
}

// The engine's side door to the protected moments, used by the frame loop and by systems
// (physics dispatches trigger and collision begins through it). A moment that throws is
// contained (see Faults.h): it is reported and the component switched off.
class ComponentMoments {
public:
    static void FixedUpdate(Component& c);
    static void Update(Component& c);
    static void Start(Component& c);
    static void TriggerEnter(Component& c, Collider& other);
    static void CollisionEnter(Component& c, Collider& other);
    static bool NeedsStart(const Component& c) { return !c.started_; }
    // The moment is known to do nothing: it ran once and was the empty one.
    static bool UpdateIsEmpty(const Component& c) { return c.emptyUpdate_; }
    static bool FixedUpdateIsEmpty(const Component& c) { return c.emptyFixedUpdate_; }
};

} // namespace brimvale::engine
