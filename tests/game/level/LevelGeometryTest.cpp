/*
 * Checks the arithmetic that turns map pixels into world positions and lays segments out, with no
 * engine or level running. Roads and stairs are plain values: a start point and a number of tiles,
 * each one unit wide. From these the functions derive ends, surface heights, overlaps and which
 * segment leads onto which.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/level/format/LevelGeometry.h"

namespace brimvale::game {
namespace {

using engine::Vec2;
namespace geometry = level_geometry;

// The name is left empty and the start flag false, since the results here depend on kind, position
// and length.
SegmentDefinition Road(Vec2 start, int tiles) { return {{}, ElementType::Roads, start, tiles, false}; }

SegmentDefinition Stair(Vec2 start, int tiles) { return {{}, ElementType::Stairs, start, tiles, false}; }

TEST(LevelGeometryTest, MapPixelsBecomeWorldUnitsWithYUpFromTheBottomEdge) {
    // A map 600 pixels high: its top-left corner is 6 units up, its bottom-left the origin.
    EXPECT_EQ(geometry::MapToWorld(0, 0, 600), Vec2(0, 6));
    EXPECT_EQ(geometry::MapToWorld(0, 600, 600), Vec2(0, 0));
    // 100 pixels make a unit, and y is measured up from the bottom: 250 / 100 = 2.5 and (600 -
    // 450) / 100 = 1.5.
    EXPECT_EQ(geometry::MapToWorld(250, 450, 600), Vec2(2.5f, 1.5f));
    EXPECT_EQ(geometry::WorldToMap({2.5f, 1.5f}, 600), Vec2(250, 450));
}

TEST(LevelGeometryTest, RoadsRunRightAndStairsClimbOneStoreyInSixTiles) {
    const auto road = Road({1, 1}, 4);
    EXPECT_EQ(geometry::TileStart(road, 0), Vec2(1, 1));
    EXPECT_EQ(geometry::TileStart(road, 3), Vec2(4, 1));
    EXPECT_EQ(geometry::SegmentEnd(road), Vec2(5, 1));

    const auto stair = Stair({5, 1}, 6);
    // Each stair tile rises half a unit, so tile 2 begins at 1 + 2 * 0.5 = 2, and six tiles climb
    // 3.
    EXPECT_EQ(geometry::TileStart(stair, 2), Vec2(7, 2));
    EXPECT_EQ(geometry::SegmentEnd(stair), Vec2(11, 1 + geometry::StoreyHeight));
    EXPECT_FLOAT_EQ(geometry::SurfaceHeightAt(stair, 8), 2.5f);
    // A storey must be more than the 2 units within which the hero runs to a target.
    EXPECT_GT(geometry::StoreyHeight, 2.0f);
}

TEST(LevelGeometryTest, ThingsStandOnTheWalkingSurfaceIncludingTheEnds) {
    const auto stair = Stair({5, 1}, 6);
    EXPECT_TRUE(geometry::StandsOn(stair, {5, 1}));
    EXPECT_TRUE(geometry::StandsOn(stair, {8, 2.5f}));
    // The top is at 4, so 0.04 above the surface is tolerated, while 0.1 above it, two lines on,
    // is not.
    EXPECT_TRUE(geometry::StandsOn(stair, {11, 4.04f}));
    EXPECT_FALSE(geometry::StandsOn(stair, {8, 2.6f}));  // floating
    EXPECT_FALSE(geometry::StandsOn(stair, {8, 1}));     // under the stair
    EXPECT_FALSE(geometry::StandsOn(stair, {11.1f, 4})); // past its top
}

struct OverlapCase {
    // Becomes part of the test's name, which in GoogleTest may hold only letters, digits and
    // underscores and must be unique within the suite; hence no spaces.
    std::string name;
    SegmentDefinition a;
    SegmentDefinition b;
    bool overlap;
};

// Segments that merely touch end to end do not overlap. The crossing stair climbs from 2,0 and
// reaches the road's height of 2 at x 6, while the one passing above starts a full unit higher
// than its road.
const OverlapCase kOverlapCases[] = {
    {"RoadThenRoad", Road({1, 1}, 4), Road({5, 1}, 2), false},
    {"RoadThenStair", Road({1, 1}, 4), Stair({5, 1}, 6), false},
    {"StoreyAbove", Road({1, 1}, 4), Road({1, 4}, 4), false},
    {"ThinnerThanAFloorAbove", Road({1, 1}, 4), Road({2, 1.4f}, 4), true},
    {"SameLine", Road({1, 1}, 4), Road({3, 1}, 4), true},
    {"StairCrossingARoad", Road({1, 2}, 8), Stair({2, 0}, 6), true},
    {"StairPassingWellAbove", Road({1, 0}, 8), Stair({2, 1}, 6), false},
    {"StairRisingOffARoadsMiddle", Road({1, 1}, 8), Stair({4, 1}, 6), true},
};

class SegmentOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

// Overlap has to be symmetric, so a rule that treats roads and stairs differently must give the
// same answer in either order.
TEST_P(SegmentOverlapTest, BothWaysRound) {
    const auto& c = GetParam();
    EXPECT_EQ(geometry::Overlap(c.a, c.b), c.overlap);
    EXPECT_EQ(geometry::Overlap(c.b, c.a), c.overlap);
}

INSTANTIATE_TEST_SUITE_P(Segments, SegmentOverlapTest, ::testing::ValuesIn(kOverlapCases),
                         [](const auto& named) { return named.param.name; });

TEST(LevelGeometryTest, AStairLeadsOntoWhatStartsAtItsTop) {
    const auto stair = Stair({5, 1}, 6);
    EXPECT_TRUE(geometry::LeadsOnto(stair, Road({11, 4}, 3)));
    EXPECT_FALSE(geometry::LeadsOnto(stair, Road({11.5f, 4}, 3)));
    // The road must begin at the stair's top, 11,4. This one passes through that point but starts
    // a unit before it.
    EXPECT_FALSE(geometry::LeadsOnto(stair, Road({10, 4}, 3)));
}

} // namespace
} // namespace brimvale::game
