/*
 * Wins levels through the driver and checks what comes after: the coins, the gift bar, the
 * rewarded video, the interstitial before the next level, and the events written on the way. The
 * helpers build on each other, from a loaded video through the home screen to the first win
 * screen, and the tests go on from there. A "log" answer holds only the events since the previous
 * one, so a bare "log" request marks where a checked stretch begins. The remote configuration is
 * fetched once, early in the run, so whatever changes it must be set before the game is stepped.
 */
#include <algorithm>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "WinLoopSteps.h"

namespace brimvale::testing::win_loop_test {

using namespace brimvale::testing::winloop;
using nlohmann::json;

namespace {

// Needs no tap, so WinCurrentLevel finds it won or simply waits. Started with --level it is played
// again after each continue while the level index still goes up.
const std::string TheLevelWonAtOnce = BRIMVALE_SOURCE_DIR "/assets/levels/movement_none.tmj";

// From a fresh start through the home screen's play button into the first level.
void StartTheFirstLevel(DriverProcess& game)
{
    // The video comes before the level, so that the level load finds it ready and the events keep
    // the same order from run to run.
    ASSERT_NO_FATAL_FAILURE(WaitForLoadedVideo(game));
    ASSERT_TRUE(StepUntil(game, 3, [&] { return State(game)["scene"] == "HomeScene"; }));
    ASSERT_TRUE(Click(game, "Canvas/PlayButton")["ok"]);
    Step(game, 0.5);
}

// On to the first level's win screen, its coins paid and its bar filled.
void WinTheFirstLevel(DriverProcess& game)
{
    // Without the wrapper a failed start would leave only StartTheFirstLevel, and the win would be
    // tried on a level that never began.
    ASSERT_NO_FATAL_FAILURE(StartTheFirstLevel(game));
    ASSERT_NO_FATAL_FAILURE(WinCurrentLevel(game));
}

// Continues from the win screen; whether an ad view took over from it.
bool ContinueShowsAnAd(DriverProcess& game)
{
    // EXPECT and not ASSERT, because a fatal assertion returns nothing and so cannot stand in a
    // function with a result.
    EXPECT_TRUE(Click(game, ContinueButton)["ok"]);
    // Asked with no step after the click, so the ad view has to be up as soon as the click is
    // answered.
    return Ads(game)["adShowing"] == true;
}

// One JSON value for each line, in file order. A file that cannot be opened gives an empty list,
// which callers notice by comparing with a full one; a blank or broken line makes json::parse
// throw.
std::vector<json> ReadLines(const std::filesystem::path& file)
{
    std::vector<json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(json::parse(line));
    }
    return lines;
}

// The movement levels, each won by one tap on its goal, as the level list: these tests are about
// what comes after a level, not about the shipped puzzles.
std::filesystem::path MovementAssets(const TempDir& dir)
{
    // The order matters, as tests name levels by index: 0 is movement_run, 1 is movement_stair_up
    // and 2 is movement_drop.
    return AssetsWithLevels(dir.Path(), json::array({"movement_run.tmj", "movement_stair_up.tmj", "movement_drop.tmj",
                                                     "movement_jump_up.tmj", "movement_far_target.tmj"}));
}

} // namespace

