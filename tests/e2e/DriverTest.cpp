/*
 * Checks the driver's command protocol itself: commands go in as JSON, through Send or as raw text
 * through SendRaw, and answers come back as JSON. The tests mostly send a command and then ask for
 * the state to see what it changed or left alone. Each test starts its own game on its own
 * temporary directory, so nothing stored passes from one to another.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace brimvale::testing::driver_test {

using nlohmann::json;

TEST(Driver, FreshInstallReadsTheDefaults)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-12-23T10:00:00"});
    const json state = game.Send({{"cmd", "state"}});
    ASSERT_TRUE(state["ok"]) << state;
    EXPECT_EQ(state["scene"], "LoadingScene");
    EXPECT_EQ(state["levelIndex"], 0);
    EXPECT_EQ(state["coins"], 0);
    const json& player = state["player"];
    EXPECT_EQ(player["sound"], true);
    EXPECT_EQ(player["music"], true);
    EXPECT_EQ(player["vibrate"], false);
    EXPECT_EQ(player["skinHero"], "hero_default");
    EXPECT_EQ(player["skinPrincess"], "princess_default");
    EXPECT_EQ(player["customId"], "");
    // The stored text puts the month first, unlike the --now option. Day 23 can't be a month, so a
    // swapped order would show.
    EXPECT_EQ(player["dateTimeStart"], "12/23/2026 10:00:00");
    EXPECT_EQ(game.Quit(), 0);
}

TEST(Driver, BadLinesAreAnsweredAndChangeNothing)
{
    TempDir dir;
    DriverProcess game(dir.Path());
    // Each bad line and the start of its error; an empty one asks only for some error.
    const std::vector<std::pair<std::string, std::string>> bad{
        {"this is not json", "not JSON: "},
        {R"([1,2,3])", "a command is a JSON object"},
        {R"({"cmd":"fly"})", ""},
        {R"({"cmd":"step"})", ""},
        {R"({"cmd":"step","seconds":"ten"})", ""},
        {R"({"cmd":"step","seconds":-1})", ""},
        {R"({"cmd":"step","seconds":1e400})", "not JSON: [json.exception.out_of_range.406] number overflow"},
        {R"({"cmd":"set","key":"COIN_TOTAL","int":1.5})", "\"int\" must be a 32-bit whole number, got 1.5"},
        {R"({"cmd":"set","key":"COIN_TOTAL","int":4294967296})", ""},
        {R"({"cmd":"set","key":"COIN_TOTAL","int":18446744073709551615})",
         "\"int\" must be a 32-bit whole number, got 18446744073709551615"},
        {R"({"cmd":"set","key":"COIN_TOTAL","int":-2147483649})",
         "\"int\" must be a 32-bit whole number, got -2147483649"},
        {R"({"cmd":"set","key":"COIN_TOTAL","int":1,"string":"x"})", ""},
        {R"({"cmd":"set","key":"COIN_TOTAL","int":7,"cmd":"quit"})", "the key \"cmd\" appears twice in the command"},
        {R"({"cmd":"get","key":"COIN_TOTAL","type":"float"})", ""},
        {R"({"cmd":"clock","now":"tomorrow"})", ""},
        {R"({"cmd":"clock","now":" 2027-01-01T09:30:00"})",
         "\"now\" must be a local time YYYY-MM-DDTHH:MM:SS, got \" 2027-01-01T09:30:00\""},
        {R"({"cmd":"clock","now":"2027-1-1T9:30:00"})", "\"now\" must be a local time YYYY-MM-DDTHH:MM:SS"},
        {R"({"cmd":"state","deep":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "the command nests more than 64 deep"},
        {R"({"cmd":"load","scene":"CreditsScene"})", ""},
    };
    // All lines go to the same process, so each refusal must leave it able to answer the next. The
    // refused whole numbers lie outside a 32-bit int: 4294967296 is 2^32 and would be cut to 0,
    // 18446744073709551615 is 2^64 - 1 and would turn into -1, and -2147483649 is one below the
    // smallest value.
    for (const auto& [line, error] : bad) {
        const json answer = game.SendRaw(line);
        // The nested line is over 200,000 characters long, so only its start goes into a failure
        // message.
        EXPECT_EQ(answer["ok"], false) << line.substr(0, 80);
        ASSERT_TRUE(answer["error"].is_string()) << line.substr(0, 80);
        // With 0 as its start position, rfind can match only at index 0, so this is a prefix test;
        // an empty prefix gives 0 for any text.
        EXPECT_EQ(answer["error"].get<std::string>().rfind(error, 0), 0u) << answer["error"];
    }
    // Coins still at 0 show that no refused set was carried out in part, and an answer at all
    // shows that the repeated "cmd" with "quit" did not end the game.
    const json state = game.Send({{"cmd", "state"}});
    EXPECT_EQ(state["coins"], 0);
    EXPECT_EQ(state["time"], 0.0);
    EXPECT_EQ(state["scene"], "LoadingScene");
}

TEST(Driver, StepsTimeLoadsScreensAndFindsObjects)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-12-31T23:59:00"});
    EXPECT_NEAR(game.Send({{"cmd", "step"}, {"seconds", 1.5}})["time"].get<double>(), 1.5, 1e-9);
    // 23:59:00 plus 1.5 s is 23:59:01.5, and the fraction is cut, not rounded up to 02.
    EXPECT_EQ(game.Send({{"cmd", "state"}})["now"], "2026-12-31T23:59:01");

    EXPECT_TRUE(game.Send({{"cmd", "load"}, {"scene", "GameScene"}})["ok"]);
    const json managers = game.Send({{"cmd", "find"}, {"path", "Managers"}});
    EXPECT_EQ(managers["exists"], true); // survives screen changes
    EXPECT_EQ(managers["active"], true);
    EXPECT_EQ(game.Send({{"cmd", "find"}, {"path", "Managers/Nothing"}})["exists"], false);
    EXPECT_EQ(game.Send({{"cmd", "state"}})["scene"], "GameScene");

    EXPECT_TRUE(game.Send({{"cmd", "clock"}, {"now", "2027-01-02T08:00:00"}})["ok"]);
    game.Send({{"cmd", "step"}, {"seconds", 2}});
    EXPECT_EQ(game.Send({{"cmd", "state"}})["now"], "2027-01-02T08:00:02");
}

TEST(Driver, LogListsEventsRaisedSinceTheLastCall)
{
    TempDir dir;
    DriverProcess game(dir.Path());
    // Empties the log of whatever start-up raised, so that the second call lists only what the set
    // command caused.
    game.Send({{"cmd", "log"}});
    game.Send({{"cmd", "set"}, {"key", "COIN_TOTAL"}, {"int", 5}}); // the store directly: no event
    const json log = game.Send({{"cmd", "log"}});
    EXPECT_EQ(log["events"], json::array());
    EXPECT_EQ(log["sounds"], json::array());
}

} // namespace brimvale::testing::driver_test
