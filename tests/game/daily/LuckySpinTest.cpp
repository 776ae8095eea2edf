/*
 * Checks the free spins and the wheel that uses them up. The number of spins held is not stored:
 * it follows from the time between one stored start and the wall clock, so taking a spin means
 * moving that start. The first two tests work on this arithmetic alone. The wheel tests drive a
 * bare popup through the frame loop and separate what is stored at the tap (the spin, the coins
 * owed, the seasonal currency) from what shows once the wheel has stopped.
 */
#include <chrono>
#include <string>
#include <vector>

#include "engine/time/Random.h"
#include "game/ShellFixture.h"
#include "game/daily/luckyspin/LuckySpinPopup.h"
#include "game/daily/luckyspin/LuckySpinSpins.h"
#include "game/shell/Services.h"
#include "game/shell/data/Data.h"
#include "game/shell/data/FirstStartDate.h"
#include "game/shell/events/EventController.h"

using namespace brimvale;
using namespace brimvale::game;
using namespace std::chrono_literals;

namespace {

class LuckySpinTest : public brimvale::testing::ShellTest {
protected:
    engine::LocalTime Now() const { return engine.Wall().Now(); }
};

TEST_F(LuckySpinTest, HeldSpinsFollowTheStoredStartOnePerTenMinutesUpToTwo)
{
    // With nothing stored yet, Prepare writes a start that lies far enough back for the elapsed
    // time alone to give both spins.
    LuckySpinSpins::Prepare(Now());
    EXPECT_EQ(LuckySpinSpins::Held(Now()), 2) << "a first opening holds both spins";
    EXPECT_EQ(Data::GetString(LuckySpinSpins::TimeStartKey), "03/14/2026 09:10:00");

    struct Case {
        std::chrono::milliseconds sinceStart;
        std::int32_t held;
        std::string countdown; // only read with no spin held
    };
    // Ten minutes to the millisecond already count as a spin, and 25 minutes give no more than
    // two. In the last case the start lies an hour ahead of the clock; Prepare must bring it back
    // to now, or the countdown would read more than ten minutes.
    const std::vector<Case> cases{
        {25min, 2, ""}, {19min, 1, ""}, {10min, 1, ""}, {9min + 30s, 0, "00:30"},
        {9min + 29s, 0, "00:31"}, {0ms, 0, "10:00"}, {-1h, 0, "10:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sinceStart.count()) + " ms since the start");
        LuckySpinSpins::SetStart(Now() - c.sinceStart);
        LuckySpinSpins::Prepare(Now());
        EXPECT_EQ(LuckySpinSpins::Held(Now()), c.held);
        if (c.held == 0) {
            EXPECT_EQ(LuckySpinSpins::CountdownText(LuckySpinSpins::UntilNext(Now())), c.countdown);
        }
    }
    EXPECT_EQ(LuckySpinSpins::CountdownText(29400ms), "00:30") << "part of a second left counts as a second";
}

TEST_F(LuckySpinTest, ASpinFromTwoLeavesOneAndFromOneLeavesNoneWithTheNextDueInTenMinutes)
{
    LuckySpinSpins::SetStart(Now() - 45min);
    // Taking one of two leaves a start ten minutes back, however old it was, so the surplus of the
    // 45 minutes is lost. Taking the last one moves the start to now.
    LuckySpinSpins::Take(Now(), 2);
    EXPECT_EQ(LuckySpinSpins::Held(Now()), 1);
    LuckySpinSpins::Take(Now(), 1);
    EXPECT_EQ(LuckySpinSpins::Held(Now()), 0);
    EXPECT_EQ(LuckySpinSpins::UntilNext(Now()), 10min);

    // A clock moved back an hour and forward again gives no spin before the ten minutes are up.
    engine.Wall().Set(Now() - 1h);
    // The stored start is now an hour in the future, and Prepare resets it to the earlier clock.
    // The wait then runs from there: nothing at 9 minutes, one spin at 9 + 1 = 10.
    LuckySpinSpins::Prepare(Now());
    EXPECT_EQ(LuckySpinSpins::Held(Now()), 0);
    engine.Wall().Set(Now() + 9min);
    EXPECT_EQ(LuckySpinSpins::Held(Now()), 0);
    engine.Wall().Set(Now() + 1min);
    EXPECT_EQ(LuckySpinSpins::Held(Now()), 1);
}

// A wheel of eight slots on the real frame loop, without its look: slot k wins on draws
// [10 k, 10 k + 9], the last on [70, 99]; even slots pay coins, odd ones the seasonal currency.
class LuckySpinWheelTest : public LuckySpinTest {
protected:
    void SetUp() override
    {
        LuckySpinTest::SetUp();
        // Replaces the event's own hook with a running sum, so the tests compare against its value
        // before each spin, not against zero.
        services.Hooks.AddEventCurrency = [this](std::int32_t amount) { eventCurrency += amount; };
        engine::Handle<engine::Object> root = engine.CreateObject("LuckySpinPopup");
        LuckySpinPopup::References refs;
        refs.Spin = root->CreateChild("Spin");
        for (int k = 0; k < 8; ++k) {
            engine::Handle<engine::Object> slot = refs.Spin->CreateChild("LuckySpinItem" + std::to_string(k));
            // The last slot takes the draws from 70 to 99, so that the eight ranges cover 0 to 99
            // without a gap.
            const float high = k == 7 ? 99.0f : 10.0f * static_cast<float>(k) + 9;
            refs.LuckySpinItems.push_back(slot->AddComponent<LuckySpinItem>(
                k % 2 == 0 ? LuckySpinType::Coin : LuckySpinType::Candy, 100 + k, LuckySpinItem::Range{10.0f * k, high},
                engine::Handle<engine::Image>(), engine::Handle<engine::Text>()));
        }
        refs.Overlay = root->CreateChild("Overlay");
        refs.CountText = root->CreateChild("CountText")->AddComponent<engine::Text>();
        popup = root->AddComponent<LuckySpinPopup>(std::move(refs));
        engine.Frame(0.01);
    }

    // Must agree with the ranges built in SetUp: 69 gives slot 6, while 85 gives 7 and not 8.
    static std::int32_t SlotOfDraw(std::int32_t r) { return r >= 70 ? 7 : r / 10; }

    std::int32_t eventCurrency = 0;
    engine::Handle<LuckySpinPopup> popup;
};

TEST_F(LuckySpinWheelTest, ThePrizeIsDrawnFirstAndTheWheelComesToRestOnTheSlotItPays)
{
    for (std::uint64_t seed : {1u, 7u, 42u, 2026u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine.Rng().Seed(seed);
        // A second generator with the same seed foretells the popup's draw. This holds as long as
        // the prize is the first number the popup takes from the engine's generator after seeding;
        // an extra draw before it would break the test.
        engine::Random replay(seed);
        const std::int32_t slot = SlotOfDraw(replay.Range(0, 100));
        const bool paysCoins = slot % 2 == 0;
        const std::int32_t prize = 100 + slot;
        const std::int32_t coins = Data::CoinTotal();
        const std::int32_t currency = eventCurrency;
        bool done = false;
        popup->OnSpin([&] { done = true; });
        EXPECT_TRUE(popup->refs.Overlay->ActiveSelf()) << "the popup takes no tap while the wheel turns";
        engine.Advance(LuckySpinPopup::TurnSeconds / 2);
        EXPECT_TRUE(popup->IsTurning());
        EXPECT_EQ(Data::CoinTotal(), coins) << "nothing is paid before the wheel stops";
        EXPECT_EQ(Data::CoinsOwed(), paysCoins ? prize : 0) << "but the coins drawn are owed from the tap";
        EXPECT_EQ(eventCurrency, currency + (paysCoins ? 0 : prize)) << "and the seasonal currency stored";
        engine.Advance(LuckySpinPopup::TurnSeconds / 2 + 0.05);
        EXPECT_FALSE(popup->IsTurning());
        EXPECT_FALSE(popup->refs.Overlay->ActiveSelf());
        ASSERT_EQ(popup->LastSlot(), slot);
        EXPECT_EQ(popup->SlotUnderPointer(), slot);
        // Four full turns are 1440 degrees, so the bound can be met only while the rotation adds
        // up and is not wrapped at 360.
        EXPECT_LT(popup->refs.Spin->GetTransform().LocalRotation(), -1400.0f) << "about five turns backwards";
        EXPECT_TRUE(done);
        EXPECT_EQ(Data::CoinTotal(), coins + (paysCoins ? prize : 0));
        EXPECT_EQ(Data::CoinsOwed(), 0);
        EXPECT_EQ(eventCurrency, currency + (paysCoins ? 0 : prize)) << "once";
    }
}

TEST_F(LuckySpinWheelTest, ASpinFromTheHeldOnesIsChargedAtItsDrawButShownHeldUntilItsPrizeHasLanded)
{
    for (std::int32_t held : {2, 1}) {
        SCOPED_TRACE(std::to_string(held) + " held");
        // Five seconds past the boundary, so two spins mean a start 20 min 5 s ago. The popup
        // caches its count, hence the Countdown call that follows.
        LuckySpinSpins::SetStart(Now() - held * 10min - 5s);
        popup->Countdown();
        ASSERT_EQ(popup->Count(), held);
        int changes = 0;
        EventController::LuckySpinChanged().Subscribe(this, "count", [&] { ++changes; });
        const engine::LocalTime tap = Now();
        popup->OnClickSpinNow();
        popup->OnClickSpinNow(); // a second tap while it turns is no second spin
        EXPECT_EQ(LuckySpinSpins::Held(Now()), held - 1) << "taken at the tap, with the prize";
        // The expected start is counted from the tap, so the extra five seconds are dropped. With
        // two held, a start at tap - 10min gives one spin now and the second at tap + 10min.
        EXPECT_EQ(Data::GetString(LuckySpinSpins::TimeStartKey), FormatFirstStartDate(held == 2 ? tap - 10min : tap))
            << "the next is due ten minutes from the tap";
        engine.Advance(LuckySpinPopup::TurnSeconds - 0.1);
        popup->Countdown(); // the popup's tick each second
        EXPECT_EQ(popup->Count(), held);
        EXPECT_EQ(popup->refs.CountText->Content, std::to_string(held) + "/2");
        EXPECT_EQ(changes, 0);
        engine.Advance(0.2);
        EXPECT_EQ(LuckySpinSpins::Held(Now()), held - 1);
        EXPECT_EQ(popup->refs.CountText->Content, std::to_string(held - 1) + "/2");
        EXPECT_EQ(changes, 1);
        popup->Countdown();
        EXPECT_EQ(popup->Count(), held - 1);
        // The callback holds a reference to this pass's `changes`, so it must be gone before the
        // next pass begins.
        EventController::LuckySpinChanged().Unsubscribe(this, "count");
    }
}

} // namespace