TEST(WinLoop, AWinPaysTheBonusAndTheWatchedVideoFiveTimesMore)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--assets", MovementAssets(dir).string(), "--now", "2026-06-01T12:00:00"});
    game.Send({{"cmd", "ads"}, {"fill", true}, {"loadSeconds", 0.2}});
    ASSERT_NO_FATAL_FAILURE(StartTheFirstLevel(game));
    // Tapped here and not through WinCurrentLevel, which would wait for the continue button itself
    // and leave no chance to watch the bar.
    ASSERT_TRUE(game.Send({{"cmd", "tap"}, {"target", 3}})["ok"]); // the tower of the first level

    // The bar counts up to its step before the continue control appears.
    std::set<std::string> shownPercents;
    // The condition does the sampling as well: it runs every tenth of a second, and the set keeps
    // each text once.
    ASSERT_TRUE(StepUntil(game, 10, [&] {
        if (Active(game, WinPanel + "ProgressGift")) {
            shownPercents.insert(Find(game, WinPanel + "ProgressGift/Text")["text"].get<std::string>());
        }
        return Active(game, ContinueButton);
    }));
    EXPECT_EQ(Find(game, WinPanel + "ProgressGift/Text")["text"], "10%");
    EXPECT_EQ(game.Send({{"cmd", "get"}, {"key", "PERCENT_PROGRESS_GIFT"}, {"type", "int"}})["value"], 10);
    // A bar that jumped would show two texts at most, the old and the new, so three prove a value
    // in between.
    EXPECT_GE(shownPercents.size(), 3u) << "the bar jumped instead of filling: " << json(shownPercents);
    EXPECT_EQ(State(game)["coins"], 100);
    EXPECT_EQ(Find(game, WinPanel + "Reward/Amount")["text"], "+100");
    EXPECT_EQ(Find(game, "PopupCanvas/WinPopup/CoinCounter/Amount")["text"], "100");

    ASSERT_TRUE(Click(game, VideoButton)["ok"]);
    // Read before any step, so the countdown still stands at its start.
    EXPECT_EQ(Find(game, "AdView/Countdown")["text"], "Ad ends in 5");
    ASSERT_NO_FATAL_FAILURE(WatchVideo(game));
    std::set<int> ticks;
    // Collects every total seen until 600 turns up: 100 from the win plus 5 times 100 for the
    // video.
    ASSERT_TRUE(StepUntil(game, 5, [&] {
        ticks.insert(State(game)["coins"].get<int>());
        return ticks.count(600) == 1;
    })) << json(ticks);
    EXPECT_GE(ticks.size(), 3u) << "the counter should tick while the coins fly: " << json(ticks);
    // The set is sorted, so its last element is the highest total seen; anything above 600 would
    // mean the counter overshot.
    EXPECT_EQ(*ticks.rbegin(), 600) << "the flight ends on the bonus plus five times the bonus";
    // Two more seconds give a late or doubled payment the time to show.
    Step(game, 2);
    EXPECT_EQ(State(game)["coins"], 600);
    EXPECT_EQ(Find(game, "PopupCanvas/WinPopup/CoinCounter/Amount")["text"], "600");
    EXPECT_FALSE(Active(game, VideoButton)) << "a paid video is not offered twice";

    ASSERT_TRUE(Click(game, ContinueButton)["ok"]);
    Step(game, 0.2);
    const json next = State(game);
    EXPECT_EQ(next["levelIndex"], 1);
    EXPECT_EQ(next["level"]["name"], "movement_stair_up");
    EXPECT_EQ(next["popups"], json::array());
    ASSERT_TRUE(Click(game, "Canvas/HomeButton")["ok"]);
    Step(game, 0.1);
    EXPECT_EQ(State(game)["scene"], "HomeScene");
    // The home screen has a counter of its own, which must show the same total.
    EXPECT_EQ(Find(game, "Canvas/CoinCounter/Amount")["text"], "600");
    EXPECT_EQ(game.Quit(), 0);
}

// The gift is a skin the player can see: the hero stands in the popup wearing it, and the
// watched video makes it his.
TEST(WinLoop, AFullBarOffersASkinOnTheHeroAndTheVideoDressesHimInIt)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--assets", MovementAssets(dir).string(), "--now", "2026-06-01T12:00:00"});
    game.Send({{"cmd", "ads"}, {"fill", true}, {"loadSeconds", 0.2}});
    // A win adds ten per cent, so from 95 the very first win fills the bar.
    game.Send({{"cmd", "set"}, {"key", "PERCENT_PROGRESS_GIFT"}, {"int", 95}});
    ASSERT_NO_FATAL_FAILURE(WinTheFirstLevel(game));
    // The gift opens after the win screen and leaves it in place, hence both names in this order.
    ASSERT_EQ(State(game)["popups"], json::array({"WinPopup", "GiftPopup"}));
    const std::string gift = "PopupCanvas/GiftPopup/Panel/";
    EXPECT_TRUE(Active(game, gift + "Hero/Figure")) << "the hero's own skeleton, not a picture";
    EXPECT_EQ(State(game)["player"]["skinHero"], "hero_default");

    Step(game, 0.4);
    // The claim plays a video, so one has to be loaded before the click.
    ASSERT_TRUE(StepUntil(game, 5, [&] { return Ads(game)["rewardLoaded"] == true; }));
    ASSERT_TRUE(Click(game, gift + "ClaimButton")["ok"]);
    ASSERT_NO_FATAL_FAILURE(WatchVideo(game));
    Step(game, 0.5);
    const json after = State(game);
    // Which skin is offered is left open; it only must not be the default one.
    EXPECT_NE(after["player"]["skinHero"], "hero_default");
    EXPECT_EQ(after["popups"], json::array({"WinPopup"}));
    EXPECT_EQ(game.Quit(), 0);
}

