#pragma once

#include <cstdint>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/core/Handle.h"

namespace brimvale::engine {

class Collider;

// Box2D's contact listener: it only notes which colliders began touching (Box2D's world is
// locked inside its step, so nothing may be created or destroyed there), and Dispatch hands
// the begins out afterwards.
class ContactQueue final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;

    // Every queued begin, in a fixed order: pairs by the serials of their colliders (earlier
    // colliders first), and within a pair the earlier collider's object hears first. Each
    // object's components hear it in their order, enabled or not, while the object is active.
    // A pair whose collider has been destroyed, before or during the dispatch, is dropped.
    void Dispatch();

private:
    struct Begin {
        Handle<Collider> First;
        Handle<Collider> Second;
        std::uint64_t FirstSerial = 0;
        std::uint64_t SecondSerial = 0;
        bool Trigger = false;
    };

    static void Deliver(bool trigger, const Handle<Collider>& self, const Handle<Collider>& other);

    std::vector<Begin> pending_;
};

} // namespace brimvale::engine
