/*
 * Checks ray casts, circle overlaps and point lookups: what they find, in what order, and how
 * masks and options narrow the result. Most tests use the row of crates built in SetUp, whose
 * sides give the expected distances. Results are turned into object names so that whole lists can
 * be compared, order included. Later tests move, scale and reparent objects without stepping, so
 * the queries themselves have to take in the changes.
 */
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsFixture.h"

using namespace brimvale::engine;
using namespace brimvale::engine::testing;

namespace {

// Keeps the order of the hits, since the tests compare nearest-first lists. It follows each
// handle, so the colliders must still be alive.
std::vector<std::string> Names(const std::vector<RayHit>& hits)
{
    std::vector<std::string> names;
    for (const RayHit& hit : hits) {
        names.push_back(hit.Collider->GetObject().Name());
    }
    return names;
}

std::vector<std::string> Names(const std::vector<Handle<Collider>>& colliders)
{
    std::vector<std::string> names;
    for (const auto& c : colliders) {
        names.push_back(c->GetObject().Name());
    }
    return names;
}

// Three crates in a row along y = 0, the middle one a trigger, the far one on layer 5; created
// far to near, so that Box2D's own order is not already the answer.
class QueryTest : public PhysicsTest {
protected:
    void SetUp() override
    {
        // With unit boxes the sides along x are 1.5 to 2.5 for A, 3.5 to 4.5 for B and 5.5 to 6.5
        // for C. The distances in the tests follow from these.
        Box("C", {6, 0}).GetObject().SetLayer(5);
        Box("B", {4, 0}, {1, 1}, true);
        Box("A", {2, 0});
    }
    const Object* Find(const char* name) { return engine.FindByPath(name); }
};

TEST_F(QueryTest, RayMeetsCollidersNearestFirstWithTheAskedFilters)
{
    struct Case {
        const char* what;
        Vec2 origin;
        LayerMask mask;
        QueryOptions options;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"all, nearest first", {0, 0}, AllLayers, {}, {"A", "B", "C"}},
        {"without triggers", {0, 0}, AllLayers, {.HitTriggers = false}, {"A", "C"}},
        {"without layer 5", {0, 0}, ~LayerBit(5), {}, {"A", "B"}},
        {"starting inside A", {2, 0}, AllLayers, {}, {"A", "B", "C"}},
        {"starting inside A, not counting it", {2, 0}, AllLayers, {.StartInColliders = false}, {"B", "C"}},
        {"leaving out the asker's own", {2, 0}, AllLayers, {.IgnoreObjects = {Find("A")}}, {"B", "C"}},
        {"leaving out one collider", {0, 0}, AllLayers,
         {.IgnoreColliders = {Find("B")->GetComponent<Collider>().Get()}}, {"A", "C"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(physics.RayCastAll(c.origin, {1, 0}, 10, c.mask, c.options)), c.expected) << c.what;
        // The single cast must agree with the front of the full list under the same filters, so
        // each case checks both calls.
        const auto first = physics.RayCast(c.origin, {1, 0}, 10, c.mask, c.options);
        ASSERT_TRUE(first) << c.what;
        EXPECT_EQ(first->Collider->GetObject().Name(), c.expected.front()) << c.what;
    }
}

TEST_F(QueryTest, RayHitTellsWhereAndHowFar)
{
    // The length limit counts world units, not multiples of the direction. C's near side at 5.5 is
    // within 5.6, and A is reported at 1.5 and not at half of that.
    const auto hits = physics.RayCastAll({0, 0}, {2, 0}, 5.6f); // any length of direction
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_NEAR(hits[0].Distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hits[0].Point.x, 1.5f, 1e-4f);
    EXPECT_EQ(hits[0].Normal, (Vec2{-1, 0}));
    EXPECT_NEAR(hits[2].Distance, 5.5f, 1e-4f);

    // A ray that starts inside a collider reports it at distance 0, at the origin itself, with a
    // normal pointing back against the ray.
    const auto inside = physics.RayCast({2, 0}, {1, 0}, 5);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->Distance, 0);
    EXPECT_EQ(inside->Point, (Vec2{2, 0}));
    EXPECT_EQ(inside->Normal, (Vec2{-1, 0}));

    // This ray stops 0.1 before A's near side at 1.5; the next one goes up at x = 0 and passes to
    // the left of the whole row.
    EXPECT_TRUE(physics.RayCastAll({0, 0}, {1, 0}, 1.4f).empty());
    EXPECT_TRUE(physics.RayCastAll({0, 0}, {0, 1}, 100).empty());
}

TEST_F(QueryTest, CircleOverlapListsNearestFirst)
{
    struct Case {
        const char* what;
        Vec2 centre;
        float radius;
        QueryOptions options;
        std::vector<std::string> expected;
    };
    // Nearness is measured to a box's closest point, which is 0 when the centre is inside it. From
    // 7.5 the gaps are 1 to C, 3 to B and 5 to A, all within 5.2. From 3.9 they are 1.4 to A and
    // 1.6 to C, with B around the centre.
    const Case cases[] = {
        {"reaching all three from the right", {7.5f, 0}, 5.2f, {}, {"C", "B", "A"}},
        {"from between A and B", {3.1f, 0}, 1, {}, {"B", "A"}},
        {"leaving out the asker's own", {3.9f, 0}, 3, {.IgnoreObjects = {Find("B")}}, {"A", "C"}},
        {"without triggers", {3.9f, 0}, 3, {.HitTriggers = false}, {"A", "C"}},
        {"touching nothing", {4, 3}, 1, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(physics.OverlapCircleAll(c.centre, c.radius, AllLayers, c.options)), c.expected) << c.what;
        const auto first = physics.OverlapCircle(c.centre, c.radius, AllLayers, c.options);
        // When nothing is touched, the single form returns a handle that is not alive, matching
        // the empty list.
        EXPECT_EQ(first.IsAlive(), !c.expected.empty()) << c.what;
    }
    EXPECT_EQ(Names(physics.OverlapCircleAll({3.9f, 0}, 3, ~LayerBit(5))), (std::vector<std::string>{"B", "A"}));
}

