/*
 * Drives the game as a player would on the hero skin screen and the popups around it, and checks
 * which skins and coins come out. Every test here starts its own process in a fresh TempDir, waits
 * for the home scene, clicks its way on and steps game time before it looks at the result. A fatal
 * check inside a helper leaves only that helper, so the tests wrap those calls in
 * ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "WinLoopSteps.h"

namespace brimvale::testing::skin_screens_test {

using namespace brimvale::testing::winloop;
using nlohmann::json;

namespace {

const std::string HeroScreen = "PopupCanvas/SkinHeroPopup";
// Has to stay below HeroScreen: strings at namespace scope in one file are initialised in the
// order they are written, and this one is built from the other.
const std::string Knight = HeroScreen + "/Panel/List/Content/SkinRow0/SkinItem1";

void ReachHome(DriverProcess& game)
{
    // Looks every tenth of a second, so a home scene that comes early ends the wait early.
    ASSERT_TRUE(StepUntil(game, 3, [&] { return State(game)["scene"] == "HomeScene"; }));
}

// Clicks by name somewhere below a root, where the full path is not worth spelling out. The answer
// is handed back unchecked, so a test can also expect a refusal.
json ClickUnder(DriverProcess& game, const std::string& root, const std::string& name)
{
    return game.Send({{"cmd", "click"}, {"under", root}, {"name", name}});
}

// Drags the hero screen's grid up by `pixels` of the 540 x 960 picture, as a finger does, from a
// point near the bottom of the list's window.
void ScrollGrid(DriverProcess& game, float pixels)
{
    // A drag names points of the picture and no control, so the list has to be up first or the
    // drag would move something else or nothing.
    ASSERT_TRUE(Active(game, HeroScreen + "/Panel/List"));
    // Smaller y is higher up: 160 pixels go from 740 to 580, with x left at 270, the middle of the
    // picture.
    ASSERT_TRUE(game.Send({{"cmd", "drag"}, {"from", {270, 740}}, {"to", {270, 740 - pixels}}})["ok"]);
    Step(game, 1);
}

// Works from the home scene only, whose canvas holds the button, so ReachHome comes first.
void OpenHeroScreen(DriverProcess& game)
{
    ASSERT_TRUE(Click(game, "Canvas/SkinButton")["ok"]);
    Step(game, 0.4);
}

} // namespace

TEST(SkinScreens, ACoinSkinBoughtOnTheHeroScreenIsWornInTheNextLevel)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
    ASSERT_NO_FATAL_FAILURE(ReachHome(game));
    // Exactly the price on the knight's label, so the purchase must leave 0 coins.
    ASSERT_TRUE(game.Send({{"cmd", "set"}, {"key", "COIN_TOTAL"}, {"int", 1000}})["ok"]);
    ASSERT_TRUE(Click(game, "Canvas/SkinButton")["ok"]);
    Step(game, 0.4);
    EXPECT_EQ(Find(game, Knight + "/ButtonBuy/Label")["text"], "1000");

    ASSERT_TRUE(Click(game, Knight + "/ButtonBuy")["ok"]) << game.Log();
    Step(game, 0.1);
    // One answer serves the checks on coins and skin, so both describe the same moment.
    const json bought = State(game);
    EXPECT_EQ(bought["coins"], 0);
    EXPECT_EQ(bought["player"]["skinHero"], "hero_knight");
    EXPECT_TRUE(Active(game, Knight + "/UsedLabel"));
    EXPECT_FALSE(Active(game, Knight + "/ButtonBuy"));
    // The stored key is read too, since the state only tells which skin is worn.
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
    // Six entries, so that both indices played below exist: 3 is movement_jump_up and 4 is
    // movement_far_target.
    const json levels = json::array({"movement_run.tmj", "movement_stair_up.tmj", "movement_drop.tmj",
                                     "movement_jump_up.tmj", "movement_far_target.tmj", "movement_run.tmj"});
    DriverProcess game(dir.Path(), {"--assets", AssetsWithLevels(dir.Path(), levels).string(), "--now",
                                    "2026-06-01T12:00:00"});
    ASSERT_NO_FATAL_FAILURE(ReachHome(game));
    const int rateAt = 4; // LevelShowRate of the shipped game configuration
    // The index just before the prompt's and the index itself: the win at 3 must come without the
    // popup and the win at 4 with it.
    for (int index : {rateAt - 1, rateAt}) {
        // Set before Play loads the game scene, so the level built is the one at this index.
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
    // joinGroup reads 1 once the group has been visited and 2 once the reward is claimed.
    EXPECT_EQ(State(game)["social"]["joinGroup"], 1);
    ASSERT_TRUE(ClickUnder(game, group, "ClaimButton")["ok"]);
    EXPECT_EQ(State(game)["social"]["joinGroup"], 2) << "claimed at the tap, with the coins still flying";
    // The coins arrive after the claim is recorded, so the total is polled and not read once.
    ASSERT_TRUE(StepUntil(game, 5, [&] { return State(game)["coins"] == 500; }));
    Step(game, 0.5);

    ASSERT_TRUE(Click(game, "Canvas/SocialButton")["ok"]);
    Step(game, 0.4);
    EXPECT_FALSE(ClickUnder(game, group, "ClaimButton")["ok"]) << "no second reward";
    EXPECT_TRUE(Active(game, group + "/Panel/Background2"));
    EXPECT_EQ(State(game)["coins"], 500);
    EXPECT_EQ(game.Quit(), 0);
}

TEST(SkinScreens, TheVideoAndTheShareRoutesUnlockDownTheGrid)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
    // A load of 0.2 seconds fits easily in the five that WaitForLoadedVideo allows.
    game.Send({{"cmd", "ads"}, {"fill", true}, {"loadSeconds", 0.2}});
    ASSERT_NO_FATAL_FAILURE(WaitForLoadedVideo(game));
    ASSERT_NO_FATAL_FAILURE(ReachHome(game));
    ASSERT_NO_FATAL_FAILURE(OpenHeroScreen(game));
    const std::string ninja = HeroScreen + "/Panel/List/Content/SkinRow2/SkinItem6";
    EXPECT_FALSE(Click(game, ninja + "/ButtonAds")["ok"]) << "below the list's window until it scrolls";
    ASSERT_NO_FATAL_FAILURE(ScrollGrid(game, 160));

    ASSERT_TRUE(Click(game, ninja + "/ButtonAds")["ok"]);
    Step(game, 0.1);
    EXPECT_EQ(State(game)["player"]["skinHero"], "hero_default") << "nothing before the video is watched";
    ASSERT_NO_FATAL_FAILURE(WatchVideo(game));
    Step(game, 0.5);
    EXPECT_EQ(State(game)["player"]["skinHero"], "hero_ninja");
    EXPECT_TRUE(Active(game, ninja + "/UsedLabel"));

    // The pharaoh sits one row further down than the ninja, so the grid moves once more.
    ASSERT_NO_FATAL_FAILURE(ScrollGrid(game, 160));
    const std::string pharaoh = HeroScreen + "/Panel/List/Content/SkinRow3/SkinItem10";
    ASSERT_TRUE(Click(game, pharaoh + "/ButtonFacebook")["ok"]);
    Step(game, 0.1);
    EXPECT_EQ(State(game)["player"]["skinHero"], "hero_pharaoh");
    EXPECT_NE(game.Log().find("opening https://store.example/apps/brimvale in the browser"), std::string::npos)
        << game.Log();
    const json unlocked = State(game)["skins"]["heroUnlocked"];
    // Arrays compare element by element, so a skin unlocked by accident or a changed order fails
    // here.
    EXPECT_EQ(unlocked, json::array({"hero_default", "hero_ninja", "hero_pharaoh"}));
    // The first "log" request of this test, so its answer covers the whole play and a count of 1
    // means once in all.
    const json analytics = game.Send({{"cmd", "log"}})["analytics"];
    const std::vector<std::string> names = Names(analytics);
    EXPECT_EQ(std::count(names.begin(), names.end(), "UNLOCK_SKIN_VIDEO"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "UNLOCK_SKIN_FACEBOOK"), 1);
    EXPECT_EQ(game.Quit(), 0);
}

TEST(SkinScreens, TheGiftCodeTypedInLowerCaseUnlocksItsSkin)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
    ASSERT_NO_FATAL_FAILURE(ReachHome(game));
    ASSERT_NO_FATAL_FAILURE(OpenHeroScreen(game));
    ASSERT_NO_FATAL_FAILURE(ScrollGrid(game, 250));
    ASSERT_NO_FATAL_FAILURE(ScrollGrid(game, 250));
    // The button lies under the grid's last rows, which is why two drags come first.
    ASSERT_TRUE(ClickUnder(game, HeroScreen, "ButtonGiftcode")["ok"]);
    Step(game, 0.4);
    const std::string code = "PopupCanvas/GiftcodePopup/Panel/";
    EXPECT_FALSE(Click(game, code + "UseButton")["ok"]) << "covered while the input is short";
    // The "type" command names no target, so the input is clicked first to receive the text.
    ASSERT_TRUE(Click(game, code + "Input")["ok"]);
    ASSERT_TRUE(game.Send({{"cmd", "type"}, {"text", "brimvale777"}})["ok"]);
    // The input shows capitals although small letters were typed.
    EXPECT_EQ(Find(game, code + "Input")["text"], "BRIMVALE777");
    ASSERT_TRUE(Click(game, code + "UseButton")["ok"]);
    Step(game, 0.4);
    ASSERT_TRUE(Click(game, "PopupCanvas/GiftcodeGiftPopup/Panel/ClaimButton")["ok"]);
    Step(game, 0.4);
    const json state = State(game);
    EXPECT_EQ(state["player"]["skinHero"], "hero_golden");
    // Both gift code popups must be gone, with only the hero screen left open.
    EXPECT_EQ(state["popups"], json::array({"SkinHeroPopup"}));
    EXPECT_TRUE(Active(game, HeroScreen + "/Panel/List/Content/SkinRow4/SkinItem14/UsedLabel"));
    EXPECT_EQ(game.Quit(), 0);
}

} // namespace brimvale::testing::skin_screens_test
