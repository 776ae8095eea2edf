/*
 * Runs the ad controller on the mediation adapter and follows a rewarded-video button from loading
 * to ready, through a paid view, and back to loading.
 */
#include "game/ads/AdFixture.h"
#include "game/ads/ButtonAd.h"
#include "game/ads/IronSourceController.h"

using namespace brimvale;
using namespace brimvale::game;
using MediationTest = brimvale::testing::AdTest;

TEST_F(MediationTest, RewardButtonWaitsForTheNetworksAvailabilityReport)
{
    auto adapter = managers->AddComponent<IronSourceController>();
    EXPECT_TRUE(adapter->IsBannerLoaded()) << "the mediation banner counts as there before any request";
    engine::Handle<engine::Object> button = engine.CreateObject("VideoButton");
    auto custom = button->AddComponent<ButtonCustom>();
    engine::Handle<engine::Object> spinner = button->CreateChild("Loading");
    button->AddComponent<ButtonAd>(custom, spinner);
    ads->Init(*adapter, adapter->Life());
    // A tenth of the 1 s load has passed, so no video can be ready yet.
    engine.Advance(0.1);
    EXPECT_TRUE(spinner->ActiveSelf());
    EXPECT_FALSE(custom->canClick);

    engine.Advance(LoadSeconds);
    EXPECT_FALSE(spinner->ActiveSelf());
    EXPECT_TRUE(custom->canClick);

    int rewarded = 0;
    ads->ShowRewardedAd([&] { ++rewarded; });
    ASSERT_TRUE(AdShowing());
    ASSERT_FALSE(services.Log.AttributionEvents.empty());
    const AnalyticsEvent& revenue = services.Log.AttributionEvents.front();
    EXPECT_EQ(revenue.Name, "ad_revenue");
    // The lookup goes by position: the currency must be the third parameter and hold a string, or
    // the access throws.
    EXPECT_EQ(std::get<std::string>(revenue.Parameters.at(2).second), "USD");
    engine.Advance(VideoSeconds + 0.1);
    CloseAd();
    // Passes the 0.1 s payout delay but stays below the 1 s load, so the spinner for the next
    // video is still visible.
    engine.Advance(0.2);
    EXPECT_EQ(rewarded, 1);
    EXPECT_TRUE(spinner->ActiveSelf()) << "the closing asks for the next video";
}
