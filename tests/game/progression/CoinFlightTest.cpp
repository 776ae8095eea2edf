/*
 * Checks how coins reach the wallet, first by a flight of coins across the screen and then by
 * rewarded videos in the shop. In a paid flight each landing coin adds one to the saved total, and
 * the end of the flight sets it to the start plus the prize before the caller's last step runs.
 * The shop tests drive a simulated ad through loading, playing and closing, and compare the total
 * after each. Nothing moves by itself: the tests advance engine time by hand.
 */
#include <string>
#include <vector>

#include "game/ads/AdFixture.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/progression/coins/ShopPopup.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"
#include "game/shell/sound/SoundController.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

// Keeps the clips that really reach the audio output, in order. Music is ignored, as only the coin
// sounds are counted.
struct Speakers final : engine::AudioOutput {
    std::vector<std::string> played;
    void PlayEffect(const std::string& clip) override { played.push_back(clip); }
    void PlayMusic(const std::string&, bool) override {}
    void PauseMusic() override {}
};

// A generator in the world, flying from one point to another, with the game's sound player.
class CoinFlightTest : public brimvale::testing::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        sound = managers->AddComponent<SoundController>(&speakers);
        Handle root = engine.CreateObject("Coins");
        overlay = root->CreateChild("Overlay");
        from = root->CreateChild("From");
        from->GetTransform().SetPosition({-3, 2});
        to = root->CreateChild("To");
        to->GetTransform().SetPosition({4, 8});
        generator = root->AddComponent<CoinGeneration>(overlay, nullptr, from, to);
        engine.Frame(0.01); // first frame: the clip table is filled, the overlay hidden
    }

    // Long enough for every pause and both legs of the last coin.
    double FlightSeconds(int coins) const { return coins * generator->Delay / 1000.0 + 1.3; }

    using Handle = engine::Handle<engine::Object>;
    // What was played, as opposed to services.Log.Sounds, which holds what was asked for. The two
    // differ when sound is switched off.
    Speakers speakers;
    engine::Handle<SoundController> sound;
    Handle overlay, from, to;
    engine::Handle<CoinGeneration> generator;
};

