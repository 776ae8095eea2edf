#pragma once

#include <algorithm>
#include <string>

#include "engine/ui/Control.h"
#include "game/ShellFixture.h"
#include "game/ads/AdController.h"
#include "game/ads/PlayCounters.h"
#include "platform/ads/AdView.h"
#include "platform/ads/BannerVideoNetwork.h"
#include "platform/ads/LocalAdSupply.h"
#include "platform/ads/MediationNetwork.h"

namespace brimvale::testing {

// The level loop's counters, set by the test.
struct TestCounters final : game::PlayCounters {
    std::int32_t Seconds = 0;
    std::int32_t Passed = 0;
    std::int32_t TotalTimesPlay() const override { return Seconds; }
    std::int32_t TotalLevelWin() const override { return Passed; }
    void Reset() override { Seconds = Passed = 0; }
};

// A shell with the game's own local ad networks (loads take 1 s, videos 5 s) and the ad facade
// on the surviving object, with the test's counters registered.
class AdTest : public ShellTest {
protected:
    static constexpr double LoadSeconds = 1;
    static constexpr double VideoSeconds = 5;

    AdTest() : supply(engine, platform::LocalAdOptions{LoadSeconds, 1.0, VideoSeconds}), network(supply), mediation(supply)
    {
    }

    void SetUp() override
    {
        ShellTest::SetUp();
        services.BannerVideoAds = &network;
        services.MediationAds = &mediation;
        services.Settings.Set("attribution.token.reward", "rwd001");
        services.Settings.Set("attribution.token.interstitial", "int001");
        services.Settings.Set("ads.admob.interstitial", "unit-inter");
        services.Settings.Set("ads.admob.rewarded", "unit-reward");
        services.Settings.Set("attribution.source.admob", "admob_sdk");
        ads = managers->AddComponent<game::AdController>();
        ads->RegisterPlayCounters(&counters);
    }

    int Count(const std::string& name) const
    {
        return static_cast<int>(std::count_if(services.Log.Analytics.begin(), services.Log.Analytics.end(),
                                              [&](const game::AnalyticsEvent& e) { return e.Name == name; }));
    }

    bool AdShowing() const { return platform::AdView::IsShowing(engine); }

    // What the input system does when the player taps the ad's close control.
    void CloseAd()
    {
        engine::Object* close = engine.FindByPath("AdView/CloseAdButton");
        ASSERT_NE(close, nullptr);
        close->GetComponent<engine::Control>()->Listeners.Click(engine::PointerEvent{});
    }

    platform::LocalAdSupply supply;
    platform::BannerVideoNetwork network;
    platform::MediationNetwork mediation;
    TestCounters counters;
    engine::Handle<game::AdController> ads;
};

} // namespace brimvale::testing
