/*
 * Checks how the segments of a built level are linked: which roads lie above and below each other,
 * which segments continue which, and what can be reached through those links. The same links
 * decide which colliders switch on together, so the cases look at collider state as well as at the
 * lists. Levels are built through Play and nothing is tapped; the cases question the segments
 * directly.
 */
#include <gtest/gtest.h>

#include "game/level/LevelPlayFixture.h"
#include "game/level/floors/Element.h"
#include "game/level/floors/LevelQueries.h"
#include "game/level/targets/Enemy.h"
#include "game/level/targets/Item.h"

namespace brimvale::testing {
namespace {

using namespace towers;

bool IsOn(game::Elements& segment)
{
    // The collider is dereferenced unchecked, so this is for segments whose object carries one.
    return segment.GetObject().GetComponent<engine::Collider>()->IsEnabled();
}

// Works for lists of segments and of items alike, as it needs just elements that lead to a named
// object. List order is kept, so comparing the result checks order and count along with
// membership.
template <class List>
std::vector<std::string> Names(const List& list)
{
    std::vector<std::string> names;
    for (const auto& s : list) {
        names.push_back(s->GetObject().Name());
    }
    return names;
}

using Names_ = std::vector<std::string>;

TEST_F(LevelPlayTest, FloorsFindTheRoadsStraightAboveAndBelowAndTheSegmentsThatContinueThem)
{
    Json map = Stack("Tower", 0);
    // The coordinates have to meet for the links to form: the stair starts at 11,1 where the
    // ground road ends, and climbs six tiles to 17,4, where the upper road begins.
    Stair(map, 5, "stair", 11, 1);
    Road(map, 6, "upper", 17, 4, 3);
    Thing(map, 7, "tower", "Tower", 19, 4);
    Play(map);
    EXPECT_EQ(Names(Segment("ground").ElementssAbove), Names_{"middle"});
    EXPECT_EQ(Names(Segment("middle").ElementssAbove), Names_{"top"});
    EXPECT_EQ(Names(Segment("middle").ElementssBelow), Names_{"ground"});
    EXPECT_EQ(Names(Segment("top").ElementssBelow), Names_{"middle"});
    EXPECT_EQ(Names(Segment("ground").ElementEnd->ElementsRight), Names_{"stair"});
    EXPECT_EQ(Names(Segment("stair").ElementEnd->ElementsRight), Names_{"upper"});
    EXPECT_EQ(Names(Segment("upper").ElementsBefore), Names_{"stair"});
    EXPECT_EQ(Names(Segment("upper").Items), Names_{"tower"});
    EXPECT_TRUE(IsOn(Segment("ground")));
    EXPECT_FALSE(IsOn(Segment("middle"))) << "only start segments are solid on the first frame";
}

// ground road A, then B at the same height, a stair up from B's end onto road C; the hero waits
// on a shelf above them all.
Json Steps()
{
    Json map = Map("Goblin");
    // The pieces join end to end: A covers x 1 to 5, B 5 to 8, the stair 8 to 14 while rising from
    // 1 to 4, and C 14 to 17. The goblin at 16 therefore stands on C.
    Road(map, 1, "A", 1, 1, 4);
    Road(map, 2, "B", 5, 1, 3);
    Stair(map, 3, "S", 8, 1);
    Road(map, 4, "C", 14, 4, 3);
    Road(map, 5, "shelf", 1, 7, 3, true);
    HeroAt(map, 6, 2, 7);
    Enemy(map, 7, "goblin", 16, 4, "Goblin");
    return map;
}

TEST_F(LevelPlayTest, SwitchingOnASegmentBringsTheStairLeadingToItButNotItsNeighbourAtTheSameHeight)
{
    Play(Steps());
    EXPECT_EQ(Names(Segment("B").ElementsBefore), Names_{"A"});
    // A comes before B in the chain, yet it must stay off: the links alone do not decide, the
    // difference in height does.
    Segment("B").EnableAll(true);
    EXPECT_TRUE(IsOn(Segment("B")));
    EXPECT_FALSE(IsOn(Segment("A")));
    Segment("C").EnableAll(true);
    EXPECT_TRUE(IsOn(Segment("S")));
    engine::Object& lastTile = Segment("S").ElementEnd->GetObject();
    EXPECT_TRUE(lastTile.GetComponent<engine::Collider>()->IsEnabled()) << "the whole chain follows";
}

TEST_F(LevelPlayTest, ATargetCountsAsReachableUpAStairButNeverDownFromAbove)
{
    Play(Steps());
    engine::Object& goblin = Named("goblin");
    EXPECT_TRUE(Segment("C").HasTarget(goblin, false));
    // The second argument decides whether a climb counts. From B the goblin is up the stair, so
    // the answer flips with it, while from C, where he stands, no climb is needed.
    EXPECT_TRUE(Segment("B").HasTarget(goblin, true));
    EXPECT_FALSE(Segment("B").HasTarget(goblin, false));
    EXPECT_TRUE(Segment("A").HasTarget(goblin, true)) << "through B, which continues it";
    EXPECT_FALSE(Segment("shelf").HasTarget(goblin, false)) << "the shelf leads nowhere";
}

TEST_F(LevelPlayTest, WithNoRoadAheadUnderTheHeroTheFloorChainsAreEmpty)
{
    Json map = Map("Tower");
    Road(map, 1, "floor", 1, 1, 3, true);
    Road(map, 2, "above", 1, 4, 3);
    HeroAt(map, 3, 3.5, 1);
    Thing(map, 4, "tower", "Tower", 3.8, 1);
    Play(map);
    // Establishes that the floor does have a road above it, so the empty answers below come from
    // where the hero stands, at 3.5 on a floor ending at 4, and not from missing links.
    ASSERT_EQ(Names(Segment("floor").ElementssAbove), Names_{"above"});
    EXPECT_EQ(game::LevelQueries::GetRoadsHero(Hero().GetObject()), nullptr);
    EXPECT_TRUE(game::LevelQueries::GetRoadsAboveHero(Hero().GetObject()).empty());
    EXPECT_TRUE(game::LevelQueries::GetRoadsBelowHero(Hero().GetObject()).empty());
}

} // namespace
} // namespace brimvale::testing