TEST_F(CoinFlightTest, TheWalletTicksOnePerCoinAndEndsOnStartPlusPrize)
{
    struct Case {
        int coins, start, prize;
    };
    // The last two cases pay less than the number of coins. With 7 coins, a start of 40 and a
    // prize of 3, the wallet climbs from 41 to 47 and is then set back to 43.
    const Case cases[] = {{20, 100, 250}, {1, 0, 500}, {7, 40, 3}, {30, 5, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE("coins " + std::to_string(c.coins) + ", prize " + std::to_string(c.prize));
        Data::SetCoinTotal(c.start);
        std::vector<int> seen;
        // The subscription is renewed for each case because the callback refers to a list that
        // lives only for one pass of the loop; it has to be removed before the list goes.
        EventController::CoinTotalChanged().Subscribe(this, "seen", [&] { seen.push_back(Data::CoinTotal()); });
        int after = 0;
        generator->SetNumberCoin(c.coins);
        generator->PayCoins(c.prize, {}, {}, [&] { after = Data::CoinTotal(); });
        engine.Advance(FlightSeconds(c.coins));
        EventController::CoinTotalChanged().Unsubscribe(this, "seen");

        std::vector<int> expected;
        for (int i = 1; i <= c.coins; ++i) {
            expected.push_back(c.start + i);
        }
        // One more change than there are coins: the closing one brings the total to start plus
        // prize, as from 120 to 350 in the first case.
        expected.push_back(c.start + c.prize);
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(Data::CoinTotal(), c.start + c.prize);
        EXPECT_EQ(after, c.start + c.prize) << "the caller's next step sees the final total";
    }
}

TEST_F(CoinFlightTest, AFlightOfNoCoinsPaysAtOnceAndEnds)
{
    Data::SetCoinTotal(40);
    generator->SetNumberCoin(0);
    int after = -1;
    generator->PayCoins(25, {}, {}, [&] { after = Data::CoinTotal(); });
    // Checked before any time passes, so the payment and the callback must both happen inside the
    // call: 40 + 25 = 65.
    EXPECT_EQ(after, 65);
    EXPECT_EQ(Data::CoinTotal(), 65);
    EXPECT_FALSE(generator->IsFlying());
    EXPECT_FALSE(overlay->ActiveSelf()) << "taps go through again";
    // Lets a flight's worth of time go by to show that nothing is paid a second time later.
    engine.Advance(FlightSeconds(1));
    EXPECT_EQ(Data::CoinTotal(), 65);
    EXPECT_EQ(generator->GetObject().Find("Coin"), nullptr);
    EXPECT_TRUE(services.Log.Sounds.empty());
}

TEST_F(CoinFlightTest, APrizeOwedAlreadyLandsFromItsDebtWithoutOwingItTwice)
{
    Data::SetCoinTotal(100);
    Data::SetCoinsOwed(250 + 7); // the prize, claimed at its draw, and 7 of another claim
    generator->SetNumberCoin(20);
    generator->PayOwedCoins(250);
    EXPECT_EQ(Data::CoinsOwed(), 257);
    // The first coin lands at about 1.2 s and the others follow one delay apart, so this stops the
    // flight with some of the 20 coins landed and some still in the air.
    engine.Advance(1.25 + 10 * generator->Delay / 1000.0);
    const int landed = Data::CoinTotal() - 100;
    EXPECT_GT(landed, 0);
    EXPECT_LT(landed, 20) << "caught mid-flight";
    EXPECT_EQ(Data::CoinsOwed(), 257 - landed) << "each landing coin leaves the debt";
    engine.Advance(FlightSeconds(20));
    // At the end the whole prize has moved from debt to wallet: 100 + 250 = 350, and 257 - 250 = 7
    // is left for the other claim.
    EXPECT_EQ(Data::CoinTotal(), 350);
    EXPECT_EQ(Data::CoinsOwed(), 7);
}

TEST_F(CoinFlightTest, EachCoinReportsOnArrivalThenTheLastReportsTheEnd)
{
    std::vector<std::string> steps;
    // No number of coins is set here, so the 20 arrivals expected below are the generator's own
    // default. The end step also notes the overlay, which must still be up while that callback
    // runs.
    generator->GenerateCoin([&] { steps.push_back("one"); },
        [&] { steps.push_back(overlay->ActiveSelf() ? "all (overlay up)" : "all (overlay down)"); });
    EXPECT_TRUE(overlay->ActiveSelf()) << "the overlay stops taps while coins fly";
    engine.Advance(1.1);
    EXPECT_TRUE(steps.empty()) << "no coin arrives before its 1.2 s";
    engine.Advance(FlightSeconds(20) - 1.1);

    std::vector<std::string> expected(20, "one");
    expected.push_back("all (overlay up)");
    EXPECT_EQ(steps, expected);
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FALSE(generator->IsFlying());
    // Gives the coins destroyed last a frame to leave the list of children before it is counted.
    // The overlay and the two end points are children too, hence the check by name.
    engine.Frame(0.01);
    int left = 0;
    for (std::size_t i = 0; i < generator->GetObject().ChildCount(); ++i) {
        left += generator->GetObject().Child(i).Name() == "Coin";
    }
    EXPECT_EQ(left, 0) << "every coin is destroyed on arrival";
}

TEST_F(CoinFlightTest, CoinsStartAtTheSourceAndLandWhereTheTargetIsAtTheSecondLeg)
{
    // With a single coin, the search by name cannot return a different coin from one frame to the
    // next.
    generator->SetNumberCoin(1);
    generator->Delay = 1; // no pause
    generator->GenerateCoin([] {}, [] {});
    engine.Frame(0.001);
    engine::Object* coin = generator->GetObject().Find("Coin");
    ASSERT_NE(coin, nullptr);
    const engine::Vec2 start = coin->GetTransform().Position();
    EXPECT_NEAR(start.x, -3, 0.05);
    EXPECT_NEAR(start.y, 2, 0.05);
    EXPECT_FLOAT_EQ(coin->GetTransform().LocalScale().x, 0.7f);
    engine.Advance(0.3);
    to->GetTransform().SetPosition({10, -5}); // moves during the first leg
    // About 1.05 s have passed by now, short of the 1.2 s flight, so the coin must still exist and
    // be on its way to the moved target.
    engine.Advance(0.75);
    engine::Object* flying = generator->GetObject().Find("Coin");
    ASSERT_NE(flying, nullptr);
    // The coin is destroyed when it lands, so its last seen position is kept. The 40 frames cover
    // about 0.67 s, enough to go past the landing.
    engine::Vec2 last = flying->GetTransform().Position();
    auto watch = [&] {
        if (engine::Object* c = generator->GetObject().Find("Coin")) {
            last = c->GetTransform().Position();
        }
    };
    for (int i = 0; i < 40; ++i) {
        engine.Frame(1.0 / 60);
        watch();
    }
    EXPECT_NEAR(last.x, 10, 0.01);
    EXPECT_NEAR(last.y, -5, 0.01);
}

TEST_F(CoinFlightTest, EveryCoinAsksForItsSoundAndSoundOffPlaysNone)
{
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        Data::SetSoundState(on);
        speakers.played.clear();
        services.Log.Clear();
        generator->SetNumberCoin(5);
        generator->GenerateCoin({}, {});
        engine.Advance(FlightSeconds(5));
        EXPECT_EQ(speakers.played.size(), on ? 5u : 0u);
        // The request is logged five times in both passes. Sound off is therefore decided on the
        // way to the speakers, not by the coins.
        EXPECT_EQ(services.Log.Sounds, std::vector<std::string>(5, "CoinMove"));
    }
}

