/*
 * Checks the daily quests: which list a day has, when progress is pending and when stored, what a
 * new day clears, and how a finished quest is announced and paid. The tests steer time in two
 * ways. SetClock moves the clock within a run, while Launch starts a new run on the same database,
 * which also brings in the clearing of yesterday's list. Inside a level most kinds only collect,
 * and setting the level index is what stores them.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/daily/DailyRun.h"
#include "game/daily/quests/DailyQuests.h"
#include "game/shell/data/Data.h"
#include "game/shell/data/FirstStartDate.h"
#include "game/shell/events/EventController.h"
#include "platform/TempFolder.h"

using namespace brimvale;
using namespace brimvale::game;
using brimvale::testing::DailyRun;

namespace {

// The first start of every test: 09:30, so days turn at 09:30, not at midnight.
const engine::LocalTime FirstStart = engine::MakeLocalTime(2026, 3, 14, 9, 30, 0);

// Counts days of 24 hours from the first start, with an offset that may be negative: Day(1) is 15
// March 09:30 and Day(2, -1 min) is 16 March 09:29, still within day 1.
engine::LocalTime Day(int day, std::chrono::minutes after = {})
{
    return FirstStart + std::chrono::hours(24 * day) + after;
}

class DailyQuestsTest : public ::testing::Test {
protected:
    void SetUp() override { Launch(FirstStart); }

    void Launch(engine::LocalTime now)
    {
        // Ends the old run before another opens the same file, so counts seen after a relaunch
        // come from the database.
        run.reset();
        run.emplace(folder / "player.db", now);
    }
    // Moves the clock only. The run stays alive along with its pending counts, which a test of a
    // day ending inside a level needs.
    void SetClock(engine::LocalTime now) { run->engine.Wall().Set(now); }
    DailyQuests& Quests() { return *DailyQuests::Instance(); }
    const ShellHooks& Hooks() { return run->services.Hooks; }

    DailyQuest Quest(DailyQuestType type)
    {
        std::optional<DailyQuest> quest = Quests().GetItemByType(type);
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. Callers
        // must ask for a kind that is on today's list, since the next line reads the quest either
        // way.
        EXPECT_TRUE(quest) << "today's list has no quest of kind " << ToString(type);
        return *quest;
    }

    // Declared ahead of run so that it outlives it; the run's database lies in this folder.
    platform::tests::TempFolder folder;
    std::optional<DailyRun> run;
};

} // namespace

// The second list (day 1) holds WolfEnemy 5 as DAILY_QUEST_2_3.
TEST_F(DailyQuestsTest, KillsCountFromTheStoredCountAndAreStoredOnlyWithTheLevelIndex)
{
    SetClock(Day(1));
    // Stored counts have the key "NUMBER_CURRENT", then the quest's id, then "DailyQuest". Writing
    // one directly gives the test a starting count of 1.
    Data::SetInt("NUMBER_CURRENTDAILY_QUEST_2_3DailyQuest", 1);
    std::vector<std::int32_t> temps;
    for (int kill = 0; kill < 3; ++kill) {
        Hooks().IncreaseDailyQuestByType(DailyQuestType::WolfEnemy, 1);
        temps.push_back(Quest(DailyQuestType::WolfEnemy).NumberTemp());
    }
    // NumberTemp is the running total, not the kills of this level alone: it starts from the
    // stored 1 and reads 2, 3, 4. The commit therefore replaces 1 by 4 and does not add to it.
    EXPECT_EQ(temps, (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(Quest(DailyQuestType::WolfEnemy).Number(), "1/5") << "nothing is stored inside the level";

    Data::SetIndexLevelCurrent(1); // moving on commits
    EXPECT_EQ(Quest(DailyQuestType::WolfEnemy).NumberCurrent(), 4);
    EXPECT_EQ(Quest(DailyQuestType::WolfEnemy).NumberTemp(), 0);

    Hooks().IncreaseDailyQuestByType(DailyQuestType::WolfEnemy, 1);
    Hooks().IncreaseDailyQuestByType(DailyQuestType::WolfEnemy, 1);
    Hooks().DiscardDailyQuestCounters(); // a replay drops the attempt
    // With the attempt dropped, this commit has nothing to store and the count stays 4 instead of
    // becoming 6.
    Data::SetIndexLevelCurrent(2);
    EXPECT_EQ(Quest(DailyQuestType::WolfEnemy).NumberCurrent(), 4);
    Hooks().IncreaseDailyQuestByType(DailyQuestType::WolfEnemy, 1);
    EXPECT_EQ(Quest(DailyQuestType::WolfEnemy).NumberTemp(), 5) << "the next kill starts from the stored count";
}

TEST_F(DailyQuestsTest, KillsOnAListWhoseDayEndsInsideTheLevelDoNotComeBackWithIt)
{
    SetClock(Day(2, std::chrono::minutes(-1))); // the wolf list's last minute
    Hooks().IncreaseDailyQuestByType(DailyQuestType::WolfEnemy, 1);
    ASSERT_EQ(Quest(DailyQuestType::WolfEnemy).NumberTemp(), 1);
    SetClock(Day(2, std::chrono::minutes(1)));
    Data::SetIndexLevelCurrent(1); // today's list is stored, the wolves were yesterday's
    // Day 8 shows list 8 mod 7 = 1 again. Had the kill stayed pending in memory, it would turn up
    // here, a week later.
    SetClock(Day(8));              // the wolf list's next turn, in the same run
    EXPECT_EQ(Quest(DailyQuestType::WolfEnemy).NumberTemp(), 0);
    EXPECT_EQ(Quest(DailyQuestType::WolfEnemy).NumberCurrent(), 0);
}

TEST_F(DailyQuestsTest, LogInsVideosAndSkinsAreStoredAtOnceAndOtherDaysKindsNowhere)
{
    // Day 2's list: LogIntoTheGame 1, Princess 2, WatchVideoReward 2, GetShield 3.
    SetClock(Day(2));
    Hooks().IncreaseDailyQuestByType(DailyQuestType::LogIntoTheGame, 1);
    Hooks().IncreaseDailyQuestByType(DailyQuestType::WatchVideoReward, 1);
    // Discarding must not touch the two counts above, because these kinds do not wait for the
    // level to end.
    Hooks().DiscardDailyQuestCounters();
    EXPECT_EQ(Quest(DailyQuestType::LogIntoTheGame).NumberCurrent(), 1);
    EXPECT_EQ(Quest(DailyQuestType::WatchVideoReward).NumberCurrent(), 1);

    Hooks().IncreaseDailyQuestByType(DailyQuestType::WolfEnemy, 1);
    Data::SetIndexLevelCurrent(0);
    EXPECT_FALSE(run->store->HasKey("NUMBER_CURRENTDAILY_QUEST_2_3DailyQuest"))
        << "a kind absent from today's list is counted nowhere";

    // Day 4's list counts skins: set to the owned hero skins, whatever the value.
    SetClock(Day(4));
    for (const SkinData& skin : DailyRun::Assets().hero.SkinDatas) {
        if (skin.SkinType == SkinType::Coin && skin.SkinName != DailyRun::Assets().hero.SkinNameDefault) {
            Data::SetBool(skin.Id, true);
        }
    }
    // The 1 passed here is not what gets counted: the quest takes the number of owned skins, so
    // one call is enough to reach 2 or more.
    Quests().IncreaseByType(DailyQuestType::BuySkin, 1);
    EXPECT_GE(Quest(DailyQuestType::BuySkin).NumberCurrent(), 2);
    // The text stops at the target even when more skins than that are owned.
    EXPECT_EQ(Quest(DailyQuestType::BuySkin).Number(), "2/2");
}

// Seven lists repeat in a cycle, so day 6 has list 6, day 7 starts again at 0 and day 9 has 9 mod
// 7 = 2. A list lasts up to the last minute before 09:30, not to midnight.
TEST_F(DailyQuestsTest, TheListTurnsAtTheFirstStartsTimeOfDayInACycle)
{
    struct Case {
        engine::LocalTime now;
        std::size_t list;
    };
    const Case cases[] = {
        {Day(0, std::chrono::minutes(14 * 60 + 31)), 0}, // past midnight, 23:59 after the start
        {Day(1), 1},
        {Day(1, std::chrono::minutes(24 * 60 - 1)), 1},
        {Day(6), 6},
        {Day(7), 0},
        {Day(9), 2},
    };
    for (const Case& c : cases) {
        SetClock(c.now);
        EXPECT_EQ(Quests().DayIndex(), c.list) << FormatFirstStartDate(c.now);
        // Ids count lists from 1 while DayIndex counts from 0, so list 2 begins with
        // "DAILY_QUEST_3_1".
        EXPECT_EQ(Quests().DayCurrent().front().Id(), "DAILY_QUEST_" + std::to_string(c.list + 1) + "_1");
    }
}

TEST_F(DailyQuestsTest, ANewDaysStartClearsYesterdaysListAndKeepsOlderOnes)
{
    for (const char* id : {"DAILY_QUEST_2_1", "DAILY_QUEST_3_1"}) { // lists 1 and 2
        Data::SetInt(std::string("NUMBER_CURRENT") + id + "DailyQuest", 1);
        Data::SetBool(std::string(id) + "Claimed", true);
    }
    // Day 9 has list 2 and day 8 had list 1. Both were given a count and a claim above, and only
    // those of list 1 may be cleared at start-up.
    Launch(Day(9)); // list 2 today, list 1 was yesterday's
    // The fallback differs from the expected value here and in the next check, so a missing key
    // would fail the test; the cleared values must be stored ones.
    EXPECT_EQ(Data::GetInt("NUMBER_CURRENTDAILY_QUEST_2_1DailyQuest", -1), 0);
    EXPECT_FALSE(Data::GetBool("DAILY_QUEST_2_1Claimed", true));
    EXPECT_EQ(Quest(DailyQuestType::LogIntoTheGame).NumberCurrent(), 1) << "today's counts are kept";
    EXPECT_TRUE(Quest(DailyQuestType::LogIntoTheGame).IsClaimed());
    EXPECT_EQ(Quest(DailyQuestType::LogIntoTheGame).Title().empty(), false) << "linked to its kind's text";
}

// A clock set back before the first start reads as the first day: no negative day, no list
// cleared, and the first-start date is kept, so the days run on once the clock is right.
TEST_F(DailyQuestsTest, AClockSetBackBeforeTheFirstStartStaysOnTheFirstDay)
{
    const std::string start = Data::DateTimeStart();
    Data::SetInt("NUMBER_CURRENTDAILY_QUEST_7_1DailyQuest", 1); // list 6, "yesterday" of day -1
    // 5 hours back is still the same calendar date, 30 hours back is the day before and 400 days
    // back is more than a year. All three must read as day 0.
    for (const auto back : {std::chrono::hours(5), std::chrono::hours(30), std::chrono::hours(24 * 400)}) {
        Launch(FirstStart - back);
        EXPECT_EQ(Data::TotalDays(), 0);
        EXPECT_EQ(Quests().DayIndex(), 0u);
        // Taking -1 as today's day would make list 6 yesterday's and wipe this count.
        EXPECT_EQ(Data::GetInt("NUMBER_CURRENTDAILY_QUEST_7_1DailyQuest", 0), 1);
        EXPECT_EQ(Data::DateTimeStart(), start);
    }
    SetClock(Day(1));
    EXPECT_EQ(Quests().DayIndex(), 1u);
}

TEST_F(DailyQuestsTest, ACompletedQuestIsAnnouncedUntilItsToastHasShown)
{
    std::vector<std::string> saved;
    int asked = 0;
    EventController::DailyQuestCompleted().Subscribe(this, "toast", [&](const QuestToastItem& item) {
        saved.push_back(item.Id + " " + item.Title + " " + item.Number);
    });
    EventController::QuestToastRequested().Subscribe(this, "show", [&] { ++asked; });

    // Day 0: LevelPassed 3. Inside a level the stored count does not reach the target yet.
    for (int level = 1; level <= 3; ++level) {
        Hooks().IncreaseDailyQuestByType(DailyQuestType::LevelPassed, 1);
        // The commit comes after the event of its level. At the third event only 2 are stored, and
        // the commit that makes it 3 announces nothing by itself.
        Data::SetIndexLevelCurrent(level);
    }
    EXPECT_TRUE(saved.empty()) << "announced only at the first event after the commit that reached it";
    Hooks().IncreaseDailyQuestByType(DailyQuestType::LevelPassed, 1);
    ASSERT_EQ(saved.size(), 1u);
    // The fourth event finds 3 stored and announces the quest, still showing 3/3, as its own step
    // is only pending.
    EXPECT_EQ(saved[0], "DAILY_QUEST_1_2 " + Quest(DailyQuestType::LevelPassed).Title() + " 3/3");
    // 0.09 s and then 0.02 s more make 0.11 s, so the two checks lie on either side of the 0.1 s
    // delay.
    run->engine.Advance(0.09);
    EXPECT_EQ(asked, 0);
    run->engine.Advance(0.02);
    EXPECT_EQ(asked, 1) << "the toast is asked to show 0.1 s later";

    Data::SetBool("DAILY_QUEST_1_2ShownNoti", true); // what the toast stores once it has shown it
    // The quest is still complete at this event; the stored flag is what keeps it from being
    // announced again. The 0.2 s that follow would be long enough for a second request to arrive.
    Hooks().IncreaseDailyQuestByType(DailyQuestType::LevelPassed, 1);
    run->engine.Advance(0.2);
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_EQ(asked, 1);
}

TEST_F(DailyQuestsTest, AClaimPaysTheBonusThroughTheCoinFlightAndOutlivesARestart)
{
    Data::SetCoinTotal(100);
    EXPECT_FALSE(Quests().Claim("DAILY_QUEST_1_1", *run->flight)) << "not logged in today yet";
    Hooks().IncreaseDailyQuestByType(DailyQuestType::LogIntoTheGame, 1);
    EXPECT_TRUE(Quests().HasNoti());
    int ticks = 0;
    // Subscribed only after SetCoinTotal(100), so that change is not among the ticks.
    EventController::CoinTotalChanged().Subscribe(this, "ticks", [&] { ++ticks; });

    ASSERT_TRUE(Quests().Claim("DAILY_QUEST_1_1", *run->flight, run->from));
    // The claim is stored before payment, so a second claim during the flight is refused and the
    // bonus cannot be paid twice.
    EXPECT_TRUE(Quest(DailyQuestType::LogIntoTheGame).IsClaimed()) << "stored before the coins land";
    EXPECT_FALSE(Quests().HasNoti());
    EXPECT_FALSE(Quests().Claim("DAILY_QUEST_1_1", *run->flight)) << "once only";
    EXPECT_FALSE(Quests().Claim("DAILY_QUEST_2_1", *run->flight)) << "not today's";
    run->LetCoinsLand();
    // The 100 from the start plus the quest's bonus of 50.
    EXPECT_EQ(Data::CoinTotal(), 150);
    EXPECT_EQ(ticks, run->flight->NumberCoin + 1) << "one per coin, then the final total";
    EXPECT_TRUE(Data::IsClaimFirstDailyQuest());
    std::vector<std::string> analytics;
    for (const AnalyticsEvent& event : run->services.Log.Analytics) {
        analytics.push_back(event.Name);
    }
    // The whole list is compared, so the three refused claims must have logged nothing, and the
    // general event comes before the one for the first claim.
    EXPECT_EQ(analytics, (std::vector<std::string>{"CLAIM_DAILY_QUEST", "CLAIM_FIRST_DAILY_QUEST"}));

    // An hour later is still day 0, so start-up has no reason to clear this list and the claim
    // must be read back from the file.
    Launch(Day(0, std::chrono::minutes(60)));
    EXPECT_TRUE(Quest(DailyQuestType::LogIntoTheGame).IsClaimed());
    EXPECT_EQ(Data::CoinTotal(), 150);
    EXPECT_FALSE(Quests().Claim("DAILY_QUEST_1_1", *run->flight));
}
