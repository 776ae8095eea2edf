/*
 * Turns Box2D's begin callbacks into component events in two stages. BeginContact stores handles,
 * serials and the trigger flag during the step; Dispatch later sorts these records and has Deliver
 * call each side's components. Handles let a record outlive its colliders.
 */
#include "engine/physics/ContactQueue.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace brimvale::engine {

namespace {

Collider* ColliderOf(b2Fixture* fixture)
{
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

} // namespace

void ContactQueue::BeginContact(b2Contact* contact)
{
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    Collider* first = ColliderOf(a);
    Collider* second = ColliderOf(b);
    // The lower serial goes first, whichever fixture Box2D names A.
    if (first->serial_ > second->serial_) {
        std::swap(first, second);
    }
    pending_.push_back({HandleTo(first), HandleTo(second), first->serial_, second->serial_, a->IsSensor() || b->IsSensor()});
}

void ContactQueue::Dispatch()
{
    // The batch is moved out, so begins queued while handlers run wait for the next Dispatch and
    // cannot disturb this loop.
    std::vector<Begin> begins = std::move(pending_);
    pending_.clear();
    // Serial pairs (3, 7), (1, 9), (3, 4) come out as (1, 9), (3, 4), (3, 7).
    std::stable_sort(begins.begin(), begins.end(), [](const Begin& x, const Begin& y) {
        return x.FirstSerial != y.FirstSerial ? x.FirstSerial < y.FirstSerial : x.SecondSerial < y.SecondSerial;
    });
    for (const Begin& begin : begins) {
        Deliver(begin.Trigger, begin.First, begin.Second);
        Deliver(begin.Trigger, begin.Second, begin.First);
    }
}

void ContactQueue::Deliver(bool trigger, const Handle<Collider>& self, const Handle<Collider>& other)
{
    if (!self.IsAlive() || !other.IsAlive()) {
        return;
    }
    Object& object = self->GetObject();
    // A copy of the component list, because a handler may add or remove components; added ones
    // miss this event, and removed ones are skipped once their handle is empty.
    std::vector<Handle<Component>> listeners;
    listeners.reserve(object.ComponentCount());
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        listeners.push_back(HandleTo(&object.ComponentAt(i)));
    }
    for (const auto& listener : listeners) {
        // A handler before this one may have destroyed either side or switched the object off.
        if (!self.IsAlive() || !other.IsAlive() || !object.ActiveInHierarchy()) {
            return;
        }
        if (Component* c = listener.Get()) {
            if (trigger) {
                ComponentMoments::TriggerEnter(*c, *other);
            } else {
                ComponentMoments::CollisionEnter(*c, *other);
            }
        }
    }
}

} // namespace brimvale::engine
