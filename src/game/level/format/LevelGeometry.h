#pragma once

#include <cstdint>

#include "engine/core/Vec2.h"
#include "game/level/format/LevelDefinition.h"

namespace brimvale::game::level_geometry {

// The scale between a map and the world: 100 map pixels are one world unit. Maps measure y
// downwards from their top edge; the world measures y upwards from the map's bottom edge.
inline constexpr double PixelsPerUnit = 100.0;

// Tile sizes, in world units. A road tile is one unit wide; a stair tile is one unit wide
// and climbs half a unit, so a stair of six tiles climbs one storey.
inline constexpr float TileWidth = 1.0f;
inline constexpr float StairRisePerTile = 0.5f;
// The tiles' depth below their walking surface. Two segments closer than this vertically,
// over a shared stretch of x, would be one solid lump.
inline constexpr float FloorThickness = 0.5f;
// The authored distance between storeys. The hero treats a target more than 2 units above
// or below him as being on another floor, so storeys must lie further apart than that.
inline constexpr float StoreyHeight = 3.0f;
// How far a point may lie from a walking surface, or a stair's top from the next segment's
// start, and still count as touching it: 5 map pixels, below what a designer can see.
inline constexpr float ContactTolerance = 0.05f;

// How far from the map's origin anything may be placed, in map pixels: ten thousand units,
// far beyond any tower, and small enough that world positions keep their precision as floats.
inline constexpr double MaxMapPixels = 1'000'000.0;

// `mapPixelHeight` is the map's height in pixels (height x tileheight).
engine::Vec2 MapToWorld(double mapX, double mapY, double mapPixelHeight);
engine::Vec2 WorldToMap(engine::Vec2 world, double mapPixelHeight);

// The climb of one tile: 0 for a road, StairRisePerTile for a stair.
float RisePerTile(const SegmentDefinition& segment);

// The left end of tile `index`'s walking surface (index 0 is the segment's Start).
engine::Vec2 TileStart(const SegmentDefinition& segment, std::int32_t index);

// The right end of the segment's walking surface: a stair's top end.
engine::Vec2 SegmentEnd(const SegmentDefinition& segment);

// Height of the walking surface at `x`, for x within the segment's span.
float SurfaceHeightAt(const SegmentDefinition& segment, float x);

// The point lies within the segment's span (ends included) and on its walking surface.
bool StandsOn(const SegmentDefinition& segment, engine::Vec2 point);

// `next` starts where `segment` ends, so the hero runs from one onto the other.
bool LeadsOnto(const SegmentDefinition& segment, const SegmentDefinition& next);

// The two segments share a stretch of x (more than a touching end) over which their
// surfaces come closer than FloorThickness, or cross.
bool Overlap(const SegmentDefinition& a, const SegmentDefinition& b);

} // namespace brimvale::game::level_geometry
