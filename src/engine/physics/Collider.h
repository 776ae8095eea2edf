#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/ShapePiece.h"

class b2Body;
class b2Fixture;

namespace brimvale::engine {

class PhysicsWorld;
class PoseCache;
class Rigidbody2D;

// What the box, circle, polygon and edge colliders share. A collider is in the world while it is
// switched on (enabled, on an object active in the hierarchy). It joins the nearest Rigidbody2D
// on its object or an ancestor, laid out where its object stands relative to that body's
// object; with none above it, it stands on a static body of its own that follows its object.
// Its layer is its object's layer. Friction is 0 at first, for characters that move by setting
// their velocity or position rather than by pushing against the floor.
class Collider : public Component {
public:
    ~Collider() override;

    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    bool IsTrigger() const { return trigger_; }
    // A trigger reports what it meets but holds nothing up. Switching the flag starts the
    // collider's contacts over, so what it touches begins again as the new kind.
    void SetTrigger(bool trigger);
    float Friction() const { return friction_; }
    void SetFriction(float friction);

    // The rigid body this collider is part of; empty when it stands on a static body of its own
    // or is switched off.
    Handle<Rigidbody2D> AttachedRigidbody() const;
    // Whether it has a shape in the world now: switched on and not scaled down to nothing.
    bool HasShape() const { return !fixtures_.empty(); }

protected:
    // `kind` names the collider's type in messages ("BoxCollider2D").
    Collider(const char* kind, Vec2 offset);

    // The outline in the object's local space, offset included, as convex pieces.
    virtual void Outline(std::vector<ShapePiece>& out) const = 0;
    // Subclasses call this after changing what Outline gives.
    void OutlineChanged();

    // "BoxCollider2D on "Floor"", for messages about bad input.
    std::string Where() const;
    static void Require(bool ok, const std::string& where, const std::string& what);
    static std::string Text(Vec2 v);
    static std::string Text(float f);

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class ContactQueue;

    Rigidbody2D* FindRigidbody() const;
    b2Body* Body() const;
    Affine2 BodyMap(PoseCache& poses) const;
    std::vector<ShapePiece> PlacedOutline(const Affine2& map) const;
    void Attach();
    void Detach();
    void Reattach();
    // Follows the object: its own body's pose, its outline on the body, its layer.
    void Refresh(PoseCache& poses);
    // Refresh for a collider whose transform, or one above it, was set in `generation`; the
    // others keep their body's pose and outline, which nothing has changed.
    void RefreshIfMoved(PoseCache& poses, std::uint64_t generation);
    void BuildFixtures();
    void DestroyFixtures();
    void ApplyFilter();
    void ForgetWorld();

    const char* kind_;
    Vec2 offset_;
    bool trigger_ = false;
    float friction_ = 0;

    PhysicsWorld* world_ = nullptr;
    bool inWorld_ = false;
    std::uint64_t serial_ = 0; // order of first appearance, for stable results
    Rigidbody2D* rigidbody_ = nullptr;
    b2Body* ownBody_ = nullptr;
    Vec2 ownPosition_;
    float ownRotation_ = 0;
    std::vector<b2Fixture*> fixtures_;
    std::vector<ShapePiece> placed_; // the outline as laid onto the body
    // The map `placed_` was laid out with: the same map over the same outline lays out the same
    // pieces, so a collider that has not moved on its body skips the work each step.
    Affine2 placedMap_;
    bool placedMapKnown_ = false;
    int layer_ = 0;
};

} // namespace brimvale::engine
