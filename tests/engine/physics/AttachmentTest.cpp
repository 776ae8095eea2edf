/*
 * Checks which body a collider belongs to, and that colliders leave and rejoin the physics world
 * as bodies, objects or the world itself come and go. Each test builds a small scene, changes it,
 * then reads the result back through AttachedRigidbody, through positions after some steps, or
 * through ray casts. The last test makes its own engine and world, because it has to destroy the
 * world before the engine.
 */
#include "engine/physics/PhysicsFixture.h"

using namespace brimvale::engine;
using namespace brimvale::engine::testing;

namespace {

using AttachmentTest = PhysicsTest;

TEST_F(AttachmentTest, ChildColliderJoinsTheParentsBodyAtItsOffset)
{
    Box("Ground", {0, -5}, {20, 1});
    Object& hero = Place("Hero", {0, 0});
    Rigidbody2D& body = *hero.AddComponent<Rigidbody2D>();
    // A turning hero would swing the feet around it, and the fixed offsets checked below would no
    // longer hold.
    body.SetFreezeRotation(true);
    Object& feet = Place("Feet", {1, -1}, &hero);
    BoxCollider2D& box = *feet.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
    ASSERT_EQ(box.AttachedRigidbody().Get(), &body);

    Steps(100);
    // The feet rest on the ground (top at -4.5), one unit below the hero and one to the right.
    EXPECT_NEAR(feet.GetTransform().Position().y, -4.25f, 0.02f);
    EXPECT_NEAR(hero.GetTransform().Position().y, -3.25f, 0.02f);
    EXPECT_NEAR(feet.GetTransform().Position().x, 1.0f, 1e-4f);
    EXPECT_EQ(physics.RayCast({1, 0}, {0, -1}, 10)->Collider.Get(), &box);
    // The ray ends at y = -4.4, just short of the ground's top at -4.5, so a hit could only come
    // from a collider left in the hero's own column.
    EXPECT_FALSE(physics.RayCast({0, 0}, {0, -1}, 4.4f)) << "the hero's own spot holds nothing";
}

TEST_F(AttachmentTest, BodyAddedLaterTakesTheCollidersAndGivesThemBackWhenRemoved)
{
    Object& crate = Place("Crate", {0, 0});
    BoxCollider2D& own = *crate.AddComponent<BoxCollider2D>();
    BoxCollider2D& lid = *Place("Lid", {0, 0.75f}, &crate).AddComponent<BoxCollider2D>(Vec2{1, 0.5f});
    EXPECT_FALSE(own.AttachedRigidbody());

    Rigidbody2D& body = *crate.AddComponent<Rigidbody2D>();
    EXPECT_EQ(own.AttachedRigidbody().Get(), &body);
    EXPECT_EQ(lid.AttachedRigidbody().Get(), &body);
    Steps(10);
    const float fallen = crate.GetTransform().Position().y;
    EXPECT_LT(fallen, 0);

    engine.DestroyNow(body);
    EXPECT_FALSE(own.AttachedRigidbody());
    EXPECT_FALSE(lid.AttachedRigidbody());
    Steps(10);
    EXPECT_EQ(crate.GetTransform().Position().y, fallen) << "static again";
    // The lid spans 0.5 to 1.0 above the crate's centre and the crate's own box ends at 0.5, so a
    // ray from above meets the lid first if it kept its offset.
    EXPECT_EQ(physics.RayCast({0, 5}, {0, -1}, 10)->Collider.Get(), &lid);
}

TEST_F(AttachmentTest, ObjectSwitchedOffTakesItsCollidersOutAndBack)
{
    BoxCollider2D& wall = Box("Wall", {3, 0});
    wall.GetObject().SetActive(false);
    EXPECT_FALSE(physics.RayCast({0, 0}, {1, 0}, 10));
    wall.GetObject().SetActive(true);
    EXPECT_EQ(physics.RayCast({0, 0}, {1, 0}, 10)->Collider.Get(), &wall);
    engine.DestroyNow(wall.GetObject());
    EXPECT_FALSE(physics.RayCast({0, 0}, {1, 0}, 10));
}

TEST_F(AttachmentTest, WorldDestroyedFirstLeavesTheEngineSafeToShutDown)
{
    auto engineFirst = std::make_unique<Engine>();
    auto world = std::make_unique<PhysicsWorld>(*engineFirst);
    Object& crate = *engineFirst->CreateObject("Crate");
    crate.AddComponent<BoxCollider2D>();
    crate.AddComponent<Rigidbody2D>();
    // The collider and the body are still alive here, so the world has to let go of them and clear
    // the engine's pointer to itself.
    world.reset();
    EXPECT_EQ(engineFirst->Physics(), nullptr);
    engineFirst->Frame(0.02);
    engineFirst.reset(); // components switch off without a world to leave
}

} // namespace
