/*
 * Plays levels the way a player does, by taps and clicks sent through the driver, and reads the
 * outcome from the state answer. Play goes straight to the game screen for tests that look at the
 * level alone, while the two coin tests enter through the home screen's play button. After each
 * input the tests step the game's time forward, because the hero needs it to walk and the popups
 * to appear. Most tests name one level by --level; the others start from the first level of a
 * fresh install.
 */
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace brimvale::testing::level_play_test {

using nlohmann::json;

namespace {

// The goal of the level now played: the enemy or item that carries the level's target.
json Goal(const json& state)
{
    // Enemies are searched before items and the first match wins. Without a match the result is a
    // null json, which the caller tells from a goal by is_object(). A missing key throws, because
    // at() is used throughout.
    const json& level = state.at("level");
    for (const char* list : {"enemies", "items"}) {
        for (const json& thing : level.at(list)) {
            if (thing.at("target") == level.at("target")) {
                return thing;
            }
        }
    }
    return json();
}

// Returns the state half a second into the level, so a level that wins itself is already over by
// then. A failed load is recorded but doesn't stop the caller, since ASSERT can't be used in a
// function that returns a value.
json Play(DriverProcess& game)
{
    EXPECT_TRUE(game.Send({{"cmd", "load"}, {"scene", "GameScene"}})["ok"]);
    game.Send({{"cmd", "step"}, {"seconds", 0.5}});
    return game.Send({{"cmd", "state"}});
}

struct MovementLevel {
    const char* file;
    float landsAtY; // where the hero stands when he reaches the goal
};

// Adds nothing to the base class; it only gives the parameterised test its name and parameter
// type.
class MovementLevelTest : public ::testing::TestWithParam<MovementLevel> {};

// Each movement level: the hero rests, a tap on the goal through the real input sends him, and
// he reaches it on its floor and wins.
TEST_P(MovementLevelTest, TappingTheGoalWinsTheLevel)
{
    TempDir data;
    DriverProcess game(data.Path(), {"--level", std::string(BRIMVALE_SOURCE_DIR "/assets/levels/") + GetParam().file});
    json state = Play(game);
    ASSERT_TRUE(state.contains("level")) << game.Log();
    EXPECT_EQ(state["hero"]["state"], "Wait");
    EXPECT_EQ(state["level"]["result"], "playing");
    const json goal = Goal(state);
    ASSERT_TRUE(goal.is_object()) << state.dump();

    const json tap = game.Send({{"cmd", "tap"}, {"target", goal["id"]}});
    ASSERT_TRUE(tap["ok"]) << tap.dump();
    // Read without a step in between, so the tap itself must have taken the hero out of his wait.
    EXPECT_NE(game.Send({{"cmd", "state"}})["hero"]["state"], "Wait");
    // At most 20 steps of 0.5 s, so the hero has 10 s of game time before the level counts as not
    // won.
    for (int i = 0; i < 20; ++i) {
        game.Send({{"cmd", "step"}, {"seconds", 0.5}});
        state = game.Send({{"cmd", "state"}});
        if (state["level"]["result"] != "playing") {
            break;
        }
    }
    EXPECT_EQ(state["level"]["result"], "won");
    EXPECT_EQ(state["hero"]["anim"], "Win");
    EXPECT_NEAR(state["hero"]["position"][1].get<double>(), GetParam().landsAtY, 0.15);
    // The goal's position was taken before the tap, and the hero must stop to the left of it.
    EXPECT_LT(state["hero"]["position"][0].get<double>(), goal["position"][0].get<double>());
    EXPECT_EQ(game.Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, MovementLevelTest,
                         ::testing::Values(MovementLevel{"movement_run.tmj", 1}, MovementLevel{"movement_stair_up.tmj", 4},
                                           MovementLevel{"movement_drop.tmj", 1}, MovementLevel{"movement_jump_up.tmj", 7},
                                           MovementLevel{"movement_far_target.tmj", 4}),
                         [](const ::testing::TestParamInfo<MovementLevel>& param) {
                             // The file name becomes part of the test's name, where a dot is not
                             // allowed, so "movement_run.tmj" gives "movement_run". The names must
                             // also stay unique within the suite.
                             std::string name = param.param.file;
                             return name.substr(0, name.find('.'));
                         });

TEST(LevelPlay, ALevelWithoutATargetIsWonOnTheHerosFirstFrame)
{
    TempDir data;
    DriverProcess game(data.Path(), {"--level", BRIMVALE_SOURCE_DIR "/assets/levels/movement_none.tmj"});
    // No tap is sent: the half second inside Play is enough for the win.
    const json state = Play(game);
    EXPECT_EQ(state["level"]["result"], "won");
    EXPECT_EQ(state["hero"]["anim"], "Win");
    EXPECT_EQ(game.Quit(), 0);
}

TEST(LevelPlay, AFreshGameShowsLevelOneAndItsGoal)
{
    TempDir data;
    DriverProcess game(data.Path());
    const json state = Play(game);
    EXPECT_EQ(state["levelIndex"], 0);
    EXPECT_EQ(state["level"]["name"], "movement_run");
    // The index counts from 0 and the text from 1, so index 0 reads "Level 1".
    EXPECT_EQ(game.Send({{"cmd", "find"}, {"path", "Canvas/LevelText"}})["text"], "Level 1");
    EXPECT_EQ(game.Send({{"cmd", "find"}, {"path", "Canvas/TargetBanner/Text"}})["text"], "Level 1: Reach the tower");
    EXPECT_EQ(game.Quit(), 0);
}

TEST(LevelPlay, TapsOnEmptyWorldOrBehindTheHeroLeaveHimWaiting)
{
    TempDir data;
    DriverProcess game(data.Path(), {"--level", BRIMVALE_SOURCE_DIR "/assets/levels/movement_run.tmj"});
    json state = Play(game);
    // A reference into state, so state must not be assigned again while the loop uses the hero's
    // starting position.
    const json& hero = state["hero"]["position"];
    for (const json& point : {json::array({hero[0].get<double>() + 3, hero[1].get<double>() + 2}),
                              json::array({hero[0].get<double>() - 1, hero[1].get<double>() + 0.5})}) {
        ASSERT_TRUE(game.Send({{"cmd", "tap"}, {"world", point}})["ok"]);
        game.Send({{"cmd", "step"}, {"seconds", 0.3}});
        EXPECT_EQ(game.Send({{"cmd", "state"}})["hero"]["state"], "Wait") << point.dump();
    }
    // Unlike the two points above, which are accepted and merely have no effect, a point this far
    // out is refused by the command itself.
    const json far = game.Send({{"cmd", "tap"}, {"world", {500, 0}}});
    EXPECT_FALSE(far["ok"]);
    EXPECT_EQ(game.Send({{"cmd", "tap"}, {"target", 999}})["error"], "no tap target with id 999 in level \"movement_run\"");
    EXPECT_EQ(game.Quit(), 0);
}

} // namespace

TEST(LevelPlay, AWonLevelPaysItsCoinsAndContinueLoadsTheNextLevel)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
    // Takes the game past the loading screen to the home screen, where the play button is.
    game.Send({{"cmd", "step"}, {"seconds", 2.3}});
    ASSERT_TRUE(game.Send({{"cmd", "click"}, {"path", "Canvas/PlayButton"}})["ok"]);
    game.Send({{"cmd", "step"}, {"seconds", 1}});
    ASSERT_TRUE(game.Send({{"cmd", "tap"}, {"target", 3}})["ok"]);
    game.Send({{"cmd", "step"}, {"seconds", 5}});
    json state = game.Send({{"cmd", "state"}});
    ASSERT_EQ(state["level"]["result"], "won") << state;
    EXPECT_EQ(state["popups"], json::array({"WinPopup"}));
    EXPECT_GT(state["coins"].get<int>(), 0);
    int completions = 0;
    // Kept in a named variable because the loop walks a part of it; looping over a part of the
    // returned temporary could leave the loop with a dead reference. No earlier call has emptied
    // the log, so it covers the whole run.
    const json log = game.Send({{"cmd", "log"}});
    for (const json& event : log["analytics"]) {
        completions += event["name"] == "LEVEL_COMPLETED" ? 1 : 0;
    }
    EXPECT_EQ(completions, 1) << "a level is won once, whatever else of the goal the hero touches";

    ASSERT_TRUE(game.Send({{"cmd", "click"}, {"path", "PopupCanvas/WinPopup/Panel/TapToContinueButton"}})["ok"]);
    game.Send({{"cmd", "step"}, {"seconds", 0.5}});
    state = game.Send({{"cmd", "state"}});
    // The win and the continue together move the index from 0 to 1.
    EXPECT_EQ(state["levelIndex"], 1);
    EXPECT_EQ(state["level"]["result"], "playing");
    EXPECT_EQ(state["level"]["name"], "first_stair");
    EXPECT_EQ(state["popups"], json::array());
}

TEST(LevelPlay, AChestLevelPaysTwoHundredMore)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00", "--level",
                                    BRIMVALE_SOURCE_DIR "/assets/levels/movement_jump_up.tmj"}); // open the chest
    game.Send({{"cmd", "step"}, {"seconds", 2.3}});
    ASSERT_TRUE(game.Send({{"cmd", "click"}, {"path", "Canvas/PlayButton"}})["ok"]);
    game.Send({{"cmd", "step"}, {"seconds", 1}});
    ASSERT_TRUE(game.Send({{"cmd", "tap"}, {"target", 5}})["ok"]);
    game.Send({{"cmd", "step"}, {"seconds", 6}});
    const json state = game.Send({{"cmd", "state"}});
    ASSERT_EQ(state["level"]["result"], "won") << state;
    // A fresh install starts with 0 coins, so the balance equals this level's reward: 100 for the
    // win and 200 for the chest make 300, the same amount the popup shows.
    EXPECT_EQ(state["coins"], 300);
    EXPECT_EQ(game.Send({{"cmd", "find"}, {"path", "PopupCanvas/WinPopup/Panel/Reward/Amount"}})["text"], "+300");
}

} // namespace brimvale::testing::level_play_test
