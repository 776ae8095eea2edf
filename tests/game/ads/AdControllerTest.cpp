/*
 * Drives the ad controller through loading, showing and closing ads on a simulated clock, and
 * checks which callbacks run and what is logged. Nothing loads or pays until engine.Advance moves
 * time on, so each test calls Init and then steps past the one-second load. Interstitials depend
 * on the current level index, the play counters and JustShowReward, which tests set just before
 * the call. Clearing the log midway limits later counts to what the following steps cause.
 */
#include "game/ads/AdFixture.h"
#include "game/shell/analytics/AnalyticController.h"
#include "game/shell/data/Data.h"

using namespace brimvale;
using namespace brimvale::game;
using AdControllerTest = brimvale::testing::AdTest;

TEST_F(AdControllerTest, InterstitialGate)
{
    struct Case {
        const char* what;
        std::int32_t index, passed, seconds;
        bool justRewarded, shown;
    };
    const Case cases[] = {
        {"the first win never shows one", 1, 1, 40, false, false},
        {"two levels passed and 30 s played", 2, 2, 30, false, true},
        {"one level passed is not enough", 2, 1, 60, false, false},
        {"29 s of play is not enough", 2, 2, 29, false, false},
        {"a skip paid by a video shows none", 3, 2, 45, true, false},
    };
    // The load takes 1 s, so the extra 0.1 s makes sure an ad is ready and a refusal below comes
    // from the gate.
    ads->Init();
    engine.Advance(LoadSeconds + 0.1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(AdShowing());
        Data::SetIndexLevelCurrent(c.index);
        counters.Passed = c.passed;
        counters.Seconds = c.seconds;
        // Written for every case, so the flag can't carry over from one row to the next.
        ads->JustShowReward = c.justRewarded;
        int continued = 0;
        ads->ShowInterstitial([&] { ++continued; });
        EXPECT_EQ(AdShowing(), c.shown);
        if (c.shown) {
            EXPECT_EQ(continued, 0) << "the next level waits for the ad to close";
            // Neither counter is negative here, so a zero sum means both were reset.
            EXPECT_EQ(counters.Passed + counters.Seconds, 0) << "an interstitial starts the counters over";
            CloseAd();
            // One step covers both the 0.1 s wait before the continuation and the 1 s load of the
            // ad that the next case needs.
            engine.Advance(LoadSeconds + 0.1);
        }
        // The continuation runs exactly once either way: inside the call when no ad is shown, or
        // after the ad has closed.
        EXPECT_EQ(continued, 1);
    }
}

TEST_F(AdControllerTest, DismissedInterstitialContinuesReportsAndPreloadsTheNext)
{
    ads->Init();
    // Init sends the first request by itself, before any time passes.
    EXPECT_EQ(Count("AD_INTERSTITIAL_REQUEST"), 1);
    engine.Advance(LoadSeconds + 0.1);
    Data::SetIndexLevelCurrent(2);
    counters.Passed = 2;
    counters.Seconds = 30;
    services.Log.Clear();
    int continued = 0;
    ads->ShowInterstitial([&] { ++continued; });
    ASSERT_TRUE(AdShowing());
    // The impression is reported when the ad opens, not when it closes. Asserting the count also
    // guarantees that the search below finds an entry to dereference.
    ASSERT_EQ(Count("paid_ad_impression"), 1);
    const AnalyticsEvent& paid = *std::find_if(services.Log.Analytics.begin(), services.Log.Analytics.end(),
                                               [](const AnalyticsEvent& e) { return e.Name == "paid_ad_impression"; });
    // The order of the pairs is part of the comparison. 12000 micros are 0.012 USD.
    const AnalyticController::Parameters expected = {{"valuemicros", std::int64_t{12000}},
                                                     {"currency", std::string("USD")},
                                                     {"precision", std::int64_t{1}},
                                                     {"adunitid", std::string("unit-inter")},
                                                     {"network", std::string("admob")}};
    EXPECT_EQ(paid.Parameters, expected);
    ASSERT_EQ(services.Log.AttributionEvents.size(), 1u);
    EXPECT_EQ(services.Log.AttributionEvents[0].Name, "ad_revenue");

    CloseAd();
    EXPECT_FALSE(AdShowing());
    engine.Advance(0.05);
    EXPECT_EQ(continued, 0) << "the continuation waits 0.1 s";
    engine.Advance(0.1);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(services.Log.Attribution, std::vector<std::string>{"int001"});
    EXPECT_EQ(Count("AD_INTERSTITIAL_REQUEST"), 0) << "the adapter is asked directly after a dismissal";
    engine.Advance(LoadSeconds);
    // Showing the first ad reset the counters, so the gate has to be met again.
    Data::SetIndexLevelCurrent(3);
    counters.Passed = 2;
    counters.Seconds = 30;
    ads->ShowInterstitial({});
    EXPECT_TRUE(AdShowing()) << "the next interstitial was loaded after the dismissal";
}

