#include <algorithm>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsFixture.h"

using namespace brimvale::engine;
using namespace brimvale::engine::testing;

namespace {

constexpr float Dt = static_cast<float>(GameClock::FixedDeltaTime);
constexpr float G = 9.81f;

using BodyTest = PhysicsTest;

// Box2D integrates velocity before position, so after n steps from rest a body has fallen
// g * dt^2 * n(n+1)/2, a little more than g t^2 / 2.
TEST_F(BodyTest, DynamicBodyFallsAsGravitySays)
{
    struct Case {
        float gravityScale;
    };
    for (const Case c : {Case{1}, Case{2}, Case{0}}) {
        Rigidbody2D& body = Body("Stone" + std::to_string(c.gravityScale), {0, 100});
        body.SetGravityScale(c.gravityScale);
        Steps(50);
        const float g = G * c.gravityScale;
        EXPECT_NEAR(body.Velocity().y, -g * 1.0f, 1e-3f) << "gravity scale " << c.gravityScale;
        EXPECT_NEAR(body.GetTransform().Position().y, 100 - g * Dt * Dt * 50 * 51 / 2, 1e-3f);
        engine.DestroyNow(body.GetObject());
    }
}

TEST_F(BodyTest, ForceActsForOneStepAndImpulseAtOnce)
{
    struct Case {
        float mass;
        Vec2 push;
        ForceMode mode;
        Vec2 expectedVelocity;
    };
    const Case cases[] = {
        {1.0f, {100, 0}, ForceMode::Force, {100 * Dt / 1.0f, 0}},
        {2.5f, {0, 800}, ForceMode::Force, {0, 800 * Dt / 2.5f}},
        {2.0f, {3, -4}, ForceMode::Impulse, {1.5f, -2}},
    };
    for (const Case& c : cases) {
        // The box's area (4) must not count: the mass is the body's.
        Rigidbody2D& body = Body("Crate", {0, 0}, {2, 2});
        body.SetGravityScale(0);
        body.SetMass(c.mass);
        body.AddForce(c.push, c.mode);
        Steps(1);
        EXPECT_NEAR(body.Velocity().x, c.expectedVelocity.x, 1e-4f) << "mass " << c.mass;
        EXPECT_NEAR(body.Velocity().y, c.expectedVelocity.y, 1e-4f) << "mass " << c.mass;
        Steps(3); // the force is gone after its step
        EXPECT_NEAR(body.Velocity().y, c.expectedVelocity.y, 1e-4f) << "mass " << c.mass;
        engine.DestroyNow(body.GetObject());
    }
}

// The hero's jump: these numbers are the ones the game's hero is given (docs/physics.md).
TEST_F(BodyTest, ForceOf800ForOneStepLiftsTheHeroAboveTheNextFloorWithinHalfASecond)
{
    constexpr float HeroMass = 1.5f;
    constexpr float HeroGravityScale = 2.0f;
    constexpr float NextFloor = 2.0f;

    Object& hero = Place("Hero", {0, 0});
    hero.AddComponent<BoxCollider2D>(Vec2{0.8f, 1.2f}, Vec2{0, 0.6f})->SetTrigger(true);
    Rigidbody2D& body = *hero.AddComponent<Rigidbody2D>();
    body.SetMass(HeroMass);
    body.SetGravityScale(HeroGravityScale);
    body.SetFreezeRotation(true);

    body.AddForce({0, 800}, ForceMode::Force);
    float firstAbove = -1;
    float peak = 0;
    for (int step = 1; step <= 25; ++step) {
        Steps(1);
        const float y = hero.GetTransform().Position().y;
        peak = std::max(peak, y);
        if (firstAbove < 0 && y > NextFloor) {
            firstAbove = step * Dt;
        }
    }
    const float atHalfSecond = hero.GetTransform().Position().y;
    for (int step = 0; step < 20; ++step) {
        Steps(1);
        peak = std::max(peak, hero.GetTransform().Position().y);
    }

    EXPECT_GT(firstAbove, 0) << "never rose above the next floor";
    EXPECT_LT(firstAbove, 0.3f);
    // When the floor above is switched on at 0.5 s the hero is still over it, near the top of
    // his rise, and he never reaches the floor after it.
    EXPECT_GT(atHalfSecond, NextFloor + 0.5f);
    EXPECT_LT(peak, 3.0f);
}

TEST_F(BodyTest, BodiesFollowTheirTransformsAndDynamicOnesWriteBack)
{
    struct Case {
        BodyType type;
        bool fallsOnItsOwn;
    };
    for (const Case c : {Case{BodyType::Static, false}, Case{BodyType::Kinematic, false}, Case{BodyType::Dynamic, true}}) {
        Object& object = Place("Mover", {0, 0});
        object.AddComponent<CircleCollider2D>(0.5f);
        Rigidbody2D& body = *object.AddComponent<Rigidbody2D>(c.type);

        object.GetTransform().SetPosition({7, 3}); // as a tween or a script would
        Steps(1);
        EXPECT_NEAR(body.Position().x, 7, 1e-5f);
        EXPECT_EQ(object.GetTransform().Position().y < 3, c.fallsOnItsOwn);
        EXPECT_NEAR(body.Position().y, object.GetTransform().Position().y, 1e-5f);
        engine.DestroyNow(object);
    }
}

TEST_F(BodyTest, SwitchedOffBodyStandsStillAndFeelsNoForce)
{
    Rigidbody2D& body = Body("Hero", {0, 10});
    body.SetEnabled(false);
    body.AddForce({0, 800});
    Steps(20);
    EXPECT_FLOAT_EQ(body.GetTransform().Position().y, 10);
    EXPECT_FALSE(physics.RayCast({0, 0}, {0, 1}, 20)) << "its colliders leave the world with it";

    body.SetEnabled(true);
    Steps(1);
    EXPECT_LT(body.GetTransform().Position().y, 10);
}

// Box2D's continuous collision runs only in steps where a body could cross a surface, so a ball
// thrown at a thin floor or a line must land on it at any speed, slow or fast.
TEST_F(BodyTest, AFastBodyLandsOnAThinFloorOrALineAndDoesNotPassThrough)
{
    struct Case {
        const char* floor;
        int speed; // m/s, straight down
    };
    const Case cases[] = {{"slab", 1}, {"slab", 30}, {"slab", 90}, {"line", 1}, {"line", 30}, {"line", 90}};
    for (const Case& c : cases) {
        const std::string name = std::string(c.floor) + " " + std::to_string(c.speed);
        Object& floor = Place(name, {0, 0});
        if (std::string(c.floor) == "slab") {
            floor.AddComponent<BoxCollider2D>(Vec2{20, 0.04f});
        } else {
            floor.AddComponent<EdgeCollider2D>(std::vector<Vec2>{{-10, 0}, {10, 0}});
        }
        Object& ball = Place("Ball", {0, 3});
        ball.AddComponent<CircleCollider2D>(0.25f);
        Rigidbody2D& body = *ball.AddComponent<Rigidbody2D>();
        body.SetFreezeRotation(true);
        body.SetVelocity({0, -static_cast<float>(c.speed)});
        Steps(60);
        EXPECT_GT(ball.GetTransform().Position().y, 0.2f) << name;
        EXPECT_LT(ball.GetTransform().Position().y, 0.3f) << name;
        engine.DestroyNow(ball);
        engine.DestroyNow(floor);
    }
}

} // namespace
