/*
 * Checks the saved-game properties in Data against the store underneath: defaults, clamped reads,
 * keys built by the caller and the day count since the first start. Setters write to the store and
 * then raise events or hooks, which the tests record to see the order. The first-start date is
 * written by the registry during set-up, and the day tests move the wall clock relative to it.
 */
#include <string>
#include <vector>

#include "game/ShellFixture.h"
#include "game/shell/data/CoinBounds.h"
#include "game/shell/data/Constants.h"
#include "game/shell/data/Data.h"
#include "game/shell/data/FirstStartDate.h"
#include "game/shell/events/EventController.h"

using namespace brimvale;
using namespace brimvale::game;
using DataTest = brimvale::testing::ShellTest;

TEST_F(DataTest, FreshInstallReadsTheDefaults)
{
    EXPECT_EQ(Data::IndexLevelCurrent(), 0);
    EXPECT_EQ(Data::CoinTotal(), 0);
    EXPECT_TRUE(Data::SoundState());
    EXPECT_TRUE(Data::MusicState());
    EXPECT_FALSE(Data::VibrateState());
    // The expected names come from the configs. If a config had no default, value() would throw
    // and fail the test.
    EXPECT_EQ(Data::SkinHeroCurrent(), Assets().hero.DefaultSkinName().value());
    EXPECT_EQ(Data::SkinPrincessCurrent(), Assets().princess.DefaultSkinName().value());
    EXPECT_EQ(Data::WorldCurrent(), Assets().universe.DefaultWorldType().value());
    EXPECT_EQ(Data::PlayerId(), "");
    EXPECT_EQ(Data::CustomId(), "");
    EXPECT_FALSE(store.HasKey("INDEX_LEVEL_CURRENT")); // reading never writes
}

TEST_F(DataTest, BooleansReadTrueOnlyAboveZero)
{
    const std::vector<std::pair<int, bool>> cases{{5, true}, {1, true}, {0, false}, {-1, false}};
    for (const auto& [stored, expected] : cases) {
        store.SetInt("FLAG", stored);
        // The fallback is the opposite of the expected answer, so a read that ignored the stored
        // number would fail. For a stored 0 the fallback is true and the answer must still be
        // false.
        EXPECT_EQ(Data::GetBool("FLAG", !expected), expected) << stored;
    }
    Data::SetBool("FLAG", true);
    EXPECT_EQ(store.GetInt("FLAG", 0), 1);
}

// A wallet edited past the bound reads as held to it, so the sums of prizes and prices the game
// forms from it stay within 32 bits; the stored value stays as it was until the game writes.
TEST_F(DataTest, TheWalletIsHeldWithinItsBound)
{
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int
    // literal before the minus sign applies.
    const std::vector<std::pair<int, int>> cases{
        {250, 250}, {2147483647, MaxCoinTotal}, {-2147483647 - 1, -MaxCoinTotal}};
    const std::string key(Constants::COIN_TOTAL);
    for (const auto& [stored, read] : cases) {
        store.SetInt(key, stored);
        EXPECT_EQ(Data::CoinTotal(), read) << stored;
        EXPECT_EQ(store.GetInt(key, 0), stored);
    }
    // The store still holds the lowest value from the last case. It reads as -MaxCoinTotal, so the
    // sum starts from the bound, and that sum is what gets stored.
    Data::SetCoinTotal(Data::CoinTotal() + 5 * MaxPrize);
    EXPECT_EQ(store.GetInt(key, 0), -MaxCoinTotal + 5 * MaxPrize);
    Data::SetCoinTotal(2147483647);
    EXPECT_EQ(Data::CoinTotal(), MaxCoinTotal);
}

TEST_F(DataTest, SettingTheLevelIndexRunsItsFiveStepsInOrderEvenWhenUnchanged)
{
    // Four entries stand for five steps: the write to the store leaves no entry of its own and
    // shows in the last one.
    std::vector<std::string> steps;
    services.Hooks.IncreaseAchievementByType = [&](AchievementType type, std::int32_t by) {
        steps.push_back(std::string("achievement ") + std::string(EnumToString(type)) + " +" + std::to_string(by));
    };
    services.Hooks.CommitAchievementCounters = [&] { steps.push_back("commit achievements"); };
    services.Hooks.CommitDailyQuestCounters = [&] { steps.push_back("commit quests"); };
    EventController::LevelCurrentChanged().Subscribe(this, "test", [&] {
        // The fallback of -1 would appear here if the event were raised before the index was
        // stored.
        steps.push_back("changed, stored " + std::to_string(store.GetInt("INDEX_LEVEL_CURRENT", -1)));
    });

    Data::SetIndexLevelCurrent(0);
    const std::vector<std::string> expected{"achievement PlayToLevel +1", "commit achievements", "commit quests",
                                            "changed, stored 0"};
    EXPECT_EQ(steps, expected);
}

