/*
 * Checks when contact begins are reported, in what order and how often, and what handlers may do
 * while they run. Recorders on the objects write to a journal that each test compares whole, so an
 * extra, missing or misplaced call fails it. Most scenes advance through engine frames, while the
 * first test runs the step and the handing out separately to look between them. The last two tests
 * check which layers collide by seeing whether a falling box is held up.
 */
#include "engine/physics/PhysicsFixture.h"

using namespace brimvale::engine;
using namespace brimvale::engine::testing;

namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, TriggerBeginsOnceAndIsHandedOutAfterTheStep)
{
    Journal journal;
    BoxCollider2D& floor = Box("Floor", {0, 0}, {4, 1}, true);
    floor.GetObject().AddComponent<ContactRecorder>(journal);
    Rigidbody2D& hero = Body("Hero", {0, 3});
    hero.GetObject().AddComponent<ContactRecorder>(journal);

    for (int step = 0; step < 60; ++step) { // falls into the floor and through it
        // Calling the two halves by hand, instead of a whole frame, lets the journal be read after
        // the step but before the contacts are handed out.
        physics.Step(GameClock::FixedDeltaTime);
        // The size may be 0 before the begin or 2 once both sides have heard it. A size of 1 would
        // mean that only one side was told.
        ASSERT_TRUE(journal.empty() || journal.size() == 2) << "nothing is heard inside the step";
        const std::size_t before = journal.size();
        physics.DispatchContacts();
        if (before == 0 && !journal.empty()) {
            // The floor's top is at 0.5 and the hero reaches 0.5 below his centre, so they first
            // touch with his centre at y = 1. The tolerance allows for the distance he falls
            // within one step.
            EXPECT_NEAR(hero.Position().y, 1, 0.3) << "heard when the boxes first overlap";
        }
    }
    EXPECT_EQ(journal, (Journal{"Floor.Trigger(Hero)", "Hero.Trigger(Floor)"}));
    EXPECT_LT(hero.Position().y, -1);
}

TEST_F(ContactTest, BeginsOfOneStepArriveInTheOrderTheCollidersCameIntoTheWorld)
{
    Journal journal;
    // Five triggers in a row, placed in another order than the one they came in (Box2D's own
    // order for these differs from both).
    const std::pair<const char*, float> pads[] = {{"A", -2}, {"B", 0}, {"C", 2}, {"D", 1}, {"E", -1}};
    for (const auto& [name, x] : pads) {
        Box(name, {x, 0}, {0.5f, 1}, true).GetObject().AddComponent<ContactRecorder>(journal);
    }
    // Five wide, the hero covers x from -2.5 to 2.5 and so all the pads, which reach from -2.25 to
    // 2.25. His underside starts at 0.7, 0.2 above their tops, and sinks 0.04 a step, so he meets
    // them within the ten steps.
    Rigidbody2D& hero = Body("Hero", {0, 1.2f}, {5, 1});
    hero.SetGravityScale(0);
    hero.SetVelocity({0, -2}); // meets all five in the same step

    Steps(10);
    EXPECT_EQ(journal, (Journal{"A.Trigger(Hero)", "B.Trigger(Hero)", "C.Trigger(Hero)", "D.Trigger(Hero)",
                                "E.Trigger(Hero)"}));
}

TEST_F(ContactTest, HandlerMayDestroyTheOtherObjectAndItsPendingBeginsAreDropped)
{
    Journal journal;
    Rigidbody2D& hero = Body("Hero", {0, 0.9f}, {1, 1}, true);
    auto& recorder = *hero.GetObject().AddComponent<ContactRecorder>(journal);
    // A second recorder on the hero shows that even a listener on the same object hears nothing
    // more once the first one's handler has destroyed the enemy.
    hero.GetObject().AddComponent<ContactRecorder>(journal);
    // Two pieces of the enemy meet the hero in the same step.
    Object& enemy = Place("Enemy", {0, 0});
    enemy.AddComponent<BoxCollider2D>(Vec2{1, 1});
    enemy.AddComponent<BoxCollider2D>(Vec2{1, 1}, Vec2{0.2f, 0});
    enemy.AddComponent<ContactRecorder>(journal);
    recorder.OnTrigger = [&](Collider& other) { engine.DestroyNow(other.GetObject()); };

    Steps(5);
    // Two enemy pieces, each heard by two recorders on the hero and one on the enemy, would make
    // six entries if the pending begins were kept.
    EXPECT_EQ(journal, (Journal{"Hero.Trigger(Enemy)"}));
    EXPECT_EQ(engine.FindByPath("Enemy"), nullptr);
    EXPECT_FALSE(physics.OverlapPoint({0, 0}, AllLayers, {.IgnoreObjects = {&hero.GetObject()}}));
}

TEST_F(ContactTest, HandlerMayCreateBodiesAndSwitchCollidersOff)
{
    Journal journal;
    BoxCollider2D& coin = Box("Coin", {0, 0}, {1, 1}, true);
    auto& recorder = *coin.GetObject().AddComponent<ContactRecorder>(journal);
    Body("Hero", {0, 2});
    recorder.OnTrigger = [&](Collider&) {
        // This switches off a collider while its own begin is being handled, and the bodies made
        // next join the world during the same handing out.
        coin.SetEnabled(false);
        Object& spark = Place("Spark", {5, 5});
        spark.AddComponent<BoxCollider2D>();
        // A kinematic body does not fall, so the spark is still at (5, 5) when the remaining steps
        // are done.
        spark.AddComponent<Rigidbody2D>(BodyType::Kinematic);
    };

    Steps(50);
    EXPECT_EQ(journal, (Journal{"Coin.Trigger(Hero)"}));
    auto hit = physics.OverlapPoint({5, 5});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->GetObject().Name(), "Spark");
}

