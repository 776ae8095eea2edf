#include <string>

#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace brimvale::testing::login_test {

using nlohmann::json;

namespace {

const std::string Login = "PopupCanvas/LoginPopup";
const std::string Rank = "PopupCanvas/RankPopup";

json Step(DriverProcess& game, double seconds)
{
    return game.Send({{"cmd", "step"}, {"seconds", seconds}});
}

json Click(DriverProcess& game, const std::string& under, const std::string& name)
{
    return game.Send({{"cmd", "click"}, {"under", under}, {"name", name}});
}

json Find(DriverProcess& game, const std::string& under, const std::string& name)
{
    return game.Send({{"cmd", "find"}, {"under", under}, {"name", name}});
}

} // namespace

// The rank button on a fresh install: the login screen, its refusals, and a login against the
// server inside the game that ends on the leaderboard with the player on top.
TEST(Login, FromTheRankButtonToTheTopOfTheLeaderboard)
{
    TempDir dir;
    DriverProcess game(dir.Path());
    Step(game, 3); // the loading screen opens the home screen
    ASSERT_EQ(Click(game, "Canvas", "RankButton")["ok"], true);
    Step(game, 0.5);
    EXPECT_EQ(Find(game, Login, "NameInput")["active"], true);

    ASSERT_EQ(Click(game, Login, "OkButton")["ok"], true);
    Step(game, 0.1);
    EXPECT_EQ(Find(game, Login, "WarningText")["text"], "Name can't be empty!");

    // With the backend down the name gets as far as the login.
    ASSERT_EQ(Click(game, Login, "NameInput")["ok"], true);
    game.Send({{"cmd", "type"}, {"text", "Ann"}});
    EXPECT_EQ(game.Send({{"cmd", "services"}, {"backend", "down"}})["backend"], "down");
    ASSERT_EQ(Click(game, Login, "OkButton")["ok"], true);
    Step(game, 0.1);
    EXPECT_EQ(Find(game, Login, "WarningText")["text"], "Check your network connection again!");
    EXPECT_EQ(game.Send({{"cmd", "get"}, {"key", "PLAYER_ID"}, {"type", "string"}})["value"], "");

    // Back up, with a country chosen from the list.
    EXPECT_EQ(game.Send({{"cmd", "services"}, {"backend", "sideways"}})["ok"], false);
    game.Send({{"cmd", "services"}, {"backend", "up"}});
    ASSERT_EQ(Click(game, Login, "ItemCurrent")["ok"], true);
    ASSERT_EQ(Click(game, Login, "CountryItem1")["ok"], true);
    const json country = Find(game, Login + "/Panel/CountryInput/ItemCurrent", "Name");
    ASSERT_EQ(Click(game, Login, "OkButton")["ok"], true);
    Step(game, 0.2);
    EXPECT_EQ(Find(game, Login, "ConnectingText")["active"], true);
    EXPECT_EQ(Find(game, Login, "WarningText")["exists"], false);
    Step(game, 2);

    const json id = game.Send({{"cmd", "get"}, {"key", "PLAYER_ID"}, {"type", "string"}});
    EXPECT_EQ(id["value"].get<std::string>().size(), 16u) << id;
    EXPECT_EQ(Find(game, Login, "NameInput")["exists"], false) << "the login screen is gone";
    EXPECT_EQ(Find(game, Rank, "RankText")["text"], "Rank: 1");
    EXPECT_EQ(Find(game, Rank, "NameText")["text"], "Ann");
    const std::string row = Find(game, Rank, "RankItem0")["path"];
    EXPECT_EQ(Find(game, row, "NameText")["text"], "Ann");
    EXPECT_EQ(Find(game, row, "LevelText")["text"], "1");
    EXPECT_EQ(Find(game, row, "Medal1")["active"], true);
    EXPECT_EQ(Find(game, row, "BackgroundCurrent")["active"], true);
    EXPECT_EQ(Find(game, Rank, "RankItem1")["exists"], false);

    // The country tab: the chosen country's own table.
    ASSERT_EQ(Click(game, Rank, "CountryTabButton")["ok"], true);
    Step(game, 0.2);
    EXPECT_EQ(Find(game, Rank, "RankText")["text"], "Rank: 1");
    EXPECT_EQ(Find(game, Rank, "WorldTabButton")["active"], true);
    ASSERT_EQ(country["exists"], true);
    EXPECT_EQ(game.Quit(), 0);

    // Next launch: logged in, the rank button goes straight to the leaderboard.
    DriverProcess again(dir.Path());
    Step(again, 3);
    ASSERT_EQ(Click(again, "Canvas", "RankButton")["ok"], true);
    Step(again, 1);
    EXPECT_EQ(Find(again, Login, "NameInput")["exists"], false);
    EXPECT_EQ(Find(again, Rank, "RankText")["text"], "Rank: 1");
    EXPECT_EQ(again.Quit(), 0);
}

} // namespace brimvale::testing::login_test
