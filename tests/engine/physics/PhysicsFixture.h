#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace brimvale::engine::testing {

using Journal = std::vector<std::string>;

// Notes every trigger and collision begin its object hears, as "Object.Trigger(Other)", and
// runs an optional handler after noting.
class ContactRecorder : public Component {
public:
    explicit ContactRecorder(Journal& journal) : journal_(journal) {}

    std::function<void(Collider&)> OnTrigger;

protected:
    void OnTriggerEnter(Collider& other) override
    {
        journal_.push_back(GetObject().Name() + ".Trigger(" + other.GetObject().Name() + ")");
        if (OnTrigger) {
            OnTrigger(other);
        }
    }
    void OnCollisionEnter(Collider& other) override
    {
        journal_.push_back(GetObject().Name() + ".Collision(" + other.GetObject().Name() + ")");
    }

private:
    Journal& journal_;
};

// An engine with its physics world plugged in, and short ways to build the things tests drop.
class PhysicsTest : public ::testing::Test {
protected:
    Engine engine;
    PhysicsWorld physics{engine};

    Object& Place(const std::string& name, Vec2 position, Object* parent = nullptr)
    {
        Object& object = *engine.CreateObject(name, parent);
        object.GetTransform().SetLocalPosition(position);
        return object;
    }

    // A static box standing on a body of its own.
    BoxCollider2D& Box(const std::string& name, Vec2 position, Vec2 size = {1, 1}, bool trigger = false)
    {
        Object& object = Place(name, position);
        BoxCollider2D& box = *object.AddComponent<BoxCollider2D>(size);
        box.SetTrigger(trigger);
        return box;
    }

    // A dynamic body with a box collider.
    Rigidbody2D& Body(const std::string& name, Vec2 position, Vec2 size = {1, 1}, bool trigger = false)
    {
        Object& object = Place(name, position);
        object.AddComponent<BoxCollider2D>(size)->SetTrigger(trigger);
        return *object.AddComponent<Rigidbody2D>();
    }

    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            engine.Frame(GameClock::FixedDeltaTime);
        }
    }
};

} // namespace brimvale::engine::testing