TEST(WinLoop, AVideoClosedEarlyPaysNothingAndAnotherIsRequested)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--assets", MovementAssets(dir).string(), "--now", "2026-06-01T12:00:00"});
    ASSERT_NO_FATAL_FAILURE(WinTheFirstLevel(game));
    // Sent after the first video has loaded, so the slower load touches only the next one.
    game.Send({{"cmd", "ads"}, {"loadSeconds", 2}}); // so the next video is seen still loading
    // Drops the events of the level, so the list compared below begins with the video's
    // impression.
    game.Send({{"cmd", "log"}});
    ASSERT_TRUE(Click(game, VideoButton)["ok"]);
    // Two of the video's five seconds, so it is closed well before its end.
    Step(game, 2);
    ASSERT_TRUE(Click(game, CloseAd)["ok"]);
    Step(game, 0.5);

    EXPECT_EQ(State(game)["coins"], 100);
    EXPECT_TRUE(Active(game, VideoButton));
    const json ads = Ads(game);
    EXPECT_EQ(ads["adShowing"], false);
    EXPECT_EQ(ads["justShowReward"], false);
    // Half a second after the close, the load of two seconds is still under way.
    EXPECT_EQ(ads["rewardLoaded"], false);
    EXPECT_EQ(Names(game.Send({{"cmd", "log"}})["analytics"]),
              (std::vector<std::string>{"AD_REWARD_IMPRESSION", "paid_ad_impression", "AD_REWARD_REQUEST"}));
    EXPECT_FALSE(Click(game, VideoButton)["ok"]) << "no video is ready yet";

    ASSERT_NO_FATAL_FAILURE(WaitForLoadedVideo(game));
    ASSERT_TRUE(Click(game, VideoButton)["ok"]);
    ASSERT_NO_FATAL_FAILURE(WatchVideo(game));
    // The video cut short costs nothing later: a full one still brings 100 to 600.
    ASSERT_TRUE(StepUntil(game, 5, [&] { return State(game)["coins"] == 600; }));
}

// Default thresholds: two levels passed and thirty seconds played since the screen opened or
// the last interstitial, and the level index at 2 or more.
TEST(WinLoop, TheInterstitialWaitsForPassedLevelsAndPlayTime)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--level", TheLevelWonAtOnce});
    ASSERT_NO_FATAL_FAILURE(WaitForLoadedVideo(game));
    ASSERT_NO_FATAL_FAILURE(Play(game));

    ASSERT_NO_FATAL_FAILURE(WinCurrentLevel(game));
    EXPECT_FALSE(ContinueShowsAnAd(game)) << "the first win never shows one";
    EXPECT_EQ(State(game)["levelIndex"], 1);
    ASSERT_NO_FATAL_FAILURE(WinCurrentLevel(game));
    EXPECT_FALSE(ContinueShowsAnAd(game)) << "two levels passed, but only seconds played";
    EXPECT_EQ(State(game)["levelIndex"], 2);
    ASSERT_NO_FATAL_FAILURE(WinCurrentLevel(game));
    // The index is 2 and enough levels are passed, so play time is the condition still open. Time
    // spent on the win screen counts towards it.
    Step(game, 30);
    // Empties the log, so the lists below hold only what the continue and the ad bring.
    game.Send({{"cmd", "log"}});
    ASSERT_TRUE(ContinueShowsAnAd(game));
    EXPECT_EQ(Find(game, "AdView/Headline")["text"], "Advertisement");
    EXPECT_EQ(State(game)["popups"], json::array({"WinPopup"})) << "the next level waits for the ad";

    ASSERT_TRUE(Click(game, CloseAd)["ok"]);
    Step(game, 0.2);
    const json state = State(game);
    EXPECT_EQ(state["levelIndex"], 3);
    EXPECT_EQ(state["popups"], json::array());
    const json log = game.Send({{"cmd", "log"}});
    // The level is won as it starts, so its completion falls into the same short step. Funnel
    // names count from 1, so level index 3 reports as LEVEL_4.
    EXPECT_EQ(Names(log["analytics"]),
              (std::vector<std::string>{"AD_INTERSTITIAL_IMPRESSION", "paid_ad_impression", "AD_INTERSTITIAL_REQUEST",
                                        "LEVEL_4_START_FUNNEL", "LEVEL_STARTED", "LEVEL_COMPLETED",
                                        "LEVEL_4_COMPLETE_FUNNEL"}));
    EXPECT_EQ(Names(log["attribution"]), (std::vector<std::string>{"ad_revenue", "1nt3rc", "lv04dd"}));

    ASSERT_NO_FATAL_FAILURE(WinCurrentLevel(game));
    Step(game, 30);
    // Thirty seconds have passed again but only one level since the ad, and two are needed.
    EXPECT_FALSE(ContinueShowsAnAd(game)) << "the counters start again after an interstitial";
}

