#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

class b2Body;

namespace brimvale::engine {

class Collider;
class PhysicsWorld;

enum class BodyType {
    Dynamic,   // moved by gravity, forces and contacts
    Kinematic, // moved by its velocity or its transform, pushed by nothing
    Static,    // moved only by its transform
};

enum class ForceMode {
    Force,   // newtons, acting through the next physics step only: dv = F * dt / m
    Impulse, // newton-seconds, at once: dv = J / m
};

// A body that colliders on its object and on its children join. The body follows its object's
// transform: a transform moved by game code (a tween, a script stepping the position) moves the
// body before the next step, and after the step a dynamic or kinematic body writes its position
// (and, unless rotation is frozen, its rotation) back to the transform. Switching the component
// off takes the body and its colliders out of the simulation until it is switched on again.
// The mass is set here, not derived from the colliders' areas; triggers add none.
class Rigidbody2D : public Component {
public:
    explicit Rigidbody2D(BodyType type = BodyType::Dynamic);
    ~Rigidbody2D() override;

    BodyType Type() const { return type_; }
    void SetType(BodyType type);
    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 metresPerSecond);
    // Only a switched-on dynamic body feels forces; anything else ignores them, as a body of
    // infinite mass would.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);

    // Where the body stands in the world (its object's position after the last step).
    Vec2 Position() const;

protected:
    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class Collider;
    friend class PhysicsWorld;

    std::string Where() const;
    // Colliders below this body that still stand elsewhere come over to it.
    void AdoptColliders(Object& object);
    void SyncFromTransform();
    void WriteToTransform();
    void RefreshMass();
    void ForgetWorld();

    BodyType type_;
    float mass_ = 1;
    float gravityScale_ = 1;
    bool freezeRotation_ = false;
    Vec2 velocity_; // kept until the body exists

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    bool leaving_ = false;
    std::vector<Collider*> attached_;
    Vec2 lastPosition_;
    float lastRotation_ = 0;
};

} // namespace brimvale::engine