class ShopTest : public brimvale::testing::AdTest {
protected:
    void SetUp() override
    {
        AdTest::SetUp();
        shop = engine.CreateObject("Shop")->AddComponent<ShopPopup>();
        EventController::SkinPopupReseted().Subscribe(this, "rows", [this] { ++rowsRebuilt; });
    }
    // The callback holds this fixture, which is gone after the test, so it must not stay
    // subscribed to the shared event.
    void TearDown() override { EventController::SkinPopupReseted().Unsubscribe(this, "rows"); }

    engine::Handle<ShopPopup> shop;
    int rowsRebuilt = 0;
};

TEST_F(ShopTest, PaysFiveHundredOnlyForAVideoWatchedToTheEnd)
{
    Data::SetCoinTotal(70);
    shop->OnClickMoreCoins(); // the facade is not bound yet
    engine.Advance(VideoSeconds + 1);
    EXPECT_EQ(Data::CoinTotal(), 70);

    ads->Init();
    engine.Advance(LoadSeconds + 0.1);
    shop->OnClickMoreCoins();
    ASSERT_TRUE(AdShowing());
    engine.Advance(VideoSeconds / 2);
    CloseAd();
    engine.Advance(0.2);
    EXPECT_EQ(Data::CoinTotal(), 70) << "a video closed early pays nothing";
    EXPECT_EQ(rowsRebuilt, 0);

    for (int video = 1; video <= 2; ++video) {
        // An ad is used up by being shown, so the next one needs its loading time before the
        // button can work again.
        engine.Advance(LoadSeconds + 0.1);
        shop->OnClickMoreCoins();
        engine.Advance(VideoSeconds + 0.1);
        CloseAd();
        engine.Advance(0.2);
        EXPECT_EQ(Data::CoinTotal(), 70 + 500 * video);
        EXPECT_EQ(rowsRebuilt, video);
    }
}

} // namespace

namespace {

TEST_F(ShopTest, PaysAFewVideosADayAndMoreOnTheNextDay)
{
    ads->Init();
    Data::SetCoinTotal(0);
    auto watch = [&] {
        engine.Advance(LoadSeconds + 0.1);
        shop->OnClickMoreCoins();
        // Past the daily limit the click opens no ad, so there is nothing to close. The loop tries
        // two videos more than allowed to reach this case.
        if (!AdShowing()) {
            return;
        }
        engine.Advance(VideoSeconds + 0.1);
        CloseAd();
        engine.Advance(0.2);
    };
    for (int video = 0; video < ShopPopup::VideosPerDay + 2; ++video) {
        watch();
    }
    EXPECT_EQ(Data::CoinTotal(), ShopPopup::CoinsPerVideo * ShopPopup::VideosPerDay);
    EXPECT_EQ(ShopPopup::VideosLeftToday(), 0);

    // Moves the wall clock on by a day, which renews the allowance, so one more video is paid on
    // top of the first day's total.
    engine.Wall().Set(engine.Wall().Now() + std::chrono::hours(24));
    EXPECT_EQ(ShopPopup::VideosLeftToday(), ShopPopup::VideosPerDay);
    watch();
    EXPECT_EQ(Data::CoinTotal(), ShopPopup::CoinsPerVideo * (ShopPopup::VideosPerDay + 1));
}

} // namespace