namespace {

// One reason for no ad to come. The name becomes the end of the test's name, where googletest
// takes only letters, digits and underscores and wants no duplicates.
struct NoAdCase {
    const char* name;
    bool fill;
    bool remoteConfiguration;
};

// Holds no state of its own; it exists so that the test can read its case through GetParam.
class WithoutAds : public ::testing::TestWithParam<NoAdCase> {};

} // namespace

// Where the gate is open but no ad can come, the next level loads at once.
TEST_P(WithoutAds, ContinuingLoadsTheNextLevelAtOnce)
{
    TempDir dir;
    // Must stand before the game, which takes over the environment when it starts. With a null
    // value the variable is left alone, so only the case without remote configuration switches it
    // off.
    const SettingOverride noSource("BRIMVALE_REMOTE_CONFIG_ADDRESS", GetParam().remoteConfiguration ? nullptr : "off");
    DriverProcess game(dir.Path(), {"--level", TheLevelWonAtOnce});
    game.Send({{"cmd", "ads"}, {"fill", GetParam().fill}});
    // Checks both ways: without fill the ads still bind and merely have nothing to show, while
    // without remote configuration they must stay unbound for the whole second.
    ASSERT_EQ(AdsBoundWithin(game, 1), GetParam().remoteConfiguration);
    ASSERT_NO_FATAL_FAILURE(Play(game));
    for (int level = 0; level < 3; ++level) {
        ASSERT_NO_FATAL_FAILURE(WinCurrentLevel(game));
        // Three rounds of 12 seconds make 36, past the thirty needed. At the third continue the
        // index is 2 as well, so there only the missing ad keeps the view away.
        Step(game, 12);
        // Emptied in each round, so the answer read after the loop starts at the last continue and
        // its first LEVEL_STARTED belongs to index 3.
        game.Send({{"cmd", "log"}});
        EXPECT_FALSE(ContinueShowsAnAd(game)) << "level " << level + 1;
    }
    EXPECT_EQ(State(game)["levelIndex"], 3);
    const json log = game.Send({{"cmd", "log"}})["analytics"];
    const auto started =
        std::find_if(log.begin(), log.end(), [](const json& e) { return e["name"] == "LEVEL_STARTED"; });
    ASSERT_NE(started, log.end()) << log;
    // Parameters are a list of name and value pairs, so [0][1] is the value of the first pair.
    EXPECT_EQ((*started)["parameters"][0][1], "Level_index-3_name-movement_none");
    const std::vector<std::string> names = Names(log);
    EXPECT_EQ(std::count(names.begin(), names.end(), "AD_INTERSTITIAL_IMPRESSION"), 0) << log;
}

// The last argument names each run after its case instead of a bare number.
INSTANTIATE_TEST_SUITE_P(WinLoop, WithoutAds,
                         ::testing::Values(NoAdCase{"NoFill", false, true},
                                           NoAdCase{"NoRemoteConfiguration", true, false}),
                         [](const ::testing::TestParamInfo<NoAdCase>& param) { return std::string(param.param.name); });