TEST_F(DataTest, CoinSetterRaisesAfterStoringEvenForTheSameValue)
{
    int raised = 0;
    EventController::CoinTotalChanged().Subscribe(this, "test", [&] {
        EXPECT_EQ(Data::CoinTotal(), 0);
        ++raised;
    });
    // A fresh wallet already holds 0, so this is a write without a change, and it must still raise
    // the event once.
    Data::SetCoinTotal(0);
    EXPECT_EQ(raised, 1);
}

TEST_F(DataTest, KeyedByCallerPropertiesUseTheSlotWithNothingAdded)
{
    Data::IdCheckUnlocked() = "CASTLE_Earth_2";
    Data::SetIsUnlocked(true);
    // The caller's text is the whole key here, whereas the number below is stored under a
    // NUMBER_CURRENT prefix.
    EXPECT_EQ(store.GetInt("CASTLE_Earth_2", 0), 1);
    EXPECT_TRUE(Data::IsUnlocked());

    Data::IdNumberCurrent() = std::string("KillEnemy") + "DailyQuest";
    Data::SetNumberCurrent(7);
    EXPECT_EQ(store.GetInt("NUMBER_CURRENTKillEnemyDailyQuest", 0), 7);
    Data::IdNumberCurrent().clear();
    // The 7 belongs to the KillEnemyDailyQuest key, so it must not show once the id has changed.
    EXPECT_EQ(Data::NumberCurrent(), 0);
}

TEST_F(DataTest, TotalDaysCountsWholeDaysSinceTheFirstStart)
{
    const engine::LocalTime start = engine::MakeLocalTime(2026, 3, 14, 9, 30, 0);
    // The cases below are offsets from this moment. If the registry had stored another date they
    // would all be off, so the test stops here.
    ASSERT_EQ(Data::DateTimeStart(), FormatFirstStartDate(start)); // written by the registry
    // Part days are dropped: 23:59 hours give 0 and 47:59 give 1, while exactly 24 hours give 1.
    const std::vector<std::pair<std::chrono::seconds, int>> cases{
        {std::chrono::seconds(0), 0},
        {std::chrono::hours(23) + std::chrono::minutes(59), 0},
        {std::chrono::hours(24), 1},
        {std::chrono::hours(47) + std::chrono::minutes(59), 1},
        {std::chrono::hours(24 * 30), 30},
    };
    for (const auto& [since, days] : cases) {
        engine.Wall().Set(start + since);
        EXPECT_EQ(Data::TotalDays(), days) << since.count();
    }
}

TEST_F(DataTest, UnreadableFirstStartDateCountsAsNowAndIsRewritten)
{
    // Dots and the day first, where the stored form is month/day/year with slashes, so it cannot
    // be parsed.
    Data::SetDateTimeStart("14.03.2026 09:30:00");
    engine.Wall().Set(engine::MakeLocalTime(2026, 5, 1, 12, 0, 0));
    EXPECT_EQ(Data::TotalDays(), 0);
    EXPECT_EQ(Data::DateTimeStart(), "05/01/2026 12:00:00");
    engine.Wall().Set(engine::MakeLocalTime(2026, 5, 3, 12, 0, 0));
    // Counted from the rewritten 1 May. Counting from 14 March would have given 50.
    EXPECT_EQ(Data::TotalDays(), 2);
}

TEST_F(DataTest, FirstStartDateIsWrittenOnceInTheLifeOfAnInstallation)
{
    const std::string first = Data::DateTimeStart();
    // The clock is moved on before the second start, so a rewritten date would differ from the
    // first.
    engine.Wall().Set(engine::MakeLocalTime(2027, 1, 1, 0, 0, 0));
    // A later start: a new registry on the same store.
    engine.CreateObject("Managers2")->AddComponent<ConfigController>(Assets());
    EXPECT_EQ(Data::DateTimeStart(), first);
}
