#include <chrono>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "WinLoopSteps.h"

namespace brimvale::testing::lucky_spin_test {

using namespace brimvale::testing::winloop;
using nlohmann::json;

namespace {

const std::string Wheel = "PopupCanvas/LuckySpinPopup";
const std::string Panel = Wheel + "/Panel/";
const std::string HomeButton = "Canvas/LuckySpinButton";

json Spin(DriverProcess& game)
{
    return State(game)["luckySpin"];
}

void OpenWheel(DriverProcess& game)
{
    if (Active(game, Wheel)) {
        ASSERT_TRUE(Click(game, Panel + "CloseButton")["ok"]);
        Step(game, 0.1);
    }
    ASSERT_TRUE(Click(game, HomeButton)["ok"]);
    Step(game, 0.4);
}

// Waits out the turn and the flight of its prize, until the held spins read `held`.
void WaitForPrize(DriverProcess& game, int held)
{
    ASSERT_TRUE(StepUntil(game, 10, [&] {
        const json spin = Spin(game);
        return spin["wheel"]["turning"] == false && spin["held"] == held;
    })) << Spin(game);
    Step(game, 2.5); // a free spin's prize is still flying
}

// The wheel rests on the slot it drew, and a coin slot has paid its coins.
void ExpectRestsOnThePaidSlot(DriverProcess& game, int coinsBefore)
{
    const json wheel = Spin(game)["wheel"];
    ASSERT_TRUE(wheel["lastSlot"].is_number()) << wheel;
    const int slot = wheel["lastSlot"].get<int>();
    EXPECT_EQ(wheel["slotUnderPointer"], slot);
    const json& paid = wheel["slots"][slot];
    const int coins = State(game)["coins"].get<int>();
    EXPECT_EQ(coins, coinsBefore + (paid["type"] == "Coin" ? paid["value"].get<int>() : 0)) << paid;
}

// The stored start "MM/dd/yyyy HH:mm:ss" moved on by `seconds`, in the driver's clock form.
std::string StartPlus(const std::string& stored, int seconds)
{
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    EXPECT_EQ(std::sscanf(stored.c_str(), "%d/%d/%d %d:%d:%d", &month, &day, &year, &hour, &minute, &second), 6);
    using namespace std::chrono;
    const auto date = sys_days(year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)));
    const auto time = date + hours(hour) + minutes(minute) + std::chrono::seconds(second + seconds);
    const auto days = floor<std::chrono::days>(time);
    const year_month_day ymd(days);
    const hh_mm_ss clock(time - days);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02lld", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<long>(clock.hours().count()),
                  static_cast<long>(clock.minutes().count()), static_cast<long long>(clock.seconds().count()));
    return text;
}

} // namespace

