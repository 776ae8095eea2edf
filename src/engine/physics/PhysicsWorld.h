#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/FrameSystems.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/QueryTypes.h"

class b2World;
class b2ContactFilter;

namespace brimvale::engine {

class Collider;
class Component;
class ContactQueue;
class Engine;
class Rigidbody2D;

// The 2D physics of one engine, on Box2D: world units are metres, y points up, gravity is
// (0, -9.81). Made after the engine, it plugs itself in (Engine::SetPhysics) and unplugs when
// destroyed; the engine's frame loop then calls Step and DispatchContacts every fixed step.
//
// Contacts: Box2D reports begins inside its step; they are queued and handed out afterwards by
// DispatchContacts, so handlers may create, destroy, switch on and off anything. See
// docs/physics.md for the order.
//
// Queries see the scene as it stands: each first brings every body up to date with its
// object's transform, and their results are ordered (nearest first, then by when a collider
// first entered the world), so the same scene always answers the same way.
class PhysicsWorld final : public PhysicsSystem {
public:
    static constexpr Vec2 DefaultGravity{0.0f, -9.81f};
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;
    // Rays asked to go on for ever stop here (100 km), where Box2D's floats still hold.
    static constexpr float LongestRay = 100000.0f;

    explicit PhysicsWorld(Engine& engine);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    // The world plugged into `engine`; throws std::logic_error when there is none.
    static PhysicsWorld& Of(const Engine& engine);
    // The same for a component that needs one, naming `kind` and its object in the error.
    static PhysicsWorld& Of(const Component& asking, const char* kind);

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    bool LayersCollide(int a, int b) const { return layers_.Collide(a, b); }
    void SetLayersCollide(int a, int b, bool collide);

    void Step(float fixedDeltaTime) override;
    void DispatchContacts() override;
    // Moves bodies to where their objects' transforms now say (Step and every query do this).
    void SyncTransforms();

    // The nearest collider along the ray from `origin` in `direction` (any length but zero)
    // over `distance` metres.
    std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask = AllLayers,
                                  const QueryOptions& options = {});
    // Every collider along the ray, each once, nearest first.
    std::vector<RayHit> RayCastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask = AllLayers,
                                   const QueryOptions& options = {});
    // The collider nearest to `centre` among those overlapping the circle.
    Handle<Collider> OverlapCircle(Vec2 centre, float radius, LayerMask layerMask = AllLayers,
                                   const QueryOptions& options = {});
    // Every collider overlapping the circle, nearest to `centre` first.
    std::vector<Handle<Collider>> OverlapCircleAll(Vec2 centre, float radius, LayerMask layerMask = AllLayers,
                                                   const QueryOptions& options = {});
    // A collider containing `point` (the earliest in the world, when several do).
    Handle<Collider> OverlapPoint(Vec2 point, LayerMask layerMask = AllLayers, const QueryOptions& options = {});

private:
    friend class Collider;
    friend class Rigidbody2D;

    b2World& B2() { return *world_; }
    void Register(Collider& collider);
    void Unregister(const Collider& collider);
    void Register(Rigidbody2D& body);
    void Unregister(const Rigidbody2D& body);
    bool Accepts(const Collider& collider, LayerMask layerMask, const QueryOptions& options) const;

    Engine& engine_;
    CollisionLayers layers_;
    std::unique_ptr<ContactQueue> contacts_;
    std::unique_ptr<b2ContactFilter> filter_;
    std::unique_ptr<b2World> world_;
    std::vector<Collider*> colliders_; // switched on, in the order they came
    std::vector<Rigidbody2D*> bodies_; // awake, in the order they came
    std::uint64_t nextSerial_ = 1;
};

} // namespace brimvale::engine
