/*
 * Plays two levels in the game while it talks to a live server, then asks the server's operator
 * API what it recorded. Operator serves both ends: it posts the remote thresholds before the game
 * starts and reads the funnel and ads reports after the game has quit. In between, the driver
 * commands lose and skip the first level and win the second. The order matters, since the game
 * must find the thresholds at its start and the reports must hold its last events.
 */
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "WinLoopSteps.h"
#include "platform/remote/HttpLib.h"
#include "server/ServerProcess.h"

namespace brimvale::testing::dashboard_play_test {

using namespace brimvale::testing::winloop;
using nlohmann::json;

namespace {

constexpr const char* OperatorToken = "operator-token-of-the-e2e-run";
const std::string TheLostLevel = BRIMVALE_SOURCE_DIR "/tests/e2e/data/lose_goblin.tmj";
const std::string TheLevelWonAtOnce = BRIMVALE_SOURCE_DIR "/assets/levels/movement_none.tmj";
constexpr int Goblin = 3;

// A GET ignores the body, and any other method is sent as a POST. The helper returns a value, so
// it can't use the ASSERT macros: a missing answer is recorded as a failure and gives an empty
// object, while a status other than 200 is recorded and its body still parsed, which throws if
// that body is not JSON.
json Operator(int port, const std::string& method, const std::string& path, const json& body = nullptr)
{
    httplib::Client client("127.0.0.1", port);
    const httplib::Headers authorised{{"Authorization", std::string("Bearer ") + OperatorToken}};
    const auto result = method == "GET" ? client.Get(path.c_str(), authorised)
                                        : client.Post(path.c_str(), authorised, body.dump(), "application/json");
    if (!result) {
        ADD_FAILURE() << method << " " << path << ": no answer";
        return json::object();
    }
    EXPECT_EQ(result->status, 200) << path << ": " << result->body;
    return json::parse(result->body);
}

} // namespace

// The game against the real server program on loopback, with no address of its own but the
// backend's: the operator's remote thresholds reach the game's start, and what the player does
// reaches the dashboard's funnel and ads views.
TEST(Dashboard, APlayedGameShowsInTheFunnelAndTheAdsView)
{
    TempDir dir;
    // Port 0 lets the system choose a free port, which WaitForPort then gives back, so runs side
    // by side don't fight over one number.
    std::vector<std::string> serverArgs = {"--db", "sqlite:" + (dir.Path() / "server.db").string(), "--listen",
                                           "127.0.0.1:0", "--title", "LOCALDEV", "--threads", "4"};
    // The token is in this process's environment only while the server object is constructed, so
    // the game started further down can't pick it up from there.
    setenv("BRIMVALE_OPERATOR_TOKEN", OperatorToken, 1);
    brimvale::server::tests::ServerProcess server(serverArgs);
    unsetenv("BRIMVALE_OPERATOR_TOKEN");
    const int port = server.WaitForPort();
    ASSERT_GT(port, 0) << server.Log();

    // Every win may show an interstitial (the shipped gate waits for two wins and 30 s).
    Operator(port, "POST", "/admin/api/remote-config",
             {{"values",
               {{"FIRST_OPEN_COUNT_LEVEL_WIN_TURN_ON_ADS", 1},
                {"COUNT_LEVEL_WIN_SHOW_ADS", 1},
                {"INTERSTITIAL_TIME_LEVEL_COMPLETED", 0}}}});

    // The array order is the play order: index 0 is the level to lose, index 1 the one to win.
    const auto assets = AssetsWithLevels(dir.Path(), json::array({TheLostLevel, TheLevelWonAtOnce}));
    {
        SettingOverride backend("BRIMVALE_BACKEND_ADDRESS", ("http://127.0.0.1:" + std::to_string(port)).c_str());
        std::filesystem::create_directories(dir.Path() / "player");
        DriverProcess game(dir.Path() / "player", {"--assets", assets.string(), "--now", "2026-06-01T12:00:00"});
        ASSERT_NO_FATAL_FAILURE(WaitForLoadedVideo(game));
        const json remote = game.Send({{"cmd", "remoteConfig"}});
        EXPECT_EQ(remote["fields"]["CountLevelWinShowAds"], 1) << "the server's value, not the shipped 2";
        EXPECT_EQ(remote["fields"]["InterstitalTimeLevelCompleted"], 0);
        ASSERT_NO_FATAL_FAILURE(Play(game));

        // Level 1 lost, then skipped for a rewarded video; level 2 won, and its continue shows
        // an interstitial under the server's thresholds.
        ASSERT_TRUE(game.Send({{"cmd", "tap"}, {"target", Goblin}})["ok"]);
        ASSERT_TRUE(StepUntil(game, 8, [&] { return State(game)["level"]["result"] == "lost"; })) << State(game);
        ASSERT_TRUE(StepUntil(game, 2, [&] { return Active(game, LosePanel + "SkipButton"); }));
        Step(game, 0.5);
        ASSERT_TRUE(Click(game, LosePanel + "SkipButton")["ok"]);
        ASSERT_NO_FATAL_FAILURE(WatchVideo(game));
        Step(game, 0.5);
        ASSERT_EQ(State(game)["levelIndex"], 1);
        ASSERT_NO_FATAL_FAILURE(WinCurrentLevel(game));
        ASSERT_TRUE(Click(game, ContinueButton)["ok"]);
        ASSERT_TRUE(StepUntil(game, 2, [&] { return Ads(game)["adShowing"] == true; })) << Ads(game);
        Step(game, 1);
        ASSERT_TRUE(Click(game, CloseAd)["ok"]);
        Step(game, 0.5);
        // Quitting posts what is still in the outbox.
        EXPECT_EQ(game.Quit(), 0) << game.Log();
    }

    const json funnel = Operator(port, "GET", "/admin/api/funnel");
    ASSERT_GE(funnel["levels"].size(), 2u) << funnel.dump();
    const json& first = funnel["levels"][0];
    EXPECT_EQ(first["index"], 0);
    EXPECT_EQ(first["started"], 1);
    EXPECT_EQ(first["failed"], 1);
    // A skip is counted apart from a win, so this level ends with 1 skip and still 0 completions.
    EXPECT_EQ(first["completed"], 0);
    EXPECT_EQ(first["skipped"], 1);
    const json& second = funnel["levels"][1];
    EXPECT_EQ(second["index"], 1);
    EXPECT_EQ(second["completed"], 1);
    EXPECT_GE(second["started"], 1);
    EXPECT_EQ(funnel["players"], 1);

    // This copies the array out of the returned object, which is gone at the end of the statement.
    // A reference here would dangle, unlike first and second, which point into funnel.
    const json ads = Operator(port, "GET", "/admin/api/ads")["days"];
    ASSERT_EQ(ads.size(), 1u) << ads.dump();
    EXPECT_EQ(ads[0]["rewarded"], 1);
    EXPECT_EQ(ads[0]["interstitials"], 1);
    // One rewarded video and one interstitial: 1 + 1 = 2.
    EXPECT_EQ(ads[0]["paidImpressions"], 2);
    EXPECT_FALSE(ads[0]["revenueMicros"].empty());
}

} // namespace brimvale::testing::dashboard_play_test