TEST_F(QueryTest, PointFindsTheColliderItLiesIn)
{
    EXPECT_EQ(physics.OverlapPoint({4.2f, 0.3f})->GetObject().Name(), "B");
    EXPECT_FALSE(physics.OverlapPoint({4.2f, 0.3f}, AllLayers, {.HitTriggers = false}));
    // x = 3 lies in the gap between A, which ends at 2.5, and B, which starts at 3.5.
    EXPECT_FALSE(physics.OverlapPoint({3, 0}));
}

TEST_F(QueryTest, QueriesSeeTransformsMovedSinceTheLastStep)
{
    Object& a = *engine.FindByPath("A");
    a.GetTransform().SetPosition({2, 10});
    EXPECT_EQ(Names(physics.RayCastAll({0, 0}, {1, 0}, 10)), (std::vector<std::string>{"B", "C"}));
    // A is now centred at y = 10, so its underside is at 9.5.
    EXPECT_NEAR(physics.RayCast({2, 0}, {0, 1}, 20)->Distance, 9.5f, 1e-4f);

    a.GetTransform().SetLocalScale({4, 1}); // 4 wide now: from x = 0 to 4
    EXPECT_NEAR(physics.RayCast({-1, 10}, {1, 0}, 10)->Distance, 1.0f, 1e-4f);
    a.GetTransform().SetLocalScale({0, 1}); // squeezed to nothing, it touches nothing
    EXPECT_FALSE(physics.RayCast({-1, 10}, {1, 0}, 10));
    // The collider has to come back after the zero scale. One wide again, its left side is at 1.5,
    // which is 2.5 from the ray's start at -1.
    a.GetTransform().SetLocalScale({1, 1});
    EXPECT_NEAR(physics.RayCast({-1, 10}, {1, 0}, 10)->Distance, 2.5f, 1e-4f);
}

TEST_F(QueryTest, CollidersJoiningAMovedObjectFollowItsNextMoves)
{
    // Between two queries a move is noted once for everything below the object moved; what comes
    // under it after that must follow its later moves all the same.
    Object& carrier = Place("Carrier", {0, 10});
    Object& adopted = Place("Adopted", {2, 30});
    adopted.AddComponent<BoxCollider2D>();
    // This query takes in the scene as placed, so the moves below all fall between it and the next
    // one.
    ASSERT_TRUE(physics.OverlapPoint({2, 30}));

    // The first move comes while the carrier has nothing below it. The second, after both have
    // joined, is the one they must follow.
    carrier.GetTransform().SetPosition({0, 20});
    engine.CreateObject("Born", &carrier)->AddComponent<BoxCollider2D>(); // its transform never set
    adopted.SetParent(&carrier); // keeps its place in the world, (2, 10) from the carrier
    carrier.GetTransform().SetPosition({0, 40});

    const auto at = [&](Vec2 point) {
        const Handle<Collider> found = physics.OverlapPoint(point);
        return found ? found->GetObject().Name() : std::string("nothing");
    };
    // Born sits at the carrier's own origin, and Adopted keeps its offset of (2, 10), which gives
    // (2, 50). The last two checks make sure that nothing is left at the places they had before
    // the final move.
    EXPECT_EQ(at({0, 40}), "Born");
    EXPECT_EQ(at({2, 50}), "Adopted");
    EXPECT_EQ(at({0, 20}), "nothing");
    EXPECT_EQ(at({2, 30}), "nothing");
}

TEST_F(QueryTest, EdgesAndCirclesAreMetToo)
{
    Object& rail = Place("Rail", {0, 5});
    // In the world the rail runs through (-1, 5), (1, 5) and (3, 7). At x = 2 its slope is at y =
    // 6, so the ray that starts at (2, 1) travels 5.
    rail.AddComponent<EdgeCollider2D>(std::vector<Vec2>{{-1, 0}, {1, 0}, {3, 2}});
    Object& ball = Place("Ball", {10, 5});
    ball.AddComponent<CircleCollider2D>(1.0f);

    EXPECT_NEAR(physics.RayCast({0, 0}, {0, 1}, 10)->Distance, 5.0f, 1e-4f);
    EXPECT_NEAR(physics.RayCast({0, 10}, {0, -1}, 10)->Distance, 5.0f, 1e-4f) << "an edge is solid from both sides";
    EXPECT_NEAR(physics.RayCast({2, 1}, {0, 1}, 10)->Distance, 5.0f, 1e-4f);
    EXPECT_NEAR(physics.RayCast({10, 0}, {0, 1}, 10)->Distance, 4.0f, 1e-4f);
    EXPECT_EQ(physics.OverlapPoint({10.5f, 5.5f})->GetObject().Name(), "Ball");
}

} // namespace