TEST(LuckySpin, TwoHeldSpinsRefillFromTheStoredStartAndTheButtonIsGoneAfterTheEvent)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-11-25T12:00:00"});
    Step(game, 3);
    ASSERT_TRUE(Active(game, HomeButton)) << "the event runs on 25 November";
    ASSERT_NO_FATAL_FAILURE(OpenWheel(game));
    EXPECT_EQ(Find(game, Panel + "Held/CountText")["text"], "2/2") << "a first opening holds two spins";
    EXPECT_EQ(Spin(game)["timeStart"], "11/25/2026 11:40:03") << "twenty minutes before the opening";
    EXPECT_TRUE(Active(game, Panel + "SpinNowBtn"));
    EXPECT_EQ(Spin(game)["wheel"]["figure"], "idle");

    int coins = State(game)["coins"].get<int>();
    ASSERT_TRUE(Click(game, Panel + "SpinNowBtn")["ok"]);
    Step(game, 1);
    EXPECT_EQ(Spin(game)["wheel"]["turning"], true);
    EXPECT_EQ(Spin(game)["wheel"]["figure"], "attack") << "the figure cheers the wheel on";
    game.Send({{"cmd", "back"}});
    Step(game, 0.1);
    EXPECT_TRUE(Active(game, Wheel)) << "the back key waits for the wheel";
    ASSERT_NO_FATAL_FAILURE(WaitForPrize(game, 1));
    ASSERT_NO_FATAL_FAILURE(ExpectRestsOnThePaidSlot(game, coins));
    EXPECT_EQ(Find(game, Panel + "Held/CountText")["text"], "1/2");
    EXPECT_EQ(Spin(game)["wheel"]["figure"], "idle") << "back to waiting once the prize has landed";
    EXPECT_EQ(Find(game, Wheel + "/LuckySpinPumpkinTotal/Text")["text"],
              std::to_string(State(game)["event"]["shown"].get<int>()));

    coins = State(game)["coins"].get<int>();
    ASSERT_TRUE(Click(game, Panel + "SpinNowBtn")["ok"]);
    ASSERT_NO_FATAL_FAILURE(WaitForPrize(game, 0));
    ASSERT_NO_FATAL_FAILURE(ExpectRestsOnThePaidSlot(game, coins));
    EXPECT_EQ(Find(game, Panel + "Held/CountText")["text"], "0/2");
    EXPECT_TRUE(Active(game, Panel + "CountdownBtn"));
    EXPECT_FALSE(Active(game, Panel + "SpinNowBtn"));

    // Nine and a half minutes after the last spin: still none, the next in thirty seconds.
    const std::string start = Spin(game)["timeStart"].get<std::string>();
    ASSERT_TRUE(Click(game, Panel + "CloseButton")["ok"]);
    Step(game, 0.4);
    ASSERT_TRUE(game.Send({{"cmd", "clock"}, {"now", StartPlus(start, 9 * 60 + 30)}})["ok"]);
    ASSERT_NO_FATAL_FAILURE(OpenWheel(game));
    EXPECT_EQ(Spin(game)["held"], 0);
    EXPECT_NEAR(Spin(game)["nextSpinIn"].get<double>(), 30, 0.5);
    EXPECT_EQ(Find(game, Panel + "Held/CountText")["text"], "0/2");
    EXPECT_EQ(Find(game, Panel + "CountdownBtn/CountdownText")["text"], "00:30");
    ASSERT_TRUE(StepUntil(game, 32, [&] { return Active(game, Panel + "SpinNowBtn"); }));
    EXPECT_EQ(Find(game, Panel + "Held/CountText")["text"], "1/2");

    // The wheel's count of the event currency opens the event screen.
    ASSERT_TRUE(Click(game, Wheel + "/LuckySpinPumpkinTotal")["ok"]);
    Step(game, 0.5);
    EXPECT_TRUE(Active(game, "PopupCanvas/HLWPopup"));

    // From 2 December the event is over: the home screen has no wheel.
    ASSERT_TRUE(game.Send({{"cmd", "clock"}, {"now", "2026-12-02T00:00:01"}})["ok"]);
    ASSERT_TRUE(game.Send({{"cmd", "load"}, {"scene", "HomeScene"}})["ok"]);
    Step(game, 0.5);
    EXPECT_FALSE(Active(game, HomeButton));
    EXPECT_EQ(Spin(game)["running"], false);
}

TEST(LuckySpin, AFreeSpinNeedsAWatchedVideoAndLeavesTheHeldSpinsAlone)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-11-25T12:00:00"});
    game.Send({{"cmd", "ads"}, {"fill", true}, {"loadSeconds", 0.2}});
    ASSERT_NO_FATAL_FAILURE(WaitForLoadedVideo(game));
    Step(game, 3);
    ASSERT_NO_FATAL_FAILURE(OpenWheel(game));
    const std::string start = Spin(game)["timeStart"].get<std::string>();

    // A video closed before its end gives no spin.
    ASSERT_TRUE(Click(game, Panel + "FreeBtn")["ok"]);
    Step(game, 1);
    ASSERT_TRUE(Click(game, CloseAd)["ok"]);
    Step(game, 4);
    EXPECT_TRUE(Spin(game)["wheel"]["lastSlot"].is_null()) << Spin(game);

    ASSERT_NO_FATAL_FAILURE(WaitForLoadedVideo(game));
    const int coins = State(game)["coins"].get<int>();
    ASSERT_TRUE(Click(game, Panel + "FreeBtn")["ok"]);
    ASSERT_NO_FATAL_FAILURE(WatchVideo(game));
    ASSERT_TRUE(StepUntil(game, 2, [&] { return Spin(game)["wheel"]["turning"] == true; })) << Spin(game);
    ASSERT_NO_FATAL_FAILURE(WaitForPrize(game, 2));
    ASSERT_NO_FATAL_FAILURE(ExpectRestsOnThePaidSlot(game, coins));
    EXPECT_EQ(Spin(game)["timeStart"], start) << "the free spin never touches the held ones";
    EXPECT_EQ(Find(game, Panel + "Held/CountText")["text"], "2/2");
}

