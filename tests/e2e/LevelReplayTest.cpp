/*
 * Checks the level solver against the real game: for each level in the game's list it builds a
 * model, takes the solver's winning and, for later levels, losing tap orders, and plays them in a
 * freshly started game process. Settle steps the game between taps, and PlayThroughGame sets each
 * state it reads beside the model's forecast for the same tap. The forecast goes only into the
 * trace shown on failure; the verdict rests on the game's own level result.
 */
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DriverProcess.h"
#include "game/level/format/LevelFile.h"
#include "lib/LevelModel.h"
#include "lib/Play.h"
#include "lib/Solver.h"
#include "lib/TrapTimings.h"

namespace brimvale::testing::level_replay_test {

using namespace brimvale::game::level_tool;
using nlohmann::json;

namespace {

const std::string LevelDir = BRIMVALE_SOURCE_DIR "/assets/levels/";

struct ListedLevel {
    std::string File;
    std::size_t Index = 0; // its place in the game's level list
};

// The game's level list, in play order.
std::vector<ListedLevel> ListedLevels()
{
    // The list is read while the tests are being registered, so a missing or malformed file throws
    // before a test has run.
    std::ifstream in(BRIMVALE_SOURCE_DIR "/assets/config/game.json");
    const json config = json::parse(in);
    std::vector<ListedLevel> levels;
    for (const json& file : config.at("Levels")) {
        levels.push_back({file.get<std::string>(), levels.size()});
    }
    return levels;
}

// From the third level on, every level is a puzzle: some order of taps must lose it.
constexpr std::size_t FirstPuzzle = 2;

// Each replayed tap waits for the hero to rest and for his power to finish counting.
constexpr double Chunk = 0.25;
constexpr double SettleAfterWait = 1.5;
constexpr double MaxWait = 30;

struct Played {
    std::string Result;
    std::string Trace; // per tap: what the game showed and what the model expected
};

std::string Describe(const json& state)
{
    if (!state.contains("hero")) {
        return "(no level loaded)";
    }
    const json& hero = state["hero"];
    std::ostringstream text;
    text << "hero " << hero["state"].get<std::string>() << " power " << hero["power"] << " at " << hero["position"].dump()
         << ", level " << state["level"]["result"].get<std::string>();
    return text.str();
}

std::string Describe(const TapResult& expected)
{
    // Indexed by the numeric value of the outcome, so the order here must follow the enum's: value
    // 2 prints as won.
    static const char* const outcomes[] = {"ignored", "waits", "won", "lost", "unsafe"};
    std::ostringstream text;
    text << "model " << outcomes[static_cast<int>(expected.Result)] << " power " << expected.Next.Power << " at ["
         << expected.Next.XLow;
    // The model may know the hero's place only as a range: 3 and 5 print as 3..5, while equal
    // bounds print one number.
    if (expected.Next.XHigh != expected.Next.XLow) {
        text << ".." << expected.Next.XHigh;
    }
    text << "," << expected.Next.Y << "]";
    return text.str();
}

// Steps the game until the hero rests or the level ends; the state then.
json Settle(DriverProcess& game)
{
    json state = game.Send({{"cmd", "state"}});
    for (double waited = 0; waited < MaxWait; waited += Chunk) {
        // Tested before the hero, so a finished level returns at once whatever state he is in.
        if (state["level"]["result"] != "playing") {
            return state;
        }
        if (state["hero"]["state"] == "Wait") {
            // The state that showed Wait is out of date after this step, so a new one is fetched.
            // The level may have ended meanwhile, which is why the caller looks at the result
            // again before tapping.
            game.Send({{"cmd", "step"}, {"seconds", SettleAfterWait}});
            return game.Send({{"cmd", "state"}});
        }
        game.Send({{"cmd", "step"}, {"seconds", Chunk}});
        state = game.Send({{"cmd", "state"}});
    }
    return state;
}

// Plays `taps` through the real game, one tap whenever the hero waits.
Played PlayThroughGame(const std::string& file, const std::vector<std::int32_t>& taps, const LevelModel& model)
{
    // Declared before the process so that it is destroyed after it. Each replay gets its own
    // directory, so the losing run starts with none of the winning run's saves.
    TempDir data;
    DriverProcess game(data.Path(), {"--level", LevelDir + file});
    game.Send({{"cmd", "load"}, {"scene", "GameScene"}});
    game.Send({{"cmd", "step"}, {"seconds", 0.5}});
    json state = Settle(game);
    const std::vector<TapResult> expected = ReplayPlan(model, taps);
    Played played;
    played.Trace = "start: " + Describe(state) + "\n";
    for (std::size_t i = 0; i < taps.size(); ++i) {
        if (state["level"]["result"] != "playing") {
            played.Trace += "the level ended before tap " + std::to_string(i + 1) + "\n";
            break;
        }
        const json tap = game.Send({{"cmd", "tap"}, {"target", taps[i]}});
        if (!tap["ok"].get<bool>()) {
            played.Trace += "tap " + std::to_string(taps[i]) + " refused: " + tap.dump() + "\n";
            break;
        }
        state = Settle(game);
        played.Trace += "tap " + std::to_string(taps[i]) + ": game " + Describe(state);
        if (i < expected.size()) {
            played.Trace += "; " + Describe(expected[i]);
        }
        played.Trace += "\n";
    }
    played.Result = state.contains("level") ? state["level"]["result"].get<std::string>() : "no level";
    // Still playing means the taps ran out, one was refused or the hero never came to rest, so the
    // game's log is added to help tell which.
    if (played.Result == "playing") {
        played.Trace += game.Log();
    }
    game.Quit();
    return played;
}

std::string Plan(const std::vector<std::int32_t>& taps)
{
    std::string text;
    for (std::int32_t id : taps) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(id);
    }
    return "[" + text + "]";
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ListedLevel.
void PrintTo(const ListedLevel& level, std::ostream* out)
{
    *out << level.File;
}

class LevelReplayTest : public ::testing::TestWithParam<ListedLevel> {};

// The plans the level tool finds hold in the real game: its shortest win wins, and from the
// third level on its shortest loss loses.
TEST_P(LevelReplayTest, TheSolversPlansPlayOutInTheGame)
{
    const ListedLevel& listed = GetParam();
    const LevelModel model(brimvale::game::LoadLevelFile(LevelDir + listed.File),
                           LoadTrapTimings(BRIMVALE_SOURCE_DIR "/assets"), LoadRunSpeeds(BRIMVALE_SOURCE_DIR "/assets"));
    const Solution solution = Solve(model);
    ASSERT_TRUE(solution.Win) << listed.File << ": the model finds no winning order";
    const Played win = PlayThroughGame(listed.File, *solution.Win, model);
    EXPECT_EQ(win.Result, "won") << "winning taps " << Plan(*solution.Win) << "\n" << win.Trace;

    if (listed.Index >= FirstPuzzle) {
        ASSERT_TRUE(solution.Lose) << listed.File << ": no losing order, but every level from the third on needs one";
        const Played lose = PlayThroughGame(listed.File, *solution.Lose, model);
        EXPECT_EQ(lose.Result, "lost") << "losing taps " << Plan(*solution.Lose) << "\n" << lose.Trace;
    }
}

INSTANTIATE_TEST_SUITE_P(Listed, LevelReplayTest, ::testing::ValuesIn(ListedLevels()),
                         [](const ::testing::TestParamInfo<ListedLevel>& param) {
                             // GoogleTest wants unique names of letters, digits and underscores.
                             // The file name is cut at its first dot and its one-based place put
                             // in front, so wolf-den.tmj at index 2 becomes 3_wolf_den, and two
                             // files that end up with the same letters still differ.
                             std::string name = param.param.File.substr(0, param.param.File.find('.'));
                             for (char& c : name) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // can hold, hence the cast.
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return std::to_string(param.param.Index + 1) + "_" + name;
                         });

} // namespace

} // namespace brimvale::testing::level_replay_test
