/*
 * Keeps a Box2D body and its object's transform in step with each other. Settings are held in
 * fields as well, so they can be made before the body exists; Awake builds the body from them.
 * SyncFromTransform carries outside moves in and WriteToTransform carries the step's result out,
 * and both record the last agreed pose so that one is not mistaken for the other. The body pointer
 * is null before Awake, after OnDestroy and once the world is gone, and the methods check for that
 * where they may be called then.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include <box2d/box2d.h>
#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace brimvale::engine {

namespace {

constexpr float DegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

b2BodyType ToB2(BodyType type)
{
    switch (type) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    }
    // Reached only by a value outside the enum.
    return b2_staticBody;
}

bool Finite(Vec2 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

std::string Text(float f)
{
    std::ostringstream out;
    out << f;
    return out.str();
}

void Require(bool ok, const std::string& where, const std::string& what)
{
    if (!ok) {
        throw std::invalid_argument(where + ": " + what);
    }
}

} // namespace

Rigidbody2D::Rigidbody2D(BodyType type) : type_(type) {}

Rigidbody2D::~Rigidbody2D()
{
    // OnDestroy and ForgetWorld both clear body_, so this acts only when neither has run.
    if (body_ != nullptr && world_ != nullptr) {
        world_->Unregister(*this);
        world_->B2().DestroyBody(body_);
    }
}

std::string Rigidbody2D::Where() const
{
    return "Rigidbody2D on \"" + GetObject().Name() + "\"";
}

void Rigidbody2D::SetType(BodyType type)
{
    type_ = type;
    if (body_ != nullptr) {
        body_->SetType(ToB2(type));
        // Box2D works the mass out from the shapes again when the type changes, so ours has to be
        // put back.
        RefreshMass();
    }
}

void Rigidbody2D::SetMass(float kilograms)
{
    Require(std::isfinite(kilograms) && kilograms > 0, Where(), "mass must be above 0, got " + Text(kilograms));
    mass_ = kilograms;
    RefreshMass();
}

void Rigidbody2D::SetGravityScale(float scale)
{
    Require(std::isfinite(scale), Where(), "gravity scale must be finite");
    gravityScale_ = scale;
    if (body_ != nullptr) {
        body_->SetGravityScale(scale);
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze)
{
    freezeRotation_ = freeze;
    if (body_ != nullptr) {
        body_->SetFixedRotation(freeze);
        RefreshMass(); // Box2D recomputes the mass from the shapes when this flag changes
    }
}

Vec2 Rigidbody2D::Velocity() const
{
    if (body_ == nullptr) {
        // Without a body this is the last velocity set; with one, the body's own value counts, as
        // steps change it.
        return velocity_;
    }
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 metresPerSecond)
{
    Require(Finite(metresPerSecond), Where(), "velocity must be finite");
    velocity_ = metresPerSecond;
    if (body_ != nullptr) {
        body_->SetLinearVelocity({metresPerSecond.x, metresPerSecond.y});
    }
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode)
{
    Require(Finite(force), Where(), "force must be finite");
    // The push is dropped, not kept for later, when no enabled dynamic body can take it.
    if (body_ == nullptr || !body_->IsEnabled() || type_ != BodyType::Dynamic) {
        return;
    }
    if (mode == ForceMode::Force) {
        body_->ApplyForceToCenter({force.x, force.y}, true); // Box2D clears it after the step
    } else {
        // An impulse changes the velocity at once: 10 on a body of 2 kg adds 5 m/s, while a force
        // of 10 over a step of 0.02 s adds only 0.1.
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    }
}

Vec2 Rigidbody2D::Position() const
{
    if (body_ == nullptr) {
        return GetTransform().Position();
    }
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::Awake()
{
    world_ = &PhysicsWorld::Of(*this, "Rigidbody2D");
    for (const auto& other : GetObject().GetComponents<Rigidbody2D>()) {
        // Only a component that already has a body counts, so the first to wake stays. This one's
        // body_ is still null, which leaves OnDestroy and the destructor nothing to take down.
        if (other.Get() != this && other->body_ != nullptr) {
            spdlog::error("{}: the object already has a Rigidbody2D; the second one removes itself", Where());
            GetEngine().DestroyNow(*this);
            return;
        }
    }
    const Transform& t = GetTransform();
    // Recorded as the agreed pose, so the first sync does not see a move that never happened.
    lastPosition_ = t.Position();
    lastRotation_ = t.Rotation();
    b2BodyDef def;
    def.type = ToB2(type_);
    def.position.Set(lastPosition_.x, lastPosition_.y);
    // Transforms hold degrees and Box2D radians: 90 becomes about 1.571.
    def.angle = lastRotation_ / DegreesPerRadian;
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.enabled = false; // OnEnable switches it on
    body_ = world_->B2().CreateBody(&def);
    world_->Register(*this);
    // Colliders already in the world below this object may now belong to this body. They are taken
    // over before the mass is set, since its centre and spread come from their shapes.
    AdoptColliders(GetObject());
    RefreshMass();
}

void Rigidbody2D::OnEnable()
{
    if (body_ != nullptr) {
        // SyncTransforms passes over disabled bodies, so the object may have moved while this one
        // was off. Syncing first keeps the body from coming back at its old place.
        SyncFromTransform();
        body_->SetEnabled(true);
    }
}

void Rigidbody2D::OnDisable()
{
    if (body_ != nullptr) {
        body_->SetEnabled(false);
    }
}

void Rigidbody2D::OnDestroy()
{
    if (body_ == nullptr) {
        return;
    }
    // Colliders that outlive their body (only the component is destroyed) stand on their own,
    // or join a body further up.
    leaving_ = true;
    // A copy, so the loop stays valid even if attached_ changes as colliders leave.
    const std::vector<Collider*> colliders = attached_;
    for (Collider* c : colliders) {
        c->Reattach();
    }
    world_->Unregister(*this);
    // Box2D destroys a body's fixtures along with it, so the colliders have to be moved off first.
    world_->B2().DestroyBody(body_);
    body_ = nullptr;
}

void Rigidbody2D::AdoptColliders(Object& object)
{
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (auto* c = dynamic_cast<Collider*>(&object.ComponentAt(i)); c != nullptr && c->inWorld_) {
            // Colliders that already hang on the right body, such as a child with a Rigidbody2D of
            // its own, are left as they are.
            if (c->rigidbody_ != c->FindRigidbody()) {
                c->Reattach();
            }
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        AdoptColliders(object.Child(i));
    }
}

void Rigidbody2D::SyncFromTransform()
{
    const Transform& t = GetTransform();
    const Vec2 position = t.Position();
    const float rotation = t.Rotation();
    // Exact comparison works because the recorded values were read from the transform itself. The
    // body is only placed anew after a real move.
    if (position != lastPosition_ || rotation != lastRotation_) {
        body_->SetTransform({position.x, position.y}, rotation / DegreesPerRadian);
        lastPosition_ = position;
        lastRotation_ = rotation;
    }
}

void Rigidbody2D::WriteToTransform()
{
    Transform& t = GetTransform();
    const b2Vec2 p = body_->GetPosition();
    t.SetPosition({p.x, p.y});
    // With rotation frozen the transform keeps its own angle, and the body's is not written back.
    if (!freezeRotation_) {
        const Object* parent = GetObject().Parent();
        const float parentRotation = parent == nullptr ? 0.0f : parent->GetTransform().Rotation();
        // The body's angle is in world terms and the transform's is relative to the parent: 90
        // degrees under a parent at 30 gives 60.
        t.SetLocalRotation(body_->GetAngle() * DegreesPerRadian - parentRotation);
    }
    // What the transform reads back, so that rounding in it is not taken for a move next step.
    lastPosition_ = t.Position();
    lastRotation_ = t.Rotation();
}

void Rigidbody2D::RefreshMass()
{
    if (body_ == nullptr || type_ != BodyType::Dynamic) {
        return;
    }
    // Box2D finds the centre and the spread of mass from the solid shapes; the total is ours.
    body_->ResetMassData();
    b2MassData fromShapes;
    body_->GetMassData(&fromShapes);
    b2MassData data;
    data.mass = mass_;
    if (fromShapes.mass > 0) {
        data.center = fromShapes.center;
        // Inertia grows in proportion to mass: if the shapes give 4 kg and an inertia of 2, a mass
        // of 10 makes it 5.
        data.I = fromShapes.I * (mass_ / fromShapes.mass);
    } else {
        // No shape adds mass, so there is nothing to scale by and the division is avoided; the
        // mass sits at the body's origin.
        data.center.SetZero();
        data.I = 0;
    }
    body_->SetMassData(&data);
}

void Rigidbody2D::ForgetWorld()
{
    // The b2World frees its bodies itself, so the pointers are only dropped here and the
    // destructor then skips its own clean-up.
    world_ = nullptr;
    body_ = nullptr;
    attached_.clear();
}

} // namespace brimvale::engine