TEST_F(AdControllerTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd)
{
    int dailyVideos = 0;
    services.Hooks.IncreaseDailyQuestByType = [&](DailyQuestType type, std::int32_t by) {
        // Other quest types add nothing, so the total counts watched videos only.
        dailyVideos += type == DailyQuestType::WatchVideoReward ? by : 0;
    };
    ads->Init();
    engine.Advance(LoadSeconds + 0.1);
    ASSERT_TRUE(ads->IsRewardLoaded());
    int rewarded = 0;

    // Closed early: nothing paid, a new video is asked for and is not ready until it loads.
    ads->ShowRewardedAd([&] { ++rewarded; });
    ASSERT_TRUE(AdShowing());
    // Half of the 5 s video is 2.5 s, too early to earn the reward.
    engine.Advance(VideoSeconds / 2);
    // Drops the entries made by loading and showing, leaving only what the early close causes.
    services.Log.Clear();
    CloseAd();
    // Longer than the 0.1 s payout delay, so a reward wrongly granted would show, yet shorter than
    // the 1 s load, so the new video is still missing.
    engine.Advance(0.2);
    EXPECT_EQ(rewarded, 0);
    EXPECT_FALSE(ads->JustShowReward);
    EXPECT_EQ(Count("AD_REWARD_REQUEST"), 1);
    EXPECT_EQ(services.Log.Events, std::vector<std::string>{"AdsRewardRequested"});
    EXPECT_FALSE(ads->IsRewardLoaded());
    engine.Advance(LoadSeconds);
    EXPECT_TRUE(ads->IsRewardLoaded());

    // Watched to the end: paid 0.1 s after closing, and no interstitial until the next level.
    ads->ShowRewardedAd([&] { ++rewarded; });
    engine.Advance(VideoSeconds + 0.1);
    CloseAd();
    engine.Advance(0.2);
    EXPECT_EQ(rewarded, 1);
    // This count was never reset, so it also proves that the video closed early did not advance
    // the quest.
    EXPECT_EQ(dailyVideos, 1);
    EXPECT_TRUE(ads->JustShowReward);
    // These values meet the level, win and time conditions, which leaves the reward flag as the
    // reason the gate is shut.
    Data::SetIndexLevelCurrent(5);
    counters.Passed = 5;
    counters.Seconds = 100;
    EXPECT_FALSE(ads->InterstitialGateOpen());
}

TEST_F(AdControllerTest, NoFillLeavesTheGameWaitingForNothing)
{
    // Set before Init because Init already sends requests.
    supply.Options().FillRate = 0;
    ads->Init();
    engine.Advance(LoadSeconds * 3);
    EXPECT_FALSE(ads->IsRewardLoaded());
    int rewarded = 0;
    int continued = 0;
    ads->ShowRewardedAd([&] { ++rewarded; });
    // The gate is open here, so the continuation runs because there is no ad to show, not because
    // the gate refused one.
    Data::SetIndexLevelCurrent(2);
    counters.Passed = 2;
    counters.Seconds = 30;
    ads->ShowInterstitial([&] { ++continued; });
    engine.Advance(1);
    EXPECT_FALSE(AdShowing());
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(continued, 1);
}

TEST_F(AdControllerTest, TestBuildRunsBothActionsAtOnceAndSendsNothing)
{
    // Only this copy is changed; the configuration that services pointed to stays as it was.
    GameConfig testConfig = *services.Config.Game;
    testConfig.EnableTest = true;
    services.Config.Game = &testConfig;
    ads->Init();
    engine.Advance(LoadSeconds + 0.1);
    Data::SetIndexLevelCurrent(2);
    counters.Passed = 2;
    counters.Seconds = 30;
    services.Log.Clear();
    int ran = 0;
    ads->ShowInterstitial([&] { ++ran; });
    ads->ShowRewardedAd([&] { ++ran; });
    // No time is advanced after the calls, so both actions must have run inside them.
    EXPECT_EQ(ran, 2);
    EXPECT_FALSE(AdShowing());
    EXPECT_TRUE(services.Log.Analytics.empty());
    EXPECT_TRUE(services.Log.AttributionEvents.empty());
}
