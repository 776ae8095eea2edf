/*
 * Checks the calendar of daily gifts from the home screen, with the game's clock set by the test.
 * The helpers open the calendar afresh, claim a tile and wait for its coins to land, and the tests
 * then read the state, the stored keys and the tiles. Every test starts the game for the first
 * time at noon on 1 June 2026, and days are counted in 24-hour steps from that moment, so a new
 * day begins at noon, not at midnight. Helpers that assert are called inside
 * ASSERT_NO_FATAL_FAILURE, without which the test would go on after a failure in them.
 */
#include <string>

#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "WinLoopSteps.h"

namespace brimvale::testing::daily_reward_test {

using namespace brimvale::testing::winloop;
using nlohmann::json;

namespace {

const std::string Calendar = "PopupCanvas/DailyRewardPopup";
const std::string Tiles = Calendar + "/Panel/DailyRewardItem";
const std::string X2Button = Calendar + "/Panel/X2Button";

std::string Tile(int k, const std::string& part)
{
    // k counts from 0 within the week shown, so tile 0 reads "Day 1" at first and "Day 8" a week
    // later.
    return Tiles + std::to_string(k) + "/" + part;
}

json Calendar_(DriverProcess& game)
{
    return State(game)["dailyReward"];
}

int Coins(DriverProcess& game)
{
    return State(game)["coins"].get<int>();
}

// From the home screen, as the player opens it, and faded in.
void OpenCalendar(DriverProcess& game)
{
    // An open calendar is closed first and then opened again, so the checks see a newly opened one
    // even after the clock was moved.
    if (Active(game, Calendar)) {
        ASSERT_TRUE(Click(game, Calendar + "/Panel/CloseButton")["ok"]);
        Step(game, 0.1);
    }
    ASSERT_TRUE(Click(game, "Canvas/DailyRewardButton")["ok"]);
    Step(game, 0.4);
}

void SetClock(DriverProcess& game, const std::string& now)
{
    ASSERT_TRUE(game.Send({{"cmd", "clock"}, {"now", now}})["ok"]);
}

// Claims the tile of today and waits until its coins have landed on `total`.
void ClaimToday(DriverProcess& game, int k, int total)
{
    // total is the whole balance after the claim, not the gift: with 100 coins already there, a
    // gift of 150 is waited for as 250.
    ASSERT_TRUE(Click(game, Tile(k, "ClaimButton"))["ok"]);
    Step(game, 0.3);
    // 0.3 s after the click some coins must still be missing; the 5 s below are the longest wait
    // for the rest.
    const int flying = Coins(game);
    EXPECT_LT(flying, total) << "the coins arrive one by one";
    ASSERT_TRUE(StepUntil(game, 5, [&] { return Coins(game) == total; })) << State(game);
}

} // namespace

TEST(DailyReward, AClaimedDayPaysThroughTheCoinFlightAndStaysClaimedAfterARestart)
{
    TempDir dir;
    {
        DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
        Step(game, 3);
        EXPECT_EQ(Calendar_(game)["hasNoti"], true);
        ASSERT_NO_FATAL_FAILURE(OpenCalendar(game));
        EXPECT_EQ(Find(game, Tile(0, "DayText"))["text"], "Day 1");
        EXPECT_EQ(Find(game, Tile(0, "CoinText"))["text"], "100");
        EXPECT_EQ(Find(game, X2Button + "/X2Text")["text"], "200");
        for (int k = 1; k < 7; ++k) {
            EXPECT_TRUE(Active(game, Tile(k, "ClaimDisableButton"))) << "day " << k << " is not due yet";
        }
        ASSERT_NO_FATAL_FAILURE(ClaimToday(game, 0, 100));

        const json calendar = Calendar_(game);
        // current is the day to claim next, so it stands at 1 once day 0 is claimed, though day 1
        // is not due yet.
        EXPECT_EQ(calendar["current"], 1);
        EXPECT_EQ(calendar["hasNoti"], false);
        EXPECT_EQ(calendar["week"][0]["claimed"], true);
        EXPECT_TRUE(Active(game, Tile(0, "DoneIcon")));
        EXPECT_TRUE(Active(game, Tile(1, "ClaimDisableButton")));
        EXPECT_FALSE(Active(game, X2Button));
        ASSERT_EQ(game.Quit(), 0);
    }
    DriverProcess game(dir.Path(), {"--now", "2026-06-02T11:59:00"}); // still the first day
    Step(game, 3);
    EXPECT_EQ(Coins(game), 100);
    ASSERT_NO_FATAL_FAILURE(OpenCalendar(game));
    // 23 h 59 min have passed since the first start, so day 1 is still one minute away.
    EXPECT_EQ(Calendar_(game)["current"], 1);
    EXPECT_TRUE(Active(game, Tile(0, "DoneIcon")));
    EXPECT_FALSE(game.Send({{"cmd", "find"}, {"under", Calendar}, {"name", "ClaimButton"}})["exists"])
        << "nothing more to claim before the day turns";
}

TEST(DailyReward, ADayCutOffWhileItsCoinsFlyIsPaidInFullAtTheNextStartAndNotOfferedAgain)
{
    TempDir dir;
    {
        DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
        Step(game, 3);
        ASSERT_NO_FATAL_FAILURE(OpenCalendar(game));
        ASSERT_TRUE(Click(game, Tile(0, "ClaimButton"))["ok"]);
        Step(game, 0.3);
        // Proves that the kill falls in mid-flight; with all 100 landed, the next start would have
        // nothing left to pay.
        ASSERT_LT(Coins(game), 100) << "killed while the coins fly";
        game.Kill();
    }
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:05:00"});
    Step(game, 3);
    // Whatever had landed before the kill, the sum must be exactly 100, and COIN_OWED at 0 shows
    // that nothing is left to be paid a second time.
    EXPECT_EQ(Coins(game), 100);
    EXPECT_EQ(game.Send({{"cmd", "get"}, {"key", "COIN_OWED"}, {"type", "int"}})["value"], 0);
    ASSERT_NO_FATAL_FAILURE(OpenCalendar(game));
    EXPECT_EQ(Calendar_(game)["current"], 1);
    EXPECT_FALSE(game.Send({{"cmd", "find"}, {"under", Calendar}, {"name", "ClaimButton"}})["exists"])
        << "the day was claimed with its coins";
}

TEST(DailyReward, AMissedDayIsLostAndASkinDayGivesItsHeroSkin)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
    Step(game, 3);
    ASSERT_NO_FATAL_FAILURE(OpenCalendar(game));
    ASSERT_NO_FATAL_FAILURE(ClaimToday(game, 0, 100));

