// The query half of PhysicsWorld: rays, circles and points. Box2D hands candidates over in the
// order of its trees; everything here is sorted afterwards, so results never depend on it.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace brimvale::engine {

namespace {

// The user data is cast without a check, so each fixture in this world has to carry a Collider
// pointer there.
Collider* ColliderOf(b2Fixture* fixture)
{
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

bool Finite(Vec2 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// A candidate found by Box2D, with the serial of its collider for ties.
struct Found {
    Collider* Owner;
    // For rays this stays 0 until RayCastAll has filtered the hits and copies the collider's
    // serial in.
    std::uint64_t Serial;
    float Distance;
    Vec2 Point;
    Vec2 Normal;
};

// Nearest first, then earliest in the world; one entry per collider (its nearest piece).
void SortAndMerge(std::vector<Found>& found)
{
    // Distances are compared exactly, and the serial settles equal ones: hits at 2.0 (serial 7),
    // 2.0 (serial 3) and 1.5 (serial 9) come out as 9, 3, 7.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.Distance != b.Distance ? a.Distance < b.Distance : a.Serial < b.Serial;
    });
    std::vector<Found> unique;
    for (const Found& f : found) {
        // The list is already sorted, so the first entry met for a collider is its nearest and
        // later ones can be dropped.
        const bool seen = std::any_of(unique.begin(), unique.end(), [&](const Found& u) { return u.Owner == f.Owner; });
        if (!seen) {
            unique.push_back(f);
        }
    }
    found = std::move(unique);
}

template <class Fn>
class AabbVisitor final : public b2QueryCallback {
public:
    explicit AabbVisitor(Fn fn) : fn_(std::move(fn)) {}
    bool ReportFixture(b2Fixture* fixture) override
    {
        fn_(fixture);
        // True asks Box2D to go on; false would end the query at this fixture.
        return true;
    }

private:
    Fn fn_;
};

// Yields candidates only: Box2D compares the box with the enlarged boxes in its tree, so callers
// must test the real shape. A fixture with several children, such as a chain, may be reported more
// than once.
template <class Fn>
void ForEachFixtureNear(b2World& world, Vec2 low, Vec2 high, Fn fn)
{
    AabbVisitor<Fn> visitor(std::move(fn));
    b2AABB box;
    box.lowerBound.Set(low.x, low.y);
    box.upperBound.Set(high.x, high.y);
    world.QueryAABB(&visitor, box);
}

class RayCollector final : public b2RayCastCallback {
public:
    explicit RayCollector(float length) : length_(length) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override
    {
        Collider* c = ColliderOf(fixture);
        // Box2D gives the hit as a fraction of the ray, so 0.25 on a ray of 8 metres becomes a
        // distance of 2.
        Hits.push_back({c, 0, fraction * length_, {point.x, point.y}, {normal.x, normal.y}});
        return 1.0f; // keep the whole ray: filtering and ordering come afterwards
    }
    std::vector<Found> Hits;

private:
    float length_;
};

} // namespace

std::vector<RayHit> PhysicsWorld::RayCastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask,
                                             const QueryOptions& options)
{
    const float length = direction.Length();
    // Written as a negation so that a length that is not a number is refused as well.
    if (!Finite(origin) || !Finite(direction) || !(length > 0)) {
        throw std::invalid_argument("RayCast: the origin must be finite and the direction finite and not zero");
    }
    // Infinity passes this check and is cut down to LongestRay below.
    if (std::isnan(distance) || distance < 0) {
        throw std::invalid_argument("RayCast: the distance must be 0 or more");
    }
    // Comes before any Box2D call, otherwise objects moved since the last step would be met at
    // their old places.
    SyncTransforms();
    const Vec2 unit = direction / length;
    const float reach = std::min(distance, LongestRay);

    RayCollector collector(reach);
    // Box2D does not take a ray of no length. With distance 0 only the test for colliders around
    // the origin is left.
    if (reach > 0) {
        const Vec2 end = origin + unit * reach;
        world_->RayCast(&collector, {origin.x, origin.y}, {end.x, end.y});
    }
    if (options.StartInColliders) {
        // Box2D's rays do not see the shape they start in; the game's do, at distance 0.
        const b2Vec2 at(origin.x, origin.y);
        // The small box only gathers candidates; TestPoint then decides with the exact origin.
        const Vec2 slack{b2_linearSlop, b2_linearSlop};
        ForEachFixtureNear(*world_, origin - slack, origin + slack, [&](b2Fixture* fixture) {
            if (fixture->TestPoint(at)) {
                collector.Hits.push_back({ColliderOf(fixture), 0, 0.0f, origin, -unit});
            }
        });
    }

    std::vector<Found> hits;
    for (Found& f : collector.Hits) {
        // Filtering happens here and not in the collector, so a refused collider never hides one
        // behind it.
        if (Accepts(*f.Owner, layerMask, options)) {
            f.Serial = f.Owner->serial_;
            hits.push_back(f);
        }
    }
    // A collider made of several pieces, or met both at its start and along the ray, is cut down
    // to one hit here.
    SortAndMerge(hits);
    std::vector<RayHit> result;
    result.reserve(hits.size());
    for (const Found& f : hits) {
        result.push_back({HandleTo(f.Owner), f.Point, f.Normal, f.Distance});
    }
    return result;
}

