// The level tool's judgements of a puzzle: naive players, order traps, winning orders,
// fingerprints, and the rules the game's level list is held to.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/level/format/LevelFile.h"
#include "lib/Checker.h"
#include "lib/Judge.h"
#include "lib/ListRules.h"

namespace {

using namespace brimvale::game;
using namespace brimvale::game::level_tool;
using Taps = std::vector<std::int32_t>;

const std::string Data = BRIMVALE_SOURCE_DIR "/tests/tools/data/";

LevelModel Load(const std::string& file)
{
    return LevelModel(LoadLevelFile(Data + file), LoadTrapTimings(BRIMVALE_SOURCE_DIR "/assets"),
                      LoadRunSpeeds(BRIMVALE_SOURCE_DIR "/assets"));
}

struct JudgeCase {
    const char* File;
    NaiveEnd Greedy;
    Taps GreedyTaps;
    NaiveEnd Nearest;
    Taps NearestTaps;
    std::optional<Taps> OrderTrap;
    std::size_t OrderTraps;
    std::uint64_t WinningOrders;
};

void PrintTo(const JudgeCase& c, std::ostream* out)
{
    *out << c.File;
}

class LevelJudgeTest : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(LevelJudgeTest, JudgesTheNaivePlayersAndTheOrderTraps)
{
    const JudgeCase& c = GetParam();
    const Judgement judged = JudgeLevel(Load(c.File));
    EXPECT_EQ(judged.Greedy.End, c.Greedy) << ToString(judged.Greedy.End);
    EXPECT_EQ(judged.Greedy.Taps, c.GreedyTaps);
    EXPECT_EQ(judged.Nearest.End, c.Nearest) << ToString(judged.Nearest.End);
    EXPECT_EQ(judged.Nearest.Taps, c.NearestTaps);
    EXPECT_EQ(judged.Traps.Shortest, c.OrderTrap);
    EXPECT_EQ(judged.Traps.Count, c.OrderTraps);
    EXPECT_EQ(judged.WinningOrders, c.WinningOrders);
    EXPECT_FALSE(judged.WinningOrdersSaturated);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LevelJudgeTest,
    ::testing::Values(
        // The wolf upstairs is worth the most, so the greedy player climbs for it first and wins;
        // the goblin is nearer, and after it the bear is too strong (the layout of the next case).
        JudgeCase{"judge/greedy_wins.tmj", NaiveEnd::Won, Taps{4, 5, 6}, NaiveEnd::Lost, Taps{5}, Taps{5}, 2, 2},
        // Wolf and goblin are worth the same and the goblin is nearer: both naive players take it
        // and then face only the bear. Taking it first is an order trap, and so is a tap on the
        // bear, which meets the goblin on the way; for the same reason [4 5 6] and [4 6 6] both win.
        JudgeCase{"solver/stranded_mended.tmj", NaiveEnd::Lost, Taps{5}, NaiveEnd::Lost, Taps{5}, Taps{5}, 2, 2},
        // Past the wolf there is nothing to tap: the naive players are stranded, not beaten, and
        // the dead end is the trap.
        JudgeCase{"solver/stranded.tmj", NaiveEnd::Stuck, Taps{5}, NaiveEnd::Stuck, Taps{5}, Taps{5}, 1, 1}),
    [](const ::testing::TestParamInfo<JudgeCase>& param) {
        std::string file = param.param.File;
        file = file.substr(file.find('/') + 1);
        return file.substr(0, file.find('.'));
    });

TEST(LevelFingerprint, IsTheSameForTheSamePuzzleRenumberedAndMoved)
{
    const Judgement original = JudgeLevel(Load("solver/stranded_mended.tmj"));
    const Judgement renumbered = JudgeLevel(Load("judge/mended_renumbered.tmj"));
    ASSERT_TRUE(renumbered.Solved.Win);
    EXPECT_NE(*renumbered.Solved.Win, *original.Solved.Win); // other ids, the same play
    EXPECT_EQ(renumbered.Fingerprint, original.Fingerprint);
    EXPECT_EQ(renumbered.Fingerprint.size(), 16u);
}

TEST(LevelFingerprint, DiffersForLevelsThatPlayDifferently)
{
    const std::string mended = JudgeLevel(Load("solver/stranded_mended.tmj")).Fingerprint;
    for (const char* other : {"judge/greedy_wins.tmj", "solver/stranded.tmj", "solver/sword_upstairs.tmj"}) {
        EXPECT_NE(JudgeLevel(Load(other)).Fingerprint, mended) << other;
    }
}

TEST(LevelListRules, NameEachLevelAndEachRuleItBreaks)
{
    const auto listed = [](const char* file) { return ListedLevel{file, JudgeLevel(Load(file)), {}}; };
    std::vector<ListedLevel> list{
        listed("judge/greedy_wins.tmj"), // before the puzzles start: a naive player may win it
        listed("solver/stranded_mended.tmj"),
        listed("judge/mended_renumbered.tmj"),
        listed("judge/greedy_wins.tmj"),
        ListedLevel{"missing.tmj", std::nullopt, {"missing.tmj: file not found"}},
    };
    std::vector<std::string> lines;
    for (const RuleBreak& broken : CheckListRules(list, 1)) {
        lines.push_back(Describe(broken));
    }
    const std::string same = JudgeLevel(Load("solver/stranded_mended.tmj")).Fingerprint;
    const std::string greedy = JudgeLevel(Load("judge/greedy_wins.tmj")).Fingerprint;
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "entry 2 (judge/mended_renumbered.tmj): plays the same as entry 1 (solver/stranded_mended.tmj) "
                         "(fingerprint " + same + ")",
                         "entry 3 (judge/greedy_wins.tmj): plays the same as entry 0 (judge/greedy_wins.tmj) (fingerprint " +
                             greedy + ")",
                         "entry 3 (judge/greedy_wins.tmj): the greedy player wins it with [4 5 6]",
                         "entry 4 (missing.tmj): cannot be read: missing.tmj: file not found",
                     }));
}

} // namespace
