// The level tool's model, checker and solver (tools/levels/lib).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/level/combat/PowerArithmetic.h"
#include "game/level/format/LevelFile.h"
#include "lib/Checker.h"
#include "lib/Solver.h"

namespace {

using namespace brimvale::game;
using namespace brimvale::game::level_tool;
using Plan = std::optional<std::vector<std::int32_t>>;

const std::string Fixtures = BRIMVALE_SOURCE_DIR "/tests/tools/data/solver/";

LevelModel Load(const std::string& file)
{
    return LevelModel(LoadLevelFile(Fixtures + file), LoadTrapTimings(BRIMVALE_SOURCE_DIR "/assets"),
                      LoadRunSpeeds(BRIMVALE_SOURCE_DIR "/assets"));
}

struct SolverCase {
    const char* File;
    Plan Win;
    Plan Lose;
    Plan Stuck = std::nullopt; // a shortest order into a dead end
    std::size_t DeadEnds = 0;
};

class LevelSolverTest : public ::testing::TestWithParam<SolverCase> {};

// Each fixture's shortest win, loss and dead end, as the real game plays them (tap ids from the map).
TEST_P(LevelSolverTest, FindsTheShortestWinLossAndDeadEnd)
{
    const Solution solution = Solve(Load(GetParam().File));
    EXPECT_EQ(solution.Win, GetParam().Win);
    EXPECT_EQ(solution.Lose, GetParam().Lose);
    EXPECT_EQ(solution.Stuck, GetParam().Stuck);
    EXPECT_EQ(solution.DeadEnds, GetParam().DeadEnds);
    EXPECT_EQ(solution.Unsafe, 0u) << (solution.UnsafeReasons.empty() ? "" : solution.UnsafeReasons.front());
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LevelSolverTest,
    ::testing::Values(
        // The goblin is too strong until the hero jumps up for the sword and drops back down.
        SolverCase{"sword_upstairs.tmj", std::vector<std::int32_t>{5, 4}, std::vector<std::int32_t>{4}},
        // What stands in the way is met first, whatever was tapped; a negative enemy lowers him.
        SolverCase{"in_the_way.tmj", std::vector<std::int32_t>{5, 5, 5}, std::nullopt},
        // A wall that would cost all his power, passed after a multiplier upstairs.
        SolverCase{"wall_and_double.tmj", std::vector<std::int32_t>{4, 5, 5}, std::vector<std::int32_t>{5}},
        // KillAll: once past the wolf upstairs the hero has nothing left to tap, neither won nor lost.
        SolverCase{"stranded.tmj", std::vector<std::int32_t>{4, 5}, std::nullopt, std::vector<std::int32_t>{5}, 1},
        // The same with a bear at the far end, strong enough only for a hero who took the wolf:
        // the wrong order now ends in a fight he loses.
        SolverCase{"stranded_mended.tmj", std::vector<std::int32_t>{4, 5, 6}, std::vector<std::int32_t>{5, 6}}),
    [](const ::testing::TestParamInfo<SolverCase>& param) {
        const std::string file = param.param.File;
        return file.substr(0, file.find('.'));
    });

TEST(LevelSolver, ReplayingAPlanEndsAsTheSearchSaid)
{
    const LevelModel level = Load("sword_upstairs.tmj");
    const std::vector<TapResult> played = ReplayPlan(level, {5, 4});
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].Result, Outcome::Waits);
    EXPECT_EQ(played[0].Next.Power, 5);
    EXPECT_FLOAT_EQ(played[0].Next.Y, 4.0f); // on the floor above, where the sword was
    EXPECT_EQ(played[1].Result, Outcome::Won);
}

