/*
 * Answers geometric questions about a plain list of colliders: what a vertical ray crosses, and
 * which floor segments a circle overlaps on one side. Hits carry indices into the caller's list,
 * so they only make sense against that same list. FirstSegmentOnRay is VerticalRay with a floor
 * filter, while SegmentsInCircle makes its own pass and turns hits into segment numbers.
 */
#include "lib/Queries.h"

#include <algorithm>

namespace brimvale::game::level_tool {

std::vector<Hit> VerticalRay(const std::vector<Collider>& colliders, engine::Vec2 origin, bool up, float length,
                             int ignoreObject, const ColliderFilter& accept)
{
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        const Collider& collider = colliders[i];
        if (collider.Object == ignoreObject || (accept && !accept(collider))) {
            continue;
        }
        const std::optional<Interval> span = collider.Form.VerticalSpan(origin.x);
        if (!span) {
            continue;
        }
        if (up) {
            // Touching either end of the ray counts. Going up from y 2 over length 3, a span of 5
            // to 6 is kept at distance 3, while a span of 1 to 4 contains the origin and its -1 is
            // raised to 0.
            if (span->High < origin.y || span->Low > origin.y + length) {
                continue;
            }
            hits.push_back({i, std::max(0.0f, span->Low - origin.y)});
        } else {
            if (span->Low > origin.y || span->High < origin.y - length) {
                continue;
            }
            hits.push_back({i, std::max(0.0f, origin.y - span->High)});
        }
    }
    // Stable, so that colliders at equal distance keep their list order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.Distance < b.Distance; });
    return hits;
}

std::optional<int> FirstSegmentOnRay(const std::vector<Collider>& colliders, engine::Vec2 origin, bool up, float length,
                                     int ignoreObject)
{
    // The game's neighbour rays look at floors only (a thing standing on a tile never hides the
    // floor above it).
    const std::vector<Hit> hits =
        VerticalRay(colliders, origin, up, length, ignoreObject, [](const Collider& c) { return c.Segment >= 0; });
    if (hits.empty()) {
        return std::nullopt;
    }
    return colliders[hits.front().Index].Segment;
}

std::vector<int> SegmentsInCircle(const std::vector<Collider>& colliders, engine::Vec2 centre, float radius,
                                  int ignoreObject, int side)
{
    std::vector<Hit> found;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        const Collider& collider = colliders[i];
        if (collider.Object == ignoreObject) {
            continue;
        }
        const float skin = collider.Form.Kind == ShapeKind::Circle ? 0.0f : Skin;
        // A polygon 0.505 from the centre overlaps a circle of radius 0.5, since 0.505 - 0.5 -
        // 0.01 is below zero.
        const float distance = collider.Form.DistanceTo(centre) - radius - skin;
        if (distance >= 0) {
            continue;
        }
        // The object's position is compared, not the shape's outline; an object with exactly the
        // centre's x falls on neither side.
        const float x = collider.ObjectPosition.x;
        if (side < 0 ? x < centre.x : x > centre.x) {
            found.push_back({i, 0.0f});
        }
    }
    // Every overlap is at distance 0 once the radii are taken off: creation order decides.
    std::vector<int> segments;
    for (const Hit& hit : found) {
        const int segment = colliders[hit.Index].Segment;
        if (segment >= 0 && std::find(segments.begin(), segments.end(), segment) == segments.end()) {
            segments.push_back(segment);
        }
    }
    return segments;
}

} // namespace brimvale::game::level_tool