TEST_F(ContactTest, ColliderSwitchedOnWhileOverlappingBeginsOnTheNextStep)
{
    Journal journal;
    Rigidbody2D& hero = Body("Hero", {0, 0}, {1, 1}, true);
    hero.SetGravityScale(0);
    BoxCollider2D& floor = Box("Floor", {0, 0}, {3, 1});
    floor.GetObject().AddComponent<ContactRecorder>(journal);
    // The floor is off before the first step, so no begin can come from the time when it was first
    // created.
    floor.SetEnabled(false);
    Steps(30); // long enough for a resting body to fall asleep, were sleep allowed
    EXPECT_TRUE(journal.empty());

    // Switching on reports nothing by itself; the begin comes out of the next step. The hero's box
    // is the trigger, which is enough for the floor's recorder to hear a trigger and not a
    // collision.
    floor.SetEnabled(true);
    EXPECT_TRUE(journal.empty());
    Steps(1);
    EXPECT_EQ(journal, (Journal{"Floor.Trigger(Hero)"}));
    Steps(3);
    EXPECT_EQ(journal.size(), 1u) << "a begin, not a stay";

    floor.SetEnabled(false); // passing through a floor that comes back while he is inside it
    Steps(1);
    floor.SetEnabled(true);
    Steps(1);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(ContactTest, ScalingATouchingColliderDoesNotBeginItAgain)
{
    Journal journal;
    Rigidbody2D& hero = Body("Hero", {0, 0}, {1, 1}, true);
    hero.SetGravityScale(0);
    // The chest's left side is at 0.3 and the hero's right side at 0.5, so they overlap by 0.2
    // from the start. The scale runs from 1 to 1.3 and never drops below 1, so the overlap is
    // never broken and a second begin could only come from the resizing.
    BoxCollider2D& chest = Box("Chest", {0.8f, 0});
    chest.GetObject().AddComponent<ContactRecorder>(journal);
    for (int step = 0; step < 20; ++step) { // a punch-scale tween
        const float s = 1.0f + 0.3f * static_cast<float>(step % 5) / 4.0f;
        chest.GetTransform().SetLocalScale({s, s});
        Steps(1);
    }
    EXPECT_EQ(journal, (Journal{"Chest.Trigger(Hero)"}));
}

TEST_F(ContactTest, LayersThatDoNotMeetDoNotCollide)
{
    struct Case {
        int crateLayer;
        int groundLayer;
        bool meet;
    };
    const Case cases[] = {{0, 0, true}, {1, 2, false}, {3, 3, false}, {4, 31, true}};
    for (const Case& c : cases) {
        // Each case gets its own engine and world, so layer pairs switched off in one case do not
        // carry over to the next.
        Engine fresh;
        PhysicsWorld world(fresh);
        Journal journal;
        world.SetLayersCollide(c.crateLayer, c.groundLayer, c.meet);
        Object& ground = *fresh.CreateObject("Ground");
        ground.SetLayer(c.groundLayer);
        ground.AddComponent<BoxCollider2D>(Vec2{10, 1});
        Object& crate = *fresh.CreateObject("Crate");
        crate.SetLayer(c.crateLayer);
        crate.GetTransform().SetPosition({0, 2});
        crate.AddComponent<BoxCollider2D>();
        crate.AddComponent<Rigidbody2D>();
        crate.AddComponent<ContactRecorder>(journal);
        // One second is 50 fixed steps. A crate that meets the ground rests at 0.5 + 0.5 = 1,
        // while one that does not falls about 5, from 2 to about -3.
        fresh.Advance(1.0, GameClock::FixedDeltaTime);

        const float y = crate.GetTransform().Position().y;
        if (c.meet) {
            EXPECT_NEAR(y, 1.0f, 0.02f) << "layers " << c.crateLayer << ", " << c.groundLayer;
            EXPECT_EQ(journal, (Journal{"Crate.Collision(Ground)"}));
        } else {
            EXPECT_LT(y, 0.0f) << "layers " << c.crateLayer << ", " << c.groundLayer;
            EXPECT_TRUE(journal.empty());
        }
    }
}

TEST_F(ContactTest, PartingLayersOrMovingAnObjectToAnotherLayerLetsARestingBodyFall)
{
    // Everything still starts on layer 0, so this changes nothing until the barrel is moved to
    // layer 1.
    physics.SetLayersCollide(0, 1, false);
    Box("Ground", {0, 0}, {10, 1});
    Rigidbody2D& crate = Body("Crate", {0, 1});
    Rigidbody2D& barrel = Body("Barrel", {3, 1});
    Steps(25);
    ASSERT_NEAR(crate.Position().y, 1.0f, 0.02f);
    ASSERT_NEAR(barrel.Position().y, 1.0f, 0.02f);

    barrel.GetObject().SetLayer(1);
    // In 25 steps a free body falls about 1.28, from 1 to about -0.28. It gets below 0 only if it
    // is let go almost at once, so a body left resting on an old contact fails here.
    Steps(25);
    EXPECT_NEAR(crate.Position().y, 1.0f, 0.02f);
    EXPECT_LT(barrel.Position().y, 0.0f);

    // Here a layer is parted from itself, and the crate loses its ground although neither object
    // has changed.
    physics.SetLayersCollide(0, 0, false);
    Steps(25);
    EXPECT_LT(crate.Position().y, 0.0f);
}

} // namespace
