/*
 * Joins a Box2D world to the engine's objects. Bodies and switched-on colliders enter themselves
 * in two lists of plain pointers, which the loops here run over, so they have to be taken out
 * before they die. A step carries transforms into Box2D, advances it, and writes the moved bodies
 * back to their transforms; contacts gathered meanwhile wait in a queue until DispatchContacts is
 * called.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContinuousCollision.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/PoseCache.h"
#include "engine/physics/Rigidbody2D.h"

namespace brimvale::engine {

namespace {

// Box2D's own filter bits hold 16 layers; ours are 32, so the layer matrix decides instead.
class LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(const CollisionLayers& layers) : layers_(layers) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override
    {
        const auto* first = reinterpret_cast<const Collider*>(a->GetUserData().pointer);
        const auto* second = reinterpret_cast<const Collider*>(b->GetUserData().pointer);
        return layers_.Collide(first->GetObject().Layer(), second->GetObject().Layer());
    }

private:
    // A reference, not a copy: SetLayersCollide changes the matrix in place and the filter's next
    // answer follows it.
    const CollisionLayers& layers_;
};

} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      contacts_(std::make_unique<ContactQueue>()),
      filter_(std::make_unique<LayerFilter>(layers_)),
      world_(std::make_unique<b2World>(b2Vec2(DefaultGravity.x, DefaultGravity.y)))
{
    // Box2D keeps plain pointers to the listener and the filter. Both members are declared before
    // world_, so they are destroyed after it.
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(filter_.get());
    // A sleeping body would miss a floor switched on under it and a transform moved by a tween;
    // the game has few bodies, so none sleeps.
    world_->SetAllowSleeping(false);
    engine_.SetPhysics(this);
}

PhysicsWorld::~PhysicsWorld()
{
    // Components that outlive the world (it went first) must not reach into it afterwards.
    for (Collider* c : colliders_) {
        c->ForgetWorld();
    }
    for (Rigidbody2D* b : bodies_) {
        b->ForgetWorld();
    }
    world_.reset();
    // Another world may have been plugged in since; that one is left alone.
    if (engine_.Physics() == this) {
        engine_.SetPhysics(nullptr);
    }
}

PhysicsWorld& PhysicsWorld::Of(const Engine& engine)
{
    // The cast gives null both when nothing is plugged in and when the engine runs some other
    // PhysicsSystem.
    auto* world = dynamic_cast<PhysicsWorld*>(engine.Physics());
    if (world == nullptr) {
        throw std::logic_error("the engine has no PhysicsWorld: create one for it before asking physics anything");
    }
    return *world;
}

PhysicsWorld& PhysicsWorld::Of(const Component& asking, const char* kind)
{
    auto* world = dynamic_cast<PhysicsWorld*>(asking.GetEngine().Physics());
    if (world == nullptr) {
        throw std::logic_error(std::string(kind) + " on \"" + asking.GetObject().Name() +
                               "\" needs a PhysicsWorld: create one for the engine before adding physics components");
    }
    return *world;
}

Vec2 PhysicsWorld::Gravity() const
{
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity)
{
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
        throw std::invalid_argument("PhysicsWorld: gravity must be finite");
    }
    world_->SetGravity({gravity.x, gravity.y});
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide)
{
    // An unchanged setting returns early and spares the colliders a needless new filtering.
    if (layers_.Collide(a, b) == collide) {
        return;
    }
    layers_.Set(a, b, collide);
    // Contacts already made are judged again, pairs kept apart are looked for again.
    for (Collider* c : colliders_) {
        const int layer = c->GetObject().Layer();
        if (layer == a || layer == b) {
            c->ApplyFilter();
        }
    }
}

void PhysicsWorld::SyncTransforms()
{
    for (Rigidbody2D* body : bodies_) {
        // Disabled bodies are skipped here; Rigidbody2D::OnEnable catches up with the transform
        // when they come back.
        if (body->body_->IsEnabled()) {
            body->SyncFromTransform();
        }
    }
    // Most colliders are tiles that never move: only those under a transform set since the last
    // pass are laid out again.
    const std::uint64_t generation = engine_.PoseGeneration();
    // Lives for this one pass only, since its stored poses would be wrong once a transform
    // changes.
    PoseCache poses;
    for (Collider* c : colliders_) {
        c->RefreshIfMoved(poses, generation);
    }
    // Moves on only after each collider has been compared with the number read before the loop.
    engine_.NextPoseGeneration();
}

void PhysicsWorld::Step(float fixedDeltaTime)
{
    SyncTransforms();
    // Decided anew each step from the current velocities. With steps of 0.02 s and default
    // gravity, a circle of radius 0.3 falling at 10 m/s goes about 0.204 metres, more than half
    // its radius, so the pass is on; at 1 m/s it goes about 0.024 and the pass is off.
    world_->SetContinuousPhysics(NeedsContinuousCollision(*world_, fixedDeltaTime));
    world_->Step(fixedDeltaTime, VelocityIterations, PositionIterations);
    for (Rigidbody2D* body : bodies_) {
        // The step does not move static or disabled bodies, so their transforms are left
        // untouched.
        if (body->type_ != BodyType::Static && body->body_->IsEnabled()) {
            body->WriteToTransform();
        }
    }
}

void PhysicsWorld::DispatchContacts()
{
    contacts_->Dispatch();
}

void PhysicsWorld::Register(Collider& collider)
{
    if (collider.serial_ == 0) {
        // Given once and kept: a collider that registers again goes to the end of the list but
        // keeps its place in query ties. Numbers start at 1, so 0 means none given yet.
        collider.serial_ = nextSerial_++;
    }
    colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(const Collider& collider)
{
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
}

void PhysicsWorld::Register(Rigidbody2D& body)
{
    bodies_.push_back(&body);
}

void PhysicsWorld::Unregister(const Rigidbody2D& body)
{
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
}

bool PhysicsWorld::Accepts(const Collider& collider, LayerMask layerMask, const QueryOptions& options) const
{
    if ((layerMask & LayerBit(collider.GetObject().Layer())) == 0) {
        return false;
    }
    if (collider.IsTrigger() && !options.HitTriggers) {
        return false;
    }
    const auto& ignored = options.IgnoreColliders;
    if (std::find(ignored.begin(), ignored.end(), &collider) != ignored.end()) {
        return false;
    }
    const auto& ignoredObjects = options.IgnoreObjects;
    // Only the collider's own object is looked up; ignoring a parent does not leave out its
    // children.
    return std::find(ignoredObjects.begin(), ignoredObjects.end(), &collider.GetObject()) == ignoredObjects.end();
}

} // namespace brimvale::engine
