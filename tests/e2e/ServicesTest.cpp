#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace brimvale::testing::services_test {

using nlohmann::json;

namespace {

json RemoteConfig(DriverProcess& game)
{
    return game.Send({{"cmd", "remoteConfig"}});
}

bool AdsBound(DriverProcess& game)
{
    return game.Send({{"cmd", "ads"}})["bound"] == true;
}

json Step(DriverProcess& game, double seconds)
{
    return game.Send({{"cmd", "step"}, {"seconds", seconds}});
}

} // namespace

// A script that steps without pausing sees what a player sees: the remote values applied half a
// second in and the ads bound, however fast the frames run.
TEST(Services, AnswersComeBeforeTheNextFrame)
{
    TempDir dir;
    DriverProcess game(dir.Path());
    game.Send({{"cmd", "remoteConfig"}, {"values", {{"COUNT_LEVEL_WIN_SHOW_ADS", "5"}}}});
    Step(game, 1);
    const json remote = RemoteConfig(game);
    EXPECT_EQ(remote["applied"], true) << remote;
    EXPECT_EQ(remote["fields"]["CountLevelWinShowAds"], 5) << remote;
    EXPECT_TRUE(AdsBound(game));
    EXPECT_EQ(game.Quit(), 0);
}

// Held, the answers stay away as a slow network's would; released, they come in the next frames.
TEST(Services, HeldAnswersComeOnRelease)
{
    TempDir dir;
    DriverProcess game(dir.Path());
    EXPECT_EQ(game.Send({{"cmd", "services"}, {"hold", true}})["held"], true);
    Step(game, 3);
    EXPECT_EQ(RemoteConfig(game)["applied"], false);
    EXPECT_FALSE(AdsBound(game)) << "no ads before the remote configuration is applied";
    EXPECT_EQ(game.Send({{"cmd", "services"}, {"hold", "no"}})["ok"], false);

    EXPECT_EQ(game.Send({{"cmd", "services"}, {"hold", false}})["held"], false);
    Step(game, 3.0 / 60);
    EXPECT_EQ(RemoteConfig(game)["applied"], true);
    Step(game, 2.0 / 60);
    EXPECT_TRUE(AdsBound(game));
    EXPECT_EQ(game.Quit(), 0);
}

// The values last activated are kept with the player's data: the next start without network
// applies them.
TEST(Services, AnOfflineStartAppliesTheRemoteValuesKept)
{
    TempDir dir;
    {
        DriverProcess online(dir.Path());
        online.Send({{"cmd", "remoteConfig"}, {"values", {{"FIRST_OPEN_COUNT_LEVEL_WIN_TURN_ON_ADS", "7"}}}});
        Step(online, 1);
        ASSERT_EQ(online.Quit(), 0);
    }
    DriverProcess offline(dir.Path());
    offline.Send({{"cmd", "remoteConfig"}, {"fail", true}});
    Step(offline, 1);
    const json remote = RemoteConfig(offline);
    EXPECT_EQ(remote["applied"], true) << remote;
    EXPECT_EQ(remote["fields"]["FirstOpenCountLevelWinTurnOnAds"], 7) << remote;
    EXPECT_NE(offline.Log().find("Fetch failed"), std::string::npos);
    EXPECT_EQ(offline.Quit(), 0);
}

namespace {

struct Launch {
    std::string seed;
    std::string level;
};

// One launch that plays past the end of the level list: which level it built, with which seed.
Launch PastTheEnd(std::vector<std::string> args)
{
    TempDir dir;
    DriverProcess game(dir.Path(), std::move(args), DriverProcess::Seed::Fresh);
    game.Send({{"cmd", "set"}, {"key", "INDEX_LEVEL_CURRENT"}, {"int", 1000}});
    game.Send({{"cmd", "load"}, {"scene", "GameScene"}});
    Step(game, 0.1);
    Launch launch;
    launch.level = game.Send({{"cmd", "state"}})["level"]["name"].get<std::string>();
    game.Quit();
    std::smatch found;
    const std::string log = game.Log();
    if (std::regex_search(log, found, std::regex("random seed (\\d+)"))) {
        launch.seed = found[1];
    }
    return launch;
}

} // namespace

// Without --seed every launch draws its own seed and logs it; given back, it plays the same run.
TEST(Seed, EachLaunchDrawsItsOwnAndLogsIt)
{
    const Launch first = PastTheEnd({});
    ASSERT_FALSE(first.seed.empty());
    ASSERT_FALSE(first.level.empty());
    EXPECT_EQ(PastTheEnd({"--seed", first.seed}).level, first.level);

    // Over forty levels repeat, so a few launches are all but sure to build two of them.
    std::set<std::string> seeds{first.seed};
    std::set<std::string> levels{first.level};
    int launches = 1;
    for (; launches < 6 && levels.size() < 2; ++launches) {
        const Launch next = PastTheEnd({});
        seeds.insert(next.seed);
        levels.insert(next.level);
    }
    EXPECT_EQ(seeds.size(), static_cast<std::size_t>(launches));
    EXPECT_EQ(levels.size(), 2u);
}

} // namespace brimvale::testing::services_test
