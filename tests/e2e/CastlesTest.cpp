/*
 * Plays the castle screens of the real game through driver commands and checks what the player
 * would see: active objects, price texts, coins, popups and sounds. Game time moves through step
 * commands, so a check on the build effect or a fade-in depends on how many seconds were stepped
 * before it. Each test starts from its own empty data folder; the first starts a second process on
 * the same folder to see what was saved. The last one clicks nothing and only asks whether the
 * object paths exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DriverProcess.h"

namespace brimvale::testing::castles_test {

using nlohmann::json;

namespace {

const std::string WorldScreen = "PopupCanvas/WorldPopup";
const std::string BuildScreen = "PopupCanvas/CastlePopup";
const std::string Cards = "PopupCanvas/WorldCollectPopup";

json Find(DriverProcess& game, const std::string& path) { return game.Send({{"cmd", "find"}, {"path", path}}); }
// An answer without an "active" field counts as inactive, so false alone does not tell a hidden
// object from a path that is not there. Only "exists", as the path test at the end reads it, tells
// them apart.
bool Active(DriverProcess& game, const std::string& path) { return Find(game, path).value("active", false); }

json Click(DriverProcess& game, const std::string& path)
{
    // The answer is kept from before the step, so a refused click is still reported after it. The
    // 0.4 s run whether the click worked or not; a check that needs finer timing sends the click
    // command itself, as the one for the build effect does.
    const json answer = game.Send({{"cmd", "click"}, {"path", path}});
    game.Send({{"cmd", "step"}, {"seconds", 0.4}}); // the press, and a popup's fade-in
    return answer;
}

std::vector<int> Built(DriverProcess& game, const std::string& world)
{
    // A world missing from the answer gives null here, and get throws on it instead of returning
    // an empty list, so the test fails.
    return game.Send({{"cmd", "state"}})["castles"]["worlds"][world]["built"].get<std::vector<int>>();
}

std::string Row(int castle) { return BuildScreen + "/Panel/Castle" + std::to_string(castle); }
std::string EarthCastle(int castle)
{
    return WorldScreen + "/WorldEarth/Landscape/Castle" + std::to_string(castle);
}

void SetInt(DriverProcess& game, const std::string& key, int value)
{
    ASSERT_EQ(game.Send({{"cmd", "set"}, {"key", key}, {"int", value}})["ok"], true);
}

} // namespace

// A player's first castles, through the real game: buy, watch the build effect, upgrade in order,
// meet a stage too dear, visit another world, and find it all again after a restart.
TEST(Castles, BuildUpgradeVisitAndRestart)
{
    TempDir dir;
    {
        DriverProcess game(dir.Path());
        game.Send({{"cmd", "step"}, {"seconds", 2.5}});
        json state = game.Send({{"cmd", "state"}});
        ASSERT_EQ(state["scene"], "HomeScene");
        EXPECT_EQ(state["castles"]["world"], "Earth") << "a new player stands in the default world";
        EXPECT_EQ(Built(game, "Earth"), std::vector<int>(5, 0));

        SetInt(game, "COIN_TOTAL", 250);
        ASSERT_EQ(Click(game, "Canvas/CastleButton")["ok"], true);
        EXPECT_TRUE(Active(game, WorldScreen + "/WorldEarth"));
        EXPECT_FALSE(Active(game, WorldScreen + "/WorldDesert"));
        EXPECT_FALSE(Active(game, EarthCastle(0))) << "nothing built yet";
        game.Send({{"cmd", "log"}});

        ASSERT_EQ(Click(game, WorldScreen + "/BuildButton")["ok"], true);
        EXPECT_EQ(Find(game, Row(0) + "/Right/Price/Cost")["text"], "100");
        EXPECT_TRUE(Active(game, Row(0) + "/Right/BuildButton"));
        EXPECT_TRUE(Active(game, Row(4) + "/Right/DisableButton")) << "300 is more than 250";
        EXPECT_FALSE(Active(game, Row(4) + "/Right/BuildButton"));
        EXPECT_EQ(game.Send({{"cmd", "click"}, {"path", Row(4) + "/Right/DisableButton"}})["ok"], false);

        // Sent without Click, whose 0.4 s would spoil the count: 0.05 s and then 2.0 s make 2.05
        // s, short of 2.2, and the last 0.2 s make 2.25 s, just past it.
        ASSERT_EQ(game.Send({{"cmd", "click"}, {"path", Row(0) + "/Right/BuildButton"}})["ok"], true);
        game.Send({{"cmd", "step"}, {"seconds", 0.05}});
        state = game.Send({{"cmd", "state"}});
        // The price is taken when building starts, not when the effect ends: 250 - 100 = 150 after
        // only 0.05 s.
        EXPECT_EQ(state["coins"], 150);
        EXPECT_EQ(state["popups"], json::array({"WorldPopup"})) << "the build screen closes";
        EXPECT_TRUE(Active(game, WorldScreen + "/WorldEarth/Landscape/Hammer"));
        EXPECT_FALSE(Active(game, EarthCastle(0)));
        game.Send({{"cmd", "step"}, {"seconds", 2.0}});
        EXPECT_FALSE(Active(game, EarthCastle(0))) << "the effect lasts 2.2 s";
        game.Send({{"cmd", "step"}, {"seconds", 0.2}});
        EXPECT_TRUE(Active(game, EarthCastle(0)));
        EXPECT_FALSE(Active(game, WorldScreen + "/WorldEarth/Landscape/Hammer"));
        // One number for each castle of the world, holding its stage: 0 is unbuilt, 1 is the first
        // stage and 2 comes after the upgrade below.
        EXPECT_EQ(Built(game, "Earth"), (std::vector<int>{1, 0, 0, 0, 0}));
        // The log is held in a named value because sounds and events are references into it;
        // binding them to a temporary answer would leave them dangling.
        const json log = game.Send({{"cmd", "log"}});
        const auto& sounds = log["sounds"];
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "BuildItem"), sounds.end());
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "BuildItemDone"), sounds.end());
        const auto& events = log["events"];
        EXPECT_NE(std::find(events.begin(), events.end(), "CastleBuilded"), events.end());

        // The next stage of the same castle: too dear at 150, an upgrade with more coins.
        ASSERT_EQ(Click(game, WorldScreen + "/BuildButton")["ok"], true);
        EXPECT_TRUE(Active(game, Row(0) + "/Right/DisableButton"));
        EXPECT_TRUE(Active(game, Row(0) + "/Stars/Star0"));
        EXPECT_FALSE(Active(game, Row(0) + "/Stars/Star1"));
        game.Send({{"cmd", "back"}});
        SetInt(game, "COIN_TOTAL", 1000);
        ASSERT_EQ(Click(game, WorldScreen + "/BuildButton")["ok"], true);
        EXPECT_TRUE(Active(game, Row(0) + "/Right/UpgradeButton"));
        EXPECT_TRUE(Active(game, Row(0) + "/Pictures/Arrow"));
        EXPECT_TRUE(Active(game, Row(0) + "/Pictures/From"));
        // The second stage costs 200 where the first cost 100, which is why 150 coins were too few
        // above and why 1000 leave 800 below.
        EXPECT_EQ(Find(game, Row(0) + "/Right/Price/Cost")["text"], "200");
        ASSERT_EQ(Click(game, Row(0) + "/Right/UpgradeButton")["ok"], true);
        game.Send({{"cmd", "step"}, {"seconds", 2.3}});
        EXPECT_EQ(Built(game, "Earth"), (std::vector<int>{2, 0, 0, 0, 0})) << "stages go in order";
        EXPECT_EQ(game.Send({{"cmd", "state"}})["coins"], 800);

        // Level index 10 opens Desert; Inferno still shows the level it opens at.
        SetInt(game, "INDEX_LEVEL_CURRENT", 10);
        ASSERT_EQ(Click(game, WorldScreen + "/WorldButton")["ok"], true);
        // The number on a card is the world's place in the list: 0 is Earth, 1 Desert, 2 Inferno.
        const std::string desert = Cards + "/Panel/Content/WorldCollect1";
        const std::string inferno = Cards + "/Panel/Content/WorldCollect2";
        EXPECT_TRUE(Active(game, desert + "/VisitButton"));
        EXPECT_FALSE(Active(game, desert + "/LockButton"));
        EXPECT_TRUE(Active(game, inferno + "/LockButton"));
        EXPECT_EQ(Find(game, inferno + "/LockButton/Level")["text"], "Level 25");
        ASSERT_EQ(Click(game, desert + "/VisitButton")["ok"], true);
        state = game.Send({{"cmd", "state"}});
        EXPECT_EQ(state["castles"]["world"], "Desert");
        EXPECT_EQ(state["popups"], json::array({"WorldPopup"}));
        EXPECT_TRUE(Active(game, WorldScreen + "/WorldDesert"));
        EXPECT_FALSE(Active(game, WorldScreen + "/WorldEarth"));

        // Closing from the home screen brings the home music back.
        game.Send({{"cmd", "log"}});
        game.Send({{"cmd", "back"}});
        // back() takes the last sound, so others may play while the screen closes as long as the
        // home music comes last.
        EXPECT_EQ(game.Send({{"cmd", "log"}})["sounds"].back(), "BackgroundHome");
        EXPECT_EQ(game.Quit(), 0);
    }

    // Same folder as before: the world visited and the stages must come from what the first
    // process saved. Its block has ended and Quit has returned, so the two never run on the folder
    // at the same time.
    DriverProcess game(dir.Path());
    game.Send({{"cmd", "step"}, {"seconds", 2.5}});
    const json state = game.Send({{"cmd", "state"}});
    EXPECT_EQ(state["castles"]["world"], "Desert");
    EXPECT_EQ(Built(game, "Earth"), (std::vector<int>{2, 0, 0, 0, 0}));
    ASSERT_EQ(Click(game, "Canvas/CastleButton")["ok"], true);
    EXPECT_TRUE(Active(game, WorldScreen + "/WorldDesert"));
    ASSERT_EQ(Click(game, WorldScreen + "/WorldButton")["ok"], true);
    ASSERT_EQ(Click(game, Cards + "/Panel/Content/WorldCollect0/VisitButton")["ok"], true);
    EXPECT_TRUE(Active(game, EarthCastle(0))) << "Earth's castle still stands";
    EXPECT_FALSE(Active(game, EarthCastle(1)));
}

// The game screen has its own way to the castles and the shop, and gives its music back.
TEST(Castles, OpenedFromALevel)
{
    TempDir dir;
    DriverProcess game(dir.Path());
    game.Send({{"cmd", "step"}, {"seconds", 2.5}});
    game.Send({{"cmd", "load"}, {"scene", "GameScene"}});
    game.Send({{"cmd", "step"}, {"seconds", 1.0}});
    EXPECT_TRUE(Active(game, "Canvas/CoinCounter/Amount"));
    ASSERT_EQ(Click(game, "Canvas/CastleButton")["ok"], true);
    EXPECT_EQ(game.Send({{"cmd", "state"}})["popups"], json::array({"WorldPopup"}));
    game.Send({{"cmd", "log"}});
    game.Send({{"cmd", "back"}});
    EXPECT_EQ(game.Send({{"cmd", "log"}})["sounds"].back(), "BackgroundInGame");
    ASSERT_EQ(Click(game, "Canvas/ShopButton")["ok"], true);
    // The list holds the shop alone, so the world screen is closed, not just covered.
    EXPECT_EQ(game.Send({{"cmd", "state"}})["popups"], json::array({"ShopPopup"}));
}

// Every path docs/driver.md gives for the castle screens.
TEST(Castles, EveryDocumentedPathExists)
{
    TempDir dir;
    DriverProcess game(dir.Path());
    // No screen is opened: the paths must be found while the popups are closed, so "exists" is
    // asked for, not "active".
    game.Send({{"cmd", "step"}, {"seconds", 0.1}});
    // 11 single paths here, then 6 worlds x 5 castles = 30, 5 rows x 11 parts = 55 and 6 cards x 5
    // parts = 30: 126 in all.
    std::vector<std::string> paths = {
        WorldScreen + "/CoinCounter/Amount", WorldScreen + "/CloseButton", WorldScreen + "/BuildButton",
        WorldScreen + "/WorldButton", WorldScreen + "/ShopButton",
        WorldScreen + "/WorldEarth/Landscape/Hammer", WorldScreen + "/WorldEarth/Header/Title",
        BuildScreen + "/CoinCounter/Amount", BuildScreen + "/ShopButton", BuildScreen + "/Panel/CloseButton",
        Cards + "/Panel/CloseButton",
    };
    for (const char* world : {"Earth", "Desert", "Inferno", "Jade", "Olympus", "Iceland"}) {
        for (int i = 0; i < 5; ++i) {
            paths.push_back(WorldScreen + "/World" + world + "/Landscape/Castle" + std::to_string(i));
        }
    }
    for (int i = 0; i < 5; ++i) {
        for (const char* part : {"/Pictures/From", "/Pictures/Arrow", "/Pictures/To", "/Stars/Star0", "/Stars/Star2",
                                 "/ProgressBack/Progress", "/DoneIcon", "/Right/Price/Cost", "/Right/BuildButton",
                                 "/Right/UpgradeButton", "/Right/DisableButton"}) {
            paths.push_back(Row(i) + part);
        }
    }
    for (int i = 0; i < 6; ++i) {
        const std::string card = Cards + "/Panel/Content/WorldCollect" + std::to_string(i);
        for (const char* part : {"/Background", "/Name", "/VisitButton", "/LockButton", "/LockButton/Level"}) {
            paths.push_back(card + part);
        }
    }
    for (const std::string& path : paths) {
        const json found = Find(game, path);
        EXPECT_EQ(found["exists"], true) << path;
    }
}

} // namespace brimvale::testing::castles_test
