/*
 * Feeds bad values to colliders, bodies, objects and queries, and checks that each call throws
 * with the expected message and leaves the earlier state in place. The first test runs a table of
 * calls against one shared scene, then reads that scene once at the end, so a change let in by one
 * of them can show up there. The second test covers adding a body to an engine that has no physics
 * world.
 */
#include <functional>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace brimvale::engine;
using namespace brimvale::engine::testing;

namespace {

using BadInputTest = PhysicsTest;

TEST_F(BadInputTest, RefusedWithAMessageNamingWhatWasWrongAndNothingChanged)
{
    Object& tile = Place("Tile", {0, 0});
    BoxCollider2D& box = *tile.AddComponent<BoxCollider2D>(Vec2{2, 1});
    Rigidbody2D& body = *tile.AddComponent<Rigidbody2D>(BodyType::Static);
    auto& circle = *Place("Ball", {5, 0}).AddComponent<CircleCollider2D>();
    auto& polygon = *Place("Rock", {8, 0}).AddComponent<PolygonCollider2D>();
    auto& edge = *Place("Rail", {11, 0}).AddComponent<EdgeCollider2D>();

    struct Case {
        std::function<void()> act;
        std::string message;
    };
    // The calls share the objects above by reference and run only in the loop below. The
    // five-point polygon fails on its shape and not its count: (1, 0.5) dents the outline inwards
    // between (2, 0) and (2, 2).
    const Case cases[] = {
        {[&] { box.SetSize({0, 1}); }, "BoxCollider2D on \"Tile\": size must be above 0 in both directions, got (0, 1)"},
        {[&] { circle.SetRadius(-1); }, "CircleCollider2D on \"Ball\": radius must be above 0, got -1"},
        {[&] { polygon.SetPoints({{0, 0}, {1, 0}}); }, "PolygonCollider2D on \"Rock\": a polygon takes 3 to 8 points, got 2"},
        {[&] { polygon.SetPoints({{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}}); },
         "PolygonCollider2D on \"Rock\": the points must go round a convex outline in order"},
        {[&] { edge.SetPoints({{0, 0}, {0, 0}}); }, "EdgeCollider2D on \"Rail\": two points in a row are the same, (0, 0)"},
        {[&] { body.SetMass(0); }, "Rigidbody2D on \"Tile\": mass must be above 0, got 0"},
        {[&] { tile.SetLayer(32); }, "object \"Tile\": layer must be 0 to 31, got 32"},
        {[&] { physics.SetLayersCollide(0, -1, false); }, "collision layer must be 0 to 31, got -1"},
        {[&] { physics.RayCast({0, 0}, {0, 0}, 5); }, "RayCast: the origin must be finite and the direction finite and not zero"},
        {[&] { physics.OverlapCircle({0, 0}, -2); }, "OverlapCircle: the centre must be finite and the radius 0 or more"},
        {[&] { BoxCollider2D({1, -1}); }, "BoxCollider2D: size must be above 0"},
    };
    for (const Case& c : cases) {
        try {
            c.act();
            ADD_FAILURE() << "accepted, expected: " << c.message;
        } catch (const std::exception& e) {
            // rfind with position 0 can match only at the very start, so this asks whether the
            // text begins with the message. More text may follow it.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
    EXPECT_EQ(box.Size(), (Vec2{2, 1}));
    // Rock was never given points that were accepted, so these four are the ones it started with.
    EXPECT_EQ(polygon.Points().size(), 4u);
    EXPECT_EQ(body.Mass(), 1);
    EXPECT_EQ(tile.Layer(), 0);
    // The tile is 2 wide around x = 0, so its left side is at -1, and a ray from -3 meets it after
    // 2.
    EXPECT_NEAR(physics.RayCast({-3, 0}, {1, 0}, 10)->Distance, 2.0f, 1e-4f) << "the tile keeps its old size";

    // The returned handle is empty because the new component is already gone. The first body must
    // still hold the box afterwards.
    EXPECT_FALSE(tile.AddComponent<Rigidbody2D>()) << "a second body on one object removes itself";
    EXPECT_EQ(box.AttachedRigidbody().Get(), &body);
}

TEST(PhysicsWithoutWorld, ComponentsAskForOne)
{
    Engine engine;
    Object& object = *engine.CreateObject("Hero");
    // The inner catch checks the text and throws again, so that EXPECT_THROW still sees the
    // exception and its type. If nothing is thrown, the outer check fails.
    EXPECT_THROW(
        {
            try {
                object.AddComponent<Rigidbody2D>();
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Rigidbody2D on \"Hero\" needs a PhysicsWorld: create one for the engine "
                                       "before adding physics components");
                throw;
            }
        },
        std::logic_error);
}

} // namespace