    // Back on day 5: days 1 to 4 have passed unclaimed and cannot be taken any more.
    ASSERT_NO_FATAL_FAILURE(SetClock(game, "2026-06-06T12:00:01"));
    ASSERT_NO_FATAL_FAILURE(OpenCalendar(game));
    // 5 days and 1 s since the first start give 5: current follows the clock over the missed days
    // instead of waiting at 1.
    EXPECT_EQ(Calendar_(game)["current"], 5);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(Active(game, Tile(k, "Overlay"))) << "day " << k;
        EXPECT_FALSE(Active(game, Tile(k, "DoneIcon"))) << "day " << k;
    }
    EXPECT_TRUE(Active(game, Tile(0, "DoneIcon")));
    EXPECT_TRUE(Active(game, Tile(5, "ClaimButton")));

    // Day 6, the seventh of the week, gives the first daily skin, and no doubled claim.
    ASSERT_NO_FATAL_FAILURE(SetClock(game, "2026-06-07T12:00:01"));
    ASSERT_NO_FATAL_FAILURE(OpenCalendar(game));
    EXPECT_FALSE(Active(game, X2Button));
    EXPECT_TRUE(Active(game, Tile(6, "Hero")));
    EXPECT_EQ(Find(game, Tile(6, "SkinName"))["text"], "Cowboy");
    ASSERT_TRUE(Click(game, Tile(6, "ClaimButton"))["ok"]);
    Step(game, 0.1);
    EXPECT_EQ(State(game)["player"]["skinHero"], "hero_cowboy");
    EXPECT_EQ(game.Send({{"cmd", "get"}, {"key", "HERO_SKIN_COWBOY"}, {"type", "int"}})["value"], 1);
    EXPECT_EQ(game.Send({{"cmd", "get"}, {"key", "DAILY_REWARD6"}, {"type", "int"}})["value"], 1);
    EXPECT_EQ(Coins(game), 100) << "a skin day pays no coins";
    // Claiming day 6 turns the page: tile 0 now stands for day 7, shown counting from 1 as 8.
    EXPECT_EQ(Find(game, Tile(0, "DayText"))["text"], "Day 8") << "the calendar shows the next week";
}

