/*
 * Ties a component to Box2D fixtures. Switching on leads through Attach, which picks the body,
 * maps the subclass's outline onto it and builds one fixture per resulting piece; switching off
 * undoes this through Detach. In between, Refresh compares the object's pose, map and layer with
 * the values last applied and touches Box2D where they differ. The body is either a Rigidbody2D's
 * or the collider's own static one, and Body() tells which, so fixtures must be destroyed before
 * those pointers are cleared.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include <box2d/box2d.h>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PoseCache.h"
#include "engine/physics/Rigidbody2D.h"

namespace brimvale::engine {

namespace {

float Radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// How points of object `c` map onto the frame of the body standing on object `b` (c itself or
// an ancestor). The body carries b's world position and rotation, so only the local steps below
// b and the scales and rotations above it remain; positions above b never enter, which keeps the
// outline of a moving body bit-for-bit the same from step to step.
Affine2 OntoBody(const Object& c, const Object& b, PoseCache& poses)
{
    // Each parent's map is multiplied on the left, so a point passes through the innermost object
    // first. When c is b the loop does not run and this stays the identity.
    Affine2 below;
    for (const Object* o = &c; o != &b; o = o->Parent()) {
        below = Affine2::Local(o->GetTransform()) * below;
    }
    const PoseCache::Pose body = poses.Of(b);
    // Linear drops the world position, and turning back by the body's angle leaves the scales: a
    // body object turned 90 degrees and scaled by 2 contributes a plain doubling, up to rounding.
    return Affine2::Rotation(-body.Rotation) * body.World.Linear() * below;
}

} // namespace

Collider::Collider(const char* kind, Vec2 offset) : kind_(kind), offset_(offset)
{
    Require(std::isfinite(offset.x) && std::isfinite(offset.y), kind, "offset must be finite, got " + Text(offset));
}

Collider::~Collider()
{
    // The fixtures and the rigid body's list hold raw pointers to this collider, so they must go
    // before it does. After ForgetWorld there is nothing left to undo.
    if (inWorld_ && world_ != nullptr) {
        Detach();
        world_->Unregister(*this);
    }
}

void Collider::SetOffset(Vec2 offset)
{
    Require(std::isfinite(offset.x) && std::isfinite(offset.y), Where(), "offset must be finite, got " + Text(offset));
    offset_ = offset;
    OutlineChanged();
}

void Collider::SetTrigger(bool trigger)
{
    if (trigger == trigger_) {
        return;
    }
    trigger_ = trigger;
    // Both the sensor flag and the density follow the trigger flag, so the fixtures are made anew;
    // the pieces in placed_ still hold and are reused.
    if (inWorld_) {
        DestroyFixtures();
        BuildFixtures();
    }
}

void Collider::SetFriction(float friction)
{
    Require(std::isfinite(friction) && friction >= 0, Where(), "friction must be 0 or more, got " + Text(friction));
    friction_ = friction;
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(friction);
    }
    // Box2D mixes friction into a contact when the contact begins; existing ones are told again.
    if (b2Body* body = Body()) {
        for (b2ContactEdge* edge = body->GetContactList(); edge != nullptr; edge = edge->next) {
            // The body's contact list also covers fixtures of other colliders on the same rigid
            // body, whose contacts are left alone.
            const auto mine = [&](b2Fixture* f) { return std::find(fixtures_.begin(), fixtures_.end(), f) != fixtures_.end(); };
            if (mine(edge->contact->GetFixtureA()) || mine(edge->contact->GetFixtureB())) {
                edge->contact->ResetFriction();
            }
        }
    }
}

Handle<Rigidbody2D> Collider::AttachedRigidbody() const
{
    return HandleTo(rigidbody_);
}

void Collider::OutlineChanged()
{
    if (inWorld_) {
        // The object has not moved, so its map would compare equal and Refresh would skip the new
        // outline unless the old map is forgotten.
        placedMapKnown_ = false;
        PoseCache poses;
        Refresh(poses);
    }
}

std::string Collider::Where() const
{
    return std::string(kind_) + " on \"" + GetObject().Name() + "\"";
}

void Collider::Require(bool ok, const std::string& where, const std::string& what)
{
    if (!ok) {
        throw std::invalid_argument(where + ": " + what);
    }
}

std::string Collider::Text(Vec2 v)
{
    std::ostringstream out;
    out << '(' << Text(v.x) << ", " << Text(v.y) << ')';
    return out.str();
}

std::string Collider::Text(float f)
{
    std::ostringstream out;
    out << f;
    return out.str();
}

void Collider::OnEnable()
{
    // The world is looked up once and kept across switching off and on, until ForgetWorld clears
    // it.
    if (world_ == nullptr) {
        world_ = &PhysicsWorld::Of(*this, kind_);
    }
    world_->Register(*this);
    inWorld_ = true;
    Attach();
}

void Collider::OnDisable()
{
    if (inWorld_) {
        Detach();
        world_->Unregister(*this);
        inWorld_ = false;
    }
}

Rigidbody2D* Collider::FindRigidbody() const
{
    for (const Object* o = &GetObject(); o != nullptr; o = o->Parent()) {
        for (const auto& candidate : o->GetComponents<Rigidbody2D>()) {
            // A rigid body that has no Box2D body, or is leaving, is passed over, and the search
            // goes on to the next candidate or ancestor.
            if (candidate->body_ != nullptr && !candidate->leaving_) {
                return candidate.Get();
            }
        }
    }
    return nullptr;
}

b2Body* Collider::Body() const
{
    return rigidbody_ != nullptr ? rigidbody_->body_ : ownBody_;
}

Affine2 Collider::BodyMap(PoseCache& poses) const
{
    const Object& bodyObject = rigidbody_ != nullptr ? rigidbody_->GetObject() : GetObject();
    return OntoBody(GetObject(), bodyObject, poses);
}

std::vector<ShapePiece> Collider::PlacedOutline(const Affine2& map) const
{
    std::vector<ShapePiece> local;
    Outline(local);
    std::vector<ShapePiece> placed;
    placed.reserve(local.size());
    for (const ShapePiece& piece : local) {
        // A piece for which Mapped gives nothing is dropped, so the result can be shorter than the
        // outline, or empty.
        if (auto onBody = piece.Mapped(map)) {
            placed.push_back(*onBody);
        }
    }
    return placed;
}

void Collider::Attach()
{
    PoseCache poses;
    // Chosen before anything else because BodyMap and Body() both read it; the own body must
    // likewise exist before BuildFixtures.
    rigidbody_ = FindRigidbody();
    if (rigidbody_ != nullptr) {
        rigidbody_->attached_.push_back(this);
    } else {
        const PoseCache::Pose pose = poses.Of(GetObject());
        ownPosition_ = pose.Position();
        ownRotation_ = pose.Rotation;
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(ownPosition_.x, ownPosition_.y);
        def.angle = Radians(ownRotation_);
        ownBody_ = world_->B2().CreateBody(&def);
    }
    layer_ = GetObject().Layer();
    placedMap_ = BodyMap(poses);
    placedMapKnown_ = true;
    placed_ = PlacedOutline(placedMap_);
    BuildFixtures();
}

void Collider::Detach()
{
    // Must come first: once rigidbody_ or ownBody_ is cleared, Body() no longer finds the body the
    // fixtures belong to.
    DestroyFixtures();
    if (rigidbody_ != nullptr) {
        auto& list = rigidbody_->attached_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        rigidbody_->RefreshMass();
        rigidbody_ = nullptr;
    }
    if (ownBody_ != nullptr) {
        world_->B2().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
}

void Collider::Reattach()
{
    // Attaching again makes FindRigidbody choose afresh. A switched-off collider needs nothing, as
    // OnEnable will attach it.
    if (inWorld_) {
        Detach();
        Attach();
    }
}

void Collider::RefreshIfMoved(PoseCache& poses, std::uint64_t generation)
{
    if (!placedMapKnown_ || GetTransform().MovedInGeneration(generation)) {
        Refresh(poses);
    } else if (layer_ != GetObject().Layer()) {
        // A layer can change without the transform being set, so it is compared even for a
        // collider that has not moved.
        layer_ = GetObject().Layer();
        ApplyFilter();
    }
}

void Collider::Refresh(PoseCache& poses)
{
    if (ownBody_ != nullptr) {
        const PoseCache::Pose pose = poses.Of(GetObject());
        const Vec2 position = pose.Position();
        const float rotation = pose.Rotation;
        if (position != ownPosition_ || rotation != ownRotation_) {
            ownBody_->SetTransform({position.x, position.y}, Radians(rotation));
            ownPosition_ = position;
            ownRotation_ = rotation;
        }
    }
    const Affine2 map = BodyMap(poses);
    // When this is true `placed` stays empty, so the test further down must ask for !laidOut too,
    // or the empty list would pass for a changed outline.
    const bool laidOut = placedMapKnown_ && map == placedMap_;
    placedMap_ = map;
    placedMapKnown_ = true;
    std::vector<ShapePiece> placed;
    if (!laidOut) {
        placed = PlacedOutline(map);
    }
    if (!laidOut && placed != placed_) {
        // Fixtures and pieces share their indices, as BuildFixtures adds one fixture per piece.
        // Going from two pieces to one, or a single refused reshape, rebuilds them all; fixtures
        // already reshaped by then do not matter, since they are destroyed.
        bool inPlace = placed.size() == placed_.size();
        for (std::size_t i = 0; inPlace && i < placed.size(); ++i) {
            inPlace = ReshapeFixture(*fixtures_[i], placed[i]);
        }
        // Stored before the branch because BuildFixtures reads placed_.
        placed_ = std::move(placed);
        if (inPlace) {
            // Setting the pose again is Box2D's way of refitting the fixtures' bounds.
            b2Body* body = Body();
            body->SetTransform(body->GetPosition(), body->GetAngle());
            // The reshaped area changes the mass shares; in the other branch BuildFixtures does
            // this itself.
            if (rigidbody_ != nullptr) {
                rigidbody_->RefreshMass();
            }
        } else {
            DestroyFixtures();
            BuildFixtures();
        }
    }
    if (layer_ != GetObject().Layer()) {
        layer_ = GetObject().Layer();
        ApplyFilter();
    }
}

void Collider::BuildFixtures()
{
    b2Body* body = Body();
    b2FixtureDef def;
    def.friction = friction_;
    def.restitution = 0;
    // Triggers carry no mass, so they do not move a body's centre; solid pieces share the body's
    // mass by area (Rigidbody2D sets the total).
    def.density = trigger_ ? 0.0f : 1.0f;
    def.isSensor = trigger_;
    // ContactQueue casts this back to a Collider pointer to learn who touched.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    for (const ShapePiece& piece : placed_) {
        fixtures_.push_back(CreatePieceFixture(*body, piece, def));
    }
    if (rigidbody_ != nullptr) {
        rigidbody_->RefreshMass();
    }
}

void Collider::DestroyFixtures()
{
    b2Body* body = Body();
    for (b2Fixture* f : fixtures_) {
        body->DestroyFixture(f);
    }
    fixtures_.clear();
}

void Collider::ApplyFilter()
{
    // Refiltering makes Box2D ask again whether existing contacts and overlapping pairs may
    // collide; without it they would keep the old layer's answer.
    for (b2Fixture* f : fixtures_) {
        f->Refilter();
    }
}

void Collider::ForgetWorld()
{
    // Drops the pointers without a single Box2D call, so it does not need the bodies to exist any
    // more. Offset, trigger flag and friction stay, and a later OnEnable looks up a world again.
    world_ = nullptr;
    inWorld_ = false;
    rigidbody_ = nullptr;
    ownBody_ = nullptr;
    fixtures_.clear();
    placed_.clear();
    placedMapKnown_ = false;
}

} // namespace brimvale::engine
