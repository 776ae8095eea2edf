/*
 * Checks what the analytics and attribution calls leave in the activity log, how the ad facade
 * behaves with no network bound, and how the log limits its size. Each test calls the static
 * controllers or the facade and then reads the entries back from services.Log. Level numbers,
 * instance names and tokens come from shared services, so they are set before the calls.
 */
#include "game/ShellFixture.h"
#include "game/ads/AdController.h"
#include "game/shell/analytics/AdjustController.h"
#include "game/shell/analytics/AnalyticController.h"
#include "game/shell/data/Data.h"

using namespace brimvale;
using namespace brimvale::game;
using AnalyticsTest = brimvale::testing::ShellTest;

TEST_F(AnalyticsTest, LevelEventsCarryTheIndexAndTheInstanceName)
{
    services.LevelInstanceName = "level001";
    Data::SetIndexLevelCurrent(0);
    AnalyticController::StartLevel();
    // The funnel events put the level number into the event name and carry no parameters.
    AnalyticController::LevelCompleteFunnel(30);
    ASSERT_EQ(services.Log.Analytics.size(), 2u);
    const AnalyticsEvent& started = services.Log.Analytics[0];
    EXPECT_EQ(started.Name, "LEVEL_STARTED");
    ASSERT_EQ(started.Parameters.size(), 1u);
    EXPECT_EQ(started.Parameters[0].first, "LEVEL_INDEX_NAME");
    EXPECT_EQ(std::get<std::string>(started.Parameters[0].second), "Level_index-0_name-level001");
    EXPECT_EQ(services.Log.Analytics[1].Name, "LEVEL_30_COMPLETE_FUNNEL");
    EXPECT_TRUE(services.Log.Analytics[1].Parameters.empty());
}

TEST_F(AnalyticsTest, OnlyTheFirstTenWinsHaveALevelToken)
{
    for (int i = 1; i <= 10; ++i) {
        services.Settings.Set("attribution.token.level" + std::to_string(i), "tok" + std::to_string(i));
    }
    // The index is zero-based and the tokens start at 1: index 0 sends tok1 and 9 sends tok10.
    // Both -1 and 10 fall outside and must log nothing.
    for (int index : {-1, 0, 9, 10}) {
        AdjustController::PlayLevel(index);
    }
    EXPECT_EQ(services.Log.Attribution, (std::vector<std::string>{"tok1", "tok10"}));
}

TEST_F(AnalyticsTest, UnboundAdFacadeRunsInterstitialContinuationsAndNeverRewards)
{
    auto ads = managers->AddComponent<AdController>();
    int continued = 0;
    int rewarded = 0;
    ads->ShowInterstitial([&] { ++continued; });
    ads->ShowRewardedAd([&] { ++rewarded; });
    // Gives a delayed callback time to arrive, so that a reward count of 0 means something.
    engine.Advance(1.0);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(rewarded, 0);
    EXPECT_FALSE(ads->IsRewardLoaded());
}

// Only the driver reads the activity log: a run without it keeps nothing, and a reader that
// looks seldom loses the oldest entries rather than the memory of a long play.
TEST_F(AnalyticsTest, TheActivityLogIsBounded)
{
    services.Log.Recording = false;
    AnalyticController::SkipLevel();
    EXPECT_TRUE(services.Log.Analytics.empty());

    services.Log.Recording = true;
    // Logs levels 0 to Capacity + 9, ten more than fit, so the newest entry must be Capacity + 9.
    for (int level = 0; level < static_cast<int>(ActivityLog::Capacity) + 10; ++level) {
        AnalyticController::LevelStartFunnel(level);
    }
    // At most Capacity and not exactly that many, so the log may drop several old entries at once.
    ASSERT_LE(services.Log.Analytics.size(), ActivityLog::Capacity);
    const std::string last = "LEVEL_" + std::to_string(ActivityLog::Capacity + 9) + "_START_FUNNEL";
    EXPECT_EQ(services.Log.Analytics.back().Name, last) << "the oldest go first";
}
