#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "WinLoopSteps.h"

namespace brimvale::testing::win_loop_lose_test {

using namespace brimvale::testing::winloop;
using nlohmann::json;

namespace {

// A road with the hero (power 1) and, ahead of him, the goblin the level asks for (power 5):
// he cannot win the fight, so every attempt ends on the lose screen.
const std::string TheLostLevel = BRIMVALE_SOURCE_DIR "/tests/e2e/data/lose_goblin.tmj";
constexpr int Goblin = 3;

void LoseCurrentLevel(DriverProcess& game)
{
    const json state = State(game);
    ASSERT_TRUE(state.contains("level")) << state;
    ASSERT_EQ(state["level"]["name"], "lose_goblin");
    ASSERT_EQ(state["level"]["result"], "playing");
    EXPECT_EQ(state["hero"]["power"], 1);
    ASSERT_TRUE(game.Send({{"cmd", "tap"}, {"target", Goblin}})["ok"]);
    ASSERT_TRUE(StepUntil(game, 8, [&] { return State(game)["level"]["result"] != "playing"; }));
    const json lost = State(game);
    ASSERT_EQ(lost["level"]["result"].get<std::string>(), "lost")
        << "the goblin's power is not lower than the hero's: " << lost;
    EXPECT_EQ(lost["popups"], json::array({"LosePopup"}));
    EXPECT_EQ(lost["hero"]["power"], 1) << "a lost fight leaves the hero's power alone";
}

// Where `names` appear in `events` in this order, with anything between them.
bool InOrder(const json& events, const std::vector<std::string>& names)
{
    auto next = names.begin();
    for (const json& event : events) {
        if (next != names.end() && event["name"] == *next) {
            ++next;
        }
    }
    return next == names.end();
}

} // namespace

// The lost level is the first of the list and a shipped level the second, so a skip shows
// that the game moves on. The interstitial's thresholds are lowered remotely so that only the
// skip's own video keeps one away.
TEST(WinLoop, ALostLevelIsReplayedOrSkippedForAWatchedVideo)
{
    TempDir dir;
    const auto assets = AssetsWithLevels(dir.Path(), json::array({TheLostLevel, "movement_run.tmj"}));
    DriverProcess game(dir.Path(), {"--assets", assets.string(), "--now", "2026-06-01T12:00:00"});
    OpenTheInterstitialGate(game);
    ASSERT_NO_FATAL_FAILURE(WaitForLoadedVideo(game));
    ASSERT_NO_FATAL_FAILURE(Play(game));
    game.Send({{"cmd", "log"}});

    ASSERT_NO_FATAL_FAILURE(LoseCurrentLevel(game));
    EXPECT_FALSE(Active(game, LosePanel + "TapToReplayButton")) << "replay waits a second";
    ASSERT_TRUE(StepUntil(game, 2, [&] { return Active(game, LosePanel + "TapToReplayButton"); }));
    EXPECT_EQ(State(game)["coins"], 0);
    EXPECT_EQ(Find(game, LosePanel + "ProgressGift/Text")["text"], "0%") << "a loss moves no bar";
    json log = game.Send({{"cmd", "log"}});
    const json failed = {
        {"name", "LEVEL_FAILED"},
        {"parameters", json::array({json::array({"LEVEL_INDEX_NAME", "Level_index-0_name-lose_goblin"})})}};
    EXPECT_EQ(std::count(log["analytics"].begin(), log["analytics"].end(), failed), 1) << log["analytics"];
    EXPECT_NE(std::find(log["sounds"].begin(), log["sounds"].end(), "Lose"), log["sounds"].end());

    ASSERT_TRUE(Click(game, LosePanel + "TapToReplayButton")["ok"]);
    Step(game, 0.2);
    EXPECT_EQ(State(game)["levelIndex"], 0);
    EXPECT_EQ(State(game)["popups"], json::array());
    log = game.Send({{"cmd", "log"}});
    EXPECT_TRUE(InOrder(log["analytics"], {"LEVEL_1_START_FUNNEL", "LEVEL_STARTED"})) << log["analytics"];
    ASSERT_NO_FATAL_FAILURE(LoseCurrentLevel(game));

    Step(game, 0.5);
    game.Send({{"cmd", "log"}});
    ASSERT_TRUE(Click(game, LosePanel + "SkipButton")["ok"]);
    ASSERT_NO_FATAL_FAILURE(WatchVideo(game));
    Step(game, 0.5);
    const json skipped = State(game);
    EXPECT_EQ(skipped["levelIndex"], 1);
    EXPECT_EQ(skipped["level"]["name"], "movement_run");
    EXPECT_EQ(skipped["level"]["result"], "playing");
    EXPECT_EQ(skipped["popups"], json::array());
    EXPECT_EQ(Ads(game)["adShowing"], false) << "a skip's video keeps the interstitial away";
    log = game.Send({{"cmd", "log"}});
    EXPECT_TRUE(InOrder(log["analytics"], {"SKIP_LEVEL", "AD_REWARD_IMPRESSION", "paid_ad_impression",
                                           "AD_REWARD_REQUEST", "LEVEL_2_START_FUNNEL", "LEVEL_STARTED"}))
        << log["analytics"];
    EXPECT_EQ(game.Quit(), 0);

    std::vector<std::string> file;
    std::ifstream in(dir.Path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        file.push_back(json::parse(line)["name"].get<std::string>());
    }
    EXPECT_EQ(std::count(file.begin(), file.end(), "LEVEL_FAILED"), 2);
    EXPECT_EQ(std::count(file.begin(), file.end(), "SKIP_LEVEL"), 1);
}

// A video closed before its end skips nothing: the lose screen stays.
TEST(WinLoop, ASkipVideoClosedEarlySkipsNothing)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--level", TheLostLevel});
    ASSERT_NO_FATAL_FAILURE(WaitForLoadedVideo(game));
    ASSERT_NO_FATAL_FAILURE(Play(game));
    ASSERT_NO_FATAL_FAILURE(LoseCurrentLevel(game));
    Step(game, 0.5);
    ASSERT_TRUE(Click(game, LosePanel + "SkipButton")["ok"]);
    Step(game, 1);
    ASSERT_TRUE(Click(game, CloseAd)["ok"]);
    Step(game, 0.5);
    const json state = State(game);
    EXPECT_EQ(state["levelIndex"], 0);
    EXPECT_EQ(state["level"]["result"], "lost");
    EXPECT_EQ(state["popups"], json::array({"LosePopup"}));
}

} // namespace brimvale::testing::win_loop_lose_test