std::optional<RayHit> PhysicsWorld::RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask,
                                            const QueryOptions& options)
{
    // Runs the whole query and keeps the front, so ties between equally near colliders fall the
    // same way as in RayCastAll.
    std::vector<RayHit> all = RayCastAll(origin, direction, distance, layerMask, options);
    if (all.empty()) {
        return std::nullopt;
    }
    return all.front();
}

std::vector<Handle<Collider>> PhysicsWorld::OverlapCircleAll(Vec2 centre, float radius, LayerMask layerMask,
                                                             const QueryOptions& options)
{
    // Radius 0 is allowed and tests the centre alone.
    if (!Finite(centre) || !std::isfinite(radius) || radius < 0) {
        throw std::invalid_argument("OverlapCircle: the centre must be finite and the radius 0 or more");
    }
    SyncTransforms();
    b2CircleShape circle;
    circle.m_radius = radius;
    circle.m_p.Set(centre.x, centre.y);
    // The circle's centre is already in world coordinates, so it needs no transform of its own.
    const b2Transform identity(b2Vec2_zero, b2Rot(0.0f));

    std::vector<Found> found;
    ForEachFixtureNear(*world_, centre - Vec2{radius, radius}, centre + Vec2{radius, radius}, [&](b2Fixture* fixture) {
        Collider* c = ColliderOf(fixture);
        if (!Accepts(*c, layerMask, options)) {
            return;
        }
        const b2Shape* shape = fixture->GetShape();
        const b2Transform& placed = fixture->GetBody()->GetTransform();
        // A chain has one child per segment, and each overlapping one adds an entry; SortAndMerge
        // keeps the nearest.
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            if (!b2TestOverlap(&circle, 0, shape, child, identity, placed)) {
                continue;
            }
            // Ordered by how far the collider is from the centre (0 when it covers it).
            b2DistanceInput input;
            // The query circle is reduced to its centre with radius 0, while the shape keeps its
            // own. A centre 3 metres from the middle of a round collider of radius 1 gets distance
            // 2, whatever the query radius.
            input.proxyA.Set(&circle.m_p, 1, 0.0f);
            input.proxyB.Set(shape, child);
            input.transformA = identity;
            input.transformB = placed;
            input.useRadii = true;
            b2SimplexCache cache;
            // b2Distance reads the cache as a starting guess; a count of 0 tells it there is none.
            cache.count = 0;
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            found.push_back({c, c->serial_, output.distance, {}, {}});
        }
    });
    SortAndMerge(found);
    std::vector<Handle<Collider>> result;
    result.reserve(found.size());
    for (const Found& f : found) {
        result.push_back(HandleTo(f.Owner));
    }
    return result;
}

Handle<Collider> PhysicsWorld::OverlapCircle(Vec2 centre, float radius, LayerMask layerMask, const QueryOptions& options)
{
    std::vector<Handle<Collider>> all = OverlapCircleAll(centre, radius, layerMask, options);
    // The list is sorted, so the front is the nearest; with no overlap the caller gets a default
    // handle.
    return all.empty() ? Handle<Collider>() : all.front();
}

Handle<Collider> PhysicsWorld::OverlapPoint(Vec2 point, LayerMask layerMask, const QueryOptions& options)
{
    if (!Finite(point)) {
        throw std::invalid_argument("OverlapPoint: the point must be finite");
    }
    SyncTransforms();
    const b2Vec2 at(point.x, point.y);
    const Vec2 slack{b2_linearSlop, b2_linearSlop};
    Collider* earliest = nullptr;
    ForEachFixtureNear(*world_, point - slack, point + slack, [&](b2Fixture* fixture) {
        Collider* c = ColliderOf(fixture);
        // The lowest serial wins whatever order Box2D reports in. Edges and chains fail TestPoint,
        // so they are never picked.
        if (fixture->TestPoint(at) && Accepts(*c, layerMask, options) &&
            (earliest == nullptr || c->serial_ < earliest->serial_)) {
            earliest = c;
        }
    });
    return HandleTo(earliest);
}

} // namespace brimvale::engine