// Thresholds lowered remotely so that every continue may show an interstitial: the video on the
// first win still keeps it away, the second win shows one.
TEST(WinLoop, TheAnalyticsFileHoldsWhatThePlaySentInOrder)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--assets", MovementAssets(dir).string(), "--now", "2026-06-01T12:00:00"});
    // Before the first step, as the thresholds have to be in place when the game fetches them.
    OpenTheInterstitialGate(game);
    json driverLog = json::array();
    // Each answer holds only new events, so appending them rebuilds the whole run without gaps or
    // doubles. It has to be called while the game still runs.
    const auto keepLog = [&] {
        const json log = game.Send({{"cmd", "log"}});
        for (const json& event : log["analytics"]) {
            driverLog.push_back(event);
        }
    };
    ASSERT_NO_FATAL_FAILURE(WinTheFirstLevel(game));
    ASSERT_TRUE(Click(game, VideoButton)["ok"]);
    ASSERT_NO_FATAL_FAILURE(WatchVideo(game));
    // Waits for the next video as well as the coins, so its request is logged before the second
    // level loads and that load has no reason to ask again.
    ASSERT_TRUE(
        StepUntil(game, 5, [&] { return State(game)["coins"] == 600 && Ads(game)["rewardLoaded"] == true; }));
    keepLog();
    EXPECT_FALSE(ContinueShowsAnAd(game)) << "a watched video keeps the interstitial away until the next load";
    Step(game, 0.5);
    ASSERT_NO_FATAL_FAILURE(WinCurrentLevel(game));
    ASSERT_TRUE(ContinueShowsAnAd(game));
    ASSERT_TRUE(Click(game, CloseAd)["ok"]);
    Step(game, 0.5);
    EXPECT_EQ(State(game)["level"]["name"], "movement_drop");
    keepLog();
    // The files are read only after the game has ended, when nothing more can be written to them.
    ASSERT_EQ(game.Quit(), 0);

    // The arrays are spelled out because a braced list of pairs that begin with a string would
    // become a JSON object. For index 1 the value reads Level_index-1_name-movement_stair_up.
    const auto level = [](int index, const char* name) {
        const std::string value = "Level_index-" + std::to_string(index) + "_name-" + name;
        return json::array({json::array({"LEVEL_INDEX_NAME", value})});
    };
    const auto paid = [](int micros, const char* unit) {
        return json::array({json::array({"valuemicros", micros}), json::array({"currency", "USD"}),
                            json::array({"precision", 1}), json::array({"adunitid", unit}),
                            json::array({"network", "admob"})});
    };
    // The default is an empty array and not null, since events without parameters are expected to
    // carry [].
    const auto event = [](const char* name, json parameters = json::array()) {
        return json{{"name", name}, {"parameters", parameters}};
    };
    // The full run in order, so a missing, extra or swapped event fails. The reward request after
    // the first impression is for the next video, asked for before level 2 starts.
    const json expected = {
        event("AD_INTERSTITIAL_REQUEST"),
        event("AD_REWARD_REQUEST"),
        event("LEVEL_1_START_FUNNEL"),
        event("LEVEL_STARTED", level(0, "movement_run")),
        event("LEVEL_COMPLETED", level(0, "movement_run")),
        event("LEVEL_1_COMPLETE_FUNNEL"),
        event("AD_REWARD_IMPRESSION"),
        event("paid_ad_impression", paid(25000, "local-rewarded-0001")),
        event("AD_REWARD_REQUEST"),
        event("LEVEL_2_START_FUNNEL"),
        event("LEVEL_STARTED", level(1, "movement_stair_up")),
        event("LEVEL_COMPLETED", level(1, "movement_stair_up")),
        event("LEVEL_2_COMPLETE_FUNNEL"),
        event("AD_INTERSTITIAL_IMPRESSION"),
        event("paid_ad_impression", paid(12000, "local-interstitial-0001")),
        // The closed ad asks for the next one without an event; this one is the level load's.
        event("AD_INTERSTITIAL_REQUEST"),
        event("LEVEL_3_START_FUNNEL"),
        event("LEVEL_STARTED", level(2, "movement_drop")),
    };
    const std::vector<json> file = ReadLines(dir.Path() / "analytics.jsonl");
    EXPECT_EQ(json(file), expected);
    // The same list must come from the driver's pieces, so file and driver cannot drift apart.
    EXPECT_EQ(driverLog, expected);

    std::vector<std::string> attribution;
    for (const json& line : ReadLines(dir.Path() / "attribution.jsonl")) {
        // A line carries either an event token or ad revenue; the prefix keeps the two apart in
        // one flat list, so their order can be compared too.
        attribution.push_back(line.contains("token") ? line["token"].get<std::string>()
                                                     : "revenue " + line["adRevenue"]["source"].get<std::string>());
    }
    EXPECT_EQ(attribution, (std::vector<std::string>{"lv01aa", "revenue admob_sdk", "r4wv1d", "lv02bb",
                                                     "revenue admob_sdk", "1nt3rc"}));
}

} // namespace brimvale::testing::win_loop_test
