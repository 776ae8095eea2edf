/*
 * Drives video ads from a LocalAdSupply through BannerVideoNetwork on an engine whose time the
 * tests advance by hand, so a load is answered without real waiting.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "platform/ads/AdView.h"
#include "platform/ads/BannerVideoNetwork.h"

using namespace brimvale;
using namespace brimvale::platform;

TEST(LocalAdNetworkTest, LoadsAnswerAfterTheirTimeFilledOrNot)
{
    // The two extremes leave nothing to chance: 1.0 must fill and 0.0 must not.
    for (const double fill : {1.0, 0.0}) {
        SCOPED_TRACE(fill);
        engine::Engine engine;
        LocalAdSupply supply(engine, LocalAdOptions{2.0, fill, 5.0});
        BannerVideoNetwork network(supply);
        auto ad = std::make_shared<NetworkVideoAd>(network, VideoAdKind::Rewarded, "unit");
        int loaded = 0;
        int failed = 0;
        ad->OnAdLoaded = [&] { ++loaded; };
        ad->OnAdFailedToLoad = [&] { ++failed; };
        ad->Load();
        // 1.9 seconds and then 2.1 in total lie on either side of the 2.0 second load time.
        engine.Advance(1.9);
        EXPECT_EQ(loaded + failed, 0);
        engine.Advance(0.2);
        EXPECT_EQ(loaded, fill > 0 ? 1 : 0);
        EXPECT_EQ(failed, fill > 0 ? 0 : 1);
        EXPECT_EQ(ad->IsLoaded(), fill > 0);
        ad->Show();
        EXPECT_EQ(AdView::IsShowing(engine), fill > 0) << "an ad that did not fill cannot be shown";
    }
}

TEST(LocalAdNetworkTest, DroppedAdObjectHearsNothing)
{
    engine::Engine engine;
    LocalAdSupply supply(engine, LocalAdOptions{1.0, 1.0, 5.0});
    BannerVideoNetwork network(supply);
    int loaded = 0;
    {
        auto ad = std::make_shared<NetworkVideoAd>(network, VideoAdKind::Interstitial, "unit");
        ad->OnAdLoaded = [&] { ++loaded; };
        ad->Load();
    }
    // The only owner of the ad went away with its load pending; two seconds pass the one second
    // answer time, and the callback must stay silent.
    engine.Advance(2);
    EXPECT_EQ(loaded, 0);
}
