#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "WinLoopSteps.h"

using namespace brimvale::testing;
using namespace brimvale::testing::winloop;
using nlohmann::json;

namespace {

const std::string HeroScreen = "PopupCanvas/SkinHeroPopup";
const std::string Knight = HeroScreen + "/Panel/List/Content/SkinRow0/SkinItem1";

void ReachHome(DriverProcess& game)
{
    ASSERT_TRUE(StepUntil(game, 3, [&] { return State(game)["scene"] == "HomeScene"; }));
}

json ClickUnder(DriverProcess& game, const std::string& root, const std::string& name)
{
    return game.Send({{"cmd", "click"}, {"under", root}, {"name", name}});
}

} // namespace

TEST(SkinScreens, ACoinSkinBoughtOnTheHeroScreenIsWornInTheNextLevel)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
    ASSERT_NO_FATAL_FAILURE(ReachHome(game));
    ASSERT_TRUE(game.Send({{"cmd", "set"}, {"key", "COIN_TOTAL"}, {"int", 1000}})["ok"]);
    ASSERT_TRUE(Click(game, "Canvas/SkinButton")["ok"]);
    Step(game, 0.4);
    EXPECT_EQ(Find(game, Knight + "/ButtonBuy/Label")["text"], "1000");

    ASSERT_TRUE(Click(game, Knight + "/ButtonBuy")["ok"]) << game.Log();
    Step(game, 0.1);
    const json bought = State(game);
    EXPECT_EQ(bought["coins"], 0);
    EXPECT_EQ(bought["player"]["skinHero"], "hero_knight");
    EXPECT_TRUE(Active(game, Knight + "/UsedLabel"));
    EXPECT_FALSE(Active(game, Knight + "/ButtonBuy"));
    EXPECT_EQ(game.Send({{"cmd", "get"}, {"key", "HERO_SKIN_KNIGHT"}, {"type", "int"}})["value"], 1);

    ASSERT_TRUE(Click(game, HeroScreen + "/Panel/CloseButton")["ok"]);
    Step(game, 0.1);
    ASSERT_TRUE(Click(game, "Canvas/PlayButton")["ok"]);
    Step(game, 0.5);
    EXPECT_EQ(State(game)["hero"]["skin"], "hero_knight");
    EXPECT_EQ(game.Quit(), 0);
}

TEST(SkinScreens, TheRatingPromptOpensAfterTheWinOfItsLevelOnly)
{
    TempDir dir;
    const json levels = json::array({"movement_run.tmj", "movement_stair_up.tmj", "movement_drop.tmj",
                                     "movement_jump_up.tmj", "movement_far_target.tmj", "movement_run.tmj"});
    DriverProcess game(dir.Path(), {"--assets", AssetsWithLevels(dir.Path(), levels).string(), "--now",
                                    "2026-06-01T12:00:00"});
    ASSERT_NO_FATAL_FAILURE(ReachHome(game));
    const int rateAt = 4; // LevelShowRate of the shipped game configuration
    for (int index : {rateAt - 1, rateAt}) {
        ASSERT_TRUE(game.Send({{"cmd", "set"}, {"key", "INDEX_LEVEL_CURRENT"}, {"int", index}})["ok"]);
        ASSERT_NO_FATAL_FAILURE(Play(game));
        ASSERT_NO_FATAL_FAILURE(WinCurrentLevel(game));
        const json popups = State(game)["popups"];
        const bool rated = std::find(popups.begin(), popups.end(), "RatingPopup") != popups.end();
        EXPECT_EQ(rated, index == rateAt) << "level index " << index << ": " << popups;
    }
    Step(game, 0.4);
    ASSERT_TRUE(ClickUnder(game, "PopupCanvas/RatingPopup", "OKButton")["ok"]);
    Step(game, 0.4);
    EXPECT_EQ(State(game)["popups"], json::array({"WinPopup"}));
    EXPECT_EQ(game.Quit(), 0);
}

TEST(SkinScreens, TheSocialGroupFromTheHomeScreenPaysFiveHundredCoinsOnce)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
    ASSERT_NO_FATAL_FAILURE(ReachHome(game));
    const std::string group = "PopupCanvas/FacebookPopup";
    ASSERT_TRUE(Click(game, "Canvas/SocialButton")["ok"]);
    Step(game, 0.4);
    ASSERT_TRUE(ClickUnder(game, group, "FacebookButton")["ok"]);
    Step(game, 1.1);
    EXPECT_EQ(State(game)["social"]["joinGroup"], 1);
    ASSERT_TRUE(ClickUnder(game, group, "ClaimButton")["ok"]);
    ASSERT_TRUE(StepUntil(game, 5, [&] { return State(game)["social"]["joinGroup"] == 2; }));
    EXPECT_EQ(State(game)["coins"], 500);
    Step(game, 0.5);

    ASSERT_TRUE(Click(game, "Canvas/SocialButton")["ok"]);
    Step(game, 0.4);
    EXPECT_FALSE(ClickUnder(game, group, "ClaimButton")["ok"]) << "no second reward";
    EXPECT_TRUE(Active(game, group + "/Panel/Background2"));
    EXPECT_EQ(State(game)["coins"], 500);
    EXPECT_EQ(game.Quit(), 0);
}