TEST(DailyReward, TheDoubledGiftPaysTwiceTheCoinsOnlyAfterAWatchedVideo)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
    game.Send({{"cmd", "ads"}, {"fill", true}, {"loadSeconds", 0.2}});
    ASSERT_NO_FATAL_FAILURE(WaitForLoadedVideo(game));
    Step(game, 3);
    ASSERT_NO_FATAL_FAILURE(OpenCalendar(game));

    // A video closed before its end pays nothing; the day stays claimable.
    ASSERT_TRUE(Click(game, X2Button)["ok"]);
    Step(game, 1);
    ASSERT_TRUE(Click(game, CloseAd)["ok"]);
    Step(game, 1);
    // Neither the coins nor current move when the video is cut short, so the same day can still be
    // doubled below.
    EXPECT_EQ(Coins(game), 0);
    EXPECT_EQ(Calendar_(game)["current"], 0);
    EXPECT_TRUE(Active(game, Tile(0, "ClaimButton")));

    ASSERT_NO_FATAL_FAILURE(WaitForLoadedVideo(game));
    ASSERT_TRUE(Click(game, X2Button)["ok"]);
    ASSERT_NO_FATAL_FAILURE(WatchVideo(game));
    ASSERT_TRUE(StepUntil(game, 5, [&] { return Coins(game) == 200; })) << State(game);
    const json calendar = Calendar_(game);
    EXPECT_EQ(calendar["current"], 1);
    EXPECT_EQ(calendar["week"][0]["claimed"], false) << "a doubled claim leaves no done mark";
    EXPECT_TRUE(Active(game, Tile(0, "Overlay")));
    EXPECT_FALSE(Active(game, Tile(0, "DoneIcon")));
}

// A clock set back before the first start counts as the first day: a claimed calendar gives
// nothing more, and the next day is claimed as usual once it comes.
TEST(DailyReward, AClockSetBackBeforeTheFirstStartGivesNothingMore)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
    Step(game, 3);
    ASSERT_NO_FATAL_FAILURE(OpenCalendar(game));
    ASSERT_NO_FATAL_FAILURE(ClaimToday(game, 0, 100));

    ASSERT_NO_FATAL_FAILURE(SetClock(game, "2026-05-28T12:00:00"));
    ASSERT_NO_FATAL_FAILURE(OpenCalendar(game));
    const json back = Calendar_(game);
    // The clock is four days before the first start, yet the count is held at 0 and does not go
    // negative. current stays at 1 because day 0 was claimed, so no day is due.
    EXPECT_EQ(back["totalDays"], 0);
    EXPECT_EQ(back["current"], 1);
    EXPECT_EQ(back["hasNoti"], false);
    EXPECT_FALSE(game.Send({{"cmd", "find"}, {"under", Calendar}, {"name", "ClaimButton"}})["exists"]);

    ASSERT_NO_FATAL_FAILURE(SetClock(game, "2026-06-02T12:00:01"));
    ASSERT_NO_FATAL_FAILURE(OpenCalendar(game));
    // The balance of 250 is the 100 kept from day 0 plus 150 for day 1.
    ASSERT_NO_FATAL_FAILURE(ClaimToday(game, 1, 250));
}

} // namespace brimvale::testing::daily_reward_test