// Two hundredfold shields on a hero of the largest authored power would carry him past 32 bits;
// the model holds him at the game's MaxPower, so the wall after still takes its share, as in play.
TEST(LevelSolver, PowersBeyondThirtyTwoBitsAreHeldAtTheMaximum)
{
    const LevelModel level = Load("hundredfold_twice.tmj");
    const std::vector<TapResult> played = ReplayPlan(level, {4, 7, 5, 5});
    ASSERT_EQ(played.size(), 4u);
    EXPECT_EQ(played[0].Next.Power, 100000000);
    EXPECT_EQ(played[1].Next.Power, MaxPower);
    EXPECT_EQ(played[3].Result, Outcome::Won);
    EXPECT_EQ(played[3].Next.Power, MaxPower - 1000000);
}

// A long weapon taken just before an enemy reaches it at once: the model will not guess which
// the game resolves first, and the checker names the pair.
TEST(LevelSolver, ThingsTooCloseMakeTheTapUnsafeAndFailTheCheck)
{
    const LevelModel level = Load("crowded.tmj");
    const Solution solution = Solve(level);
    EXPECT_FALSE(solution.Win);
    EXPECT_GT(solution.Unsafe, 0u);
    const std::vector<std::string> problems = CheckAuthoringRules(level);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("object 4 \"spear\" (Weapon): stands too close to object 3 \"wolf\" (Enemy)"),
              std::string::npos)
        << problems[0];
    EXPECT_TRUE(CheckAuthoringRules(Load("sword_upstairs.tmj")).empty());
}

// A drop from the upper floor switches on the floors below it, and the shelf's before-list holds
// the upper floor again, so in the game he never leaves it. The shelf is found below the upper
// floor although its guard stands over the tile the ray passes (rays see floors only) and the
// ray runs along the shelf's side.
TEST(LevelSolver, AFloorSwitchedBackOnUnderTheJumpingHeroMakesTheDropUnsafe)
{
    const LevelModel level = Load("held_by_a_neighbour.tmj");
    const Floor& upper = level.Floors()[0];
    EXPECT_EQ(upper.Below, (std::vector<int>{1, 2})) << "the lower floor and the shelf";
    const Solution solution = Solve(level);
    EXPECT_EQ(solution.Win, (std::vector<std::int32_t>{7}));
    ASSERT_EQ(solution.Unsafe, 1u);
    EXPECT_NE(solution.UnsafeReasons.front().find("still holds the hero"), std::string::npos)
        << solution.UnsafeReasons.front();
}

// The middle floor lies exactly 3 below the top floor's start, so the top floor's before-list holds
// it: the drop of the floors above as the hero lands on the middle floor also drops the middle
// floor, and in the game he falls through it out of the level.
TEST(LevelSolver, AFloorSwitchedOffUnderTheLandingHeroMakesTheJumpUpUnsafe)
{
    const LevelModel level = Load("through_the_floor.tmj");
    EXPECT_EQ(level.Floors()[2].Before, (std::vector<int>{1})) << "the middle floor, at the search's radius";
    const Solution solution = Solve(level);
    EXPECT_FALSE(solution.Win);
    ASSERT_EQ(solution.Unsafe, 1u);
    EXPECT_NE(solution.UnsafeReasons.front().find("switches off object 2 \"middle\" (Road) under the hero"),
              std::string::npos)
        << solution.UnsafeReasons.front();
}

// The run through a trap is as long as the game's configured speed makes it: a faster hero
// needs more room after the same trap.
TEST(LevelChecker, TheRunThroughATrapTakesTheConfiguredSpeed)
{
    const std::string file = BRIMVALE_SOURCE_DIR "/assets/levels/arrow_corridor.tmj";
    const TrapTimings timings = LoadTrapTimings(BRIMVALE_SOURCE_DIR "/assets");
    const RunSpeeds shipped = LoadRunSpeeds(BRIMVALE_SOURCE_DIR "/assets");
    EXPECT_TRUE(CheckAuthoringRules(LevelModel(LoadLevelFile(file), timings, shipped)).empty());
    const std::vector<std::string> problems =
        CheckAuthoringRules(LevelModel(LoadLevelFile(file), timings, {shipped.Road * 4, shipped.Stair * 4}));
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("object 7 \"arrows\" (Trap): its run-through (6 units)"), std::string::npos)
        << problems.front();
}

} // namespace
