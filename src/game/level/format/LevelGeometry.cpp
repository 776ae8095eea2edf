/*
 * Holds the arithmetic of floor segments: converting between map pixels and world units, and
 * deriving tile positions, surface heights and contacts from a segment's start, tile count and
 * type. Everything about slope goes through RisePerTile, so roads and stairs share the same
 * formulas.
 */
#include "game/level/format/LevelGeometry.h"

#include <algorithm>
#include <cmath>

namespace brimvale::game::level_geometry {

// Map y runs down and world y up, hence the flip: a point at the map's bottom edge gets world y 0.
engine::Vec2 MapToWorld(double mapX, double mapY, double mapPixelHeight) {
    return {static_cast<float>(mapX / PixelsPerUnit), static_cast<float>((mapPixelHeight - mapY) / PixelsPerUnit)};
}

engine::Vec2 WorldToMap(engine::Vec2 world, double mapPixelHeight) {
    return {static_cast<float>(world.x * PixelsPerUnit), static_cast<float>(mapPixelHeight - world.y * PixelsPerUnit)};
}

float RisePerTile(const SegmentDefinition& segment) {
    return segment.ElementType == ElementType::Stairs ? StairRisePerTile : 0.0f;
}

// An index equal to `Tiles` is valid and gives the point just past the last tile, which SegmentEnd
// uses.
engine::Vec2 TileStart(const SegmentDefinition& segment, std::int32_t index) {
    const auto i = static_cast<float>(index);
    return {segment.Start.x + i * TileWidth, segment.Start.y + i * RisePerTile(segment)};
}

engine::Vec2 SegmentEnd(const SegmentDefinition& segment) { return TileStart(segment, segment.Tiles); }

// `x` is not limited to the segment; beyond its ends the slope simply continues, so callers clamp
// first.
float SurfaceHeightAt(const SegmentDefinition& segment, float x) {
    return segment.Start.y + (x - segment.Start.x) * RisePerTile(segment) / TileWidth;
}

bool StandsOn(const SegmentDefinition& segment, engine::Vec2 point) {
    const engine::Vec2 end = SegmentEnd(segment);
    if (point.x < segment.Start.x - ContactTolerance || point.x > end.x + ContactTolerance) {
        return false;
    }
    const float x = std::clamp(point.x, segment.Start.x, end.x);
    return std::abs(point.y - SurfaceHeightAt(segment, x)) <= ContactTolerance;
}

bool LeadsOnto(const SegmentDefinition& segment, const SegmentDefinition& next) {
    return (next.Start - SegmentEnd(segment)).Length() <= ContactTolerance;
}

bool Overlap(const SegmentDefinition& a, const SegmentDefinition& b) {
    const float from = std::max(a.Start.x, b.Start.x);
    const float to = std::min(SegmentEnd(a).x, SegmentEnd(b).x);
    if (to - from <= ContactTolerance) {
        return false; // apart, or only touching end to start
    }
    // Both surfaces are straight over the shared stretch, so their vertical gap is too: it is
    // smallest at one end of the stretch, or zero where they cross.
    const float gapFrom = SurfaceHeightAt(a, from) - SurfaceHeightAt(b, from);
    const float gapTo = SurfaceHeightAt(a, to) - SurfaceHeightAt(b, to);
    // Gaps of -1 and 2 mean the surfaces cross. A gap of exactly 0 counts as positive here; if the
    // signs then agree, the thickness test below catches it.
    if ((gapFrom < 0) != (gapTo < 0)) {
        return true;
    }
    return std::min(std::abs(gapFrom), std::abs(gapTo)) < FloorThickness;
}

} // namespace brimvale::game::level_geometry