// The draw is stored at the tap: a run killed while the wheel turns, or while its prize flies,
// has used the spin and owes the prize, so the next start pays it once and offers no re-roll.
// The seeds pick the prize: 5 draws 250 coins, 4 twenty of the seasonal currency.
TEST(LuckySpin, AKillWhileTheWheelTurnsOrThePrizeFliesPaysTheDrawOnceAndUsesTheSpin)
{
    struct Case {
        const char* moment;
        const char* seed;
        bool coins;   // the seed draws a coin slot
        bool turning; // killed while the wheel turns, else once the first of the prize has landed
    };
    const Case cases[] = {
        {"the wheel turns", "5", true, true},
        {"the seasonal currency is drawn and the wheel turns", "4", false, true},
        {"the coins fly", "5", true, false},
        {"the seasonal currency flies", "4", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("killed while ") + c.moment);
        TempDir dir;
        int coins = 0;
        int currency = 0;
        int prize = 0;
        {
            DriverProcess game(dir.Path(), {"--now", "2026-11-25T12:00:00", "--seed", c.seed});
            Step(game, 3);
            ASSERT_NO_FATAL_FAILURE(OpenWheel(game));
            const json before = State(game);
            coins = before["coins"].get<int>();
            currency = before["event"]["total"].get<int>();
            ASSERT_TRUE(Click(game, Panel + "SpinNowBtn")["ok"]);
            Step(game, 1.5);
            const json wheel = Spin(game)["wheel"];
            ASSERT_EQ(wheel["turning"], true);
            const json& slot = wheel["slots"][wheel["lastSlot"].get<int>()];
            ASSERT_EQ(slot["type"] == "Coin", c.coins) << "the seed draws another prize: " << wheel;
            prize = slot["value"].get<int>();
            if (!c.turning) {
                // Icons (or coins) on screen, the shown count or wallet ticking one per arrival.
                const auto landed = [&] {
                    const json now = State(game);
                    return c.coins ? now["coins"].get<int>() - coins : now["event"]["shown"].get<int>() - currency;
                };
                for (double waited = 0; waited < 4 && landed() == 0; waited += 0.02) {
                    Step(game, 0.02);
                }
                ASSERT_GT(landed(), 0) << "some of the prize has landed";
                ASSERT_LT(landed(), 20) << "and some is still flying";
            }
            EXPECT_EQ(Find(game, Panel + "Held/CountText")["text"], "2/2") << "shown held until the prize lands";
            game.Kill();
        }
        DriverProcess game(dir.Path(), {"--now", "2026-11-25T12:01:00"});
        Step(game, 3);
        const json after = State(game);
        EXPECT_EQ(after["coins"], coins + (c.coins ? prize : 0));
        EXPECT_EQ(game.Send({{"cmd", "get"}, {"key", "COIN_OWED"}, {"type", "int"}})["value"], 0);
        EXPECT_EQ(after["event"]["total"], currency + (c.coins ? 0 : prize));
        EXPECT_EQ(after["event"]["shown"], after["event"]["total"]) << "the next start shows the whole prize";
        ASSERT_NO_FATAL_FAILURE(OpenWheel(game));
        EXPECT_EQ(Spin(game)["held"], 1) << "the spin was used at its draw";
        EXPECT_EQ(Find(game, Panel + "Held/CountText")["text"], "1/2");
    }
}

} // namespace brimvale::testing::lucky_spin_test
