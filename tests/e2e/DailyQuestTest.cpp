#include <string>

#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "WinLoopSteps.h"

namespace brimvale::testing::daily_quest_test {

using namespace brimvale::testing::winloop;
using nlohmann::json;

namespace {

// Two roads of the same shape: the hero (power 10), two wolves (1 and 2) and the goblin the level
// asks for, power 30 on the first (always lost) and 5 on the second (won once the wolves are down).
const std::string LostLevel = BRIMVALE_SOURCE_DIR "/tests/e2e/data/two_wolves_lose.tmj";
const std::string WonLevel = BRIMVALE_SOURCE_DIR "/tests/e2e/data/two_wolves_win.tmj";
constexpr int WolfA = 3;
constexpr int WolfB = 4;
constexpr int Goblin = 5;

// The second day's list holds WolfEnemy 5 and LevelPassed 5.
const std::string WolfQuest = "DAILY_QUEST_2_3";
const std::string LevelQuest = "DAILY_QUEST_2_2";

json QuestOf(const json& state, const std::string& id)
{
    for (const json& quest : state["dailyQuests"]["quests"]) {
        if (quest["id"] == id) {
            return quest;
        }
    }
    ADD_FAILURE() << "no quest " << id << " today: " << state["dailyQuests"];
    return json::object();
}

json AchievementOf(const json& state, const std::string& type)
{
    for (const json& achievement : state["achievements"]["items"]) {
        if (achievement["type"] == type) {
            return achievement;
        }
    }
    ADD_FAILURE() << "no achievement of kind " << type;
    return json::object();
}

void SetClock(DriverProcess& game, const std::string& now)
{
    ASSERT_TRUE(game.Send({{"cmd", "clock"}, {"now", now}})["ok"]);
}

} // namespace

// The first start is at 10:00, so each day of quests begins at 10:00.
TEST(DailyQuestTest, AReplayDropsTheKillsAWinStoresThemAndTheNextDayBringsTheNextList)
{
    TempDir dir;
    const auto assets = AssetsWithLevels(dir.Path(), json::array({LostLevel, WonLevel, "movement_run.tmj"}));
    DriverProcess game(dir.Path(), {"--assets", assets.string(), "--now", "2026-12-23T10:00:00"});
    Step(game, 0.5);
    EXPECT_EQ(State(game)["dailyQuests"]["list"], 0);
    SetClock(game, "2026-12-24T10:00:00");
    json state = State(game);
    ASSERT_EQ(state["dailyQuests"]["day"], 1);
    ASSERT_EQ(state["dailyQuests"]["list"], 1);
    EXPECT_EQ(QuestOf(state, WolfQuest)["target"], 5);

    // Two wolves, then the goblin is too strong: the replay drops both kills.
    ASSERT_NO_FATAL_FAILURE(Play(game));
    ASSERT_NO_FATAL_FAILURE(Kill(game, WolfA));
    ASSERT_NO_FATAL_FAILURE(Kill(game, WolfB));
    state = State(game);
    EXPECT_EQ(QuestOf(state, WolfQuest)["temp"], 2);
    EXPECT_EQ(QuestOf(state, WolfQuest)["count"], 0);
    EXPECT_EQ(AchievementOf(state, "WolfEnemy")["temp"], 2);
    ASSERT_TRUE(game.Send({{"cmd", "tap"}, {"target", Goblin}})["ok"]);
    ASSERT_TRUE(StepUntil(game, 8, [&] { return State(game)["level"]["result"] == "lost"; }));
    ASSERT_TRUE(StepUntil(game, 2, [&] { return Active(game, LosePanel + "TapToReplayButton"); }));
    ASSERT_TRUE(Click(game, LosePanel + "TapToReplayButton")["ok"]);
    Step(game, 0.5);
    state = State(game);
    EXPECT_EQ(state["levelIndex"], 0);
    EXPECT_EQ(QuestOf(state, WolfQuest)["temp"], 0);
    EXPECT_EQ(QuestOf(state, WolfQuest)["count"], 0) << "the wolf quest is where it was";
    EXPECT_EQ(AchievementOf(state, "WolfEnemy")["temp"], 0);
    EXPECT_EQ(AchievementOf(state, "WolfEnemy")["count"], 0);
    EXPECT_EQ(QuestOf(state, "DAILY_QUEST_2_1")["count"], 1) << "the log-in counts at once and stays";

    // The next level of the list is won the same way; continuing stores the counts.
    ASSERT_TRUE(game.Send({{"cmd", "set"}, {"key", "INDEX_LEVEL_CURRENT"}, {"int", 1}})["ok"]);
    ASSERT_NO_FATAL_FAILURE(Play(game));
    ASSERT_EQ(State(game)["level"]["name"], "two_wolves_win");
    ASSERT_NO_FATAL_FAILURE(Kill(game, WolfA));
    ASSERT_NO_FATAL_FAILURE(Kill(game, WolfB));
    ASSERT_TRUE(game.Send({{"cmd", "tap"}, {"target", Goblin}})["ok"]);
    ASSERT_TRUE(StepUntil(game, 12, [&] { return Active(game, ContinueButton); })) << State(game);
    state = State(game);
    EXPECT_EQ(QuestOf(state, WolfQuest)["count"], 0) << "nothing is stored before moving on";
    EXPECT_EQ(QuestOf(state, LevelQuest)["temp"], 1);
    ASSERT_TRUE(Click(game, ContinueButton)["ok"]);
    Step(game, 0.5);
    state = State(game);
    EXPECT_EQ(state["levelIndex"], 2);
    EXPECT_EQ(QuestOf(state, WolfQuest)["count"], 2);
    EXPECT_EQ(QuestOf(state, WolfQuest)["temp"], 0);
    EXPECT_EQ(QuestOf(state, LevelQuest)["count"], 1);
    EXPECT_EQ(AchievementOf(state, "WolfEnemy")["count"], 2);
    EXPECT_EQ(game.Send({{"cmd", "get"}, {"key", "NUMBER_CURRENT" + WolfQuest + "DailyQuest"}, {"type", "int"}})["value"], 2);

    // Midnight does not turn the day; 10:00 does, with the third list and nothing counted on it.
    SetClock(game, "2026-12-25T09:59:59");
    state = State(game);
    EXPECT_EQ(state["dailyQuests"]["list"], 1);
    EXPECT_EQ(QuestOf(state, WolfQuest)["count"], 2);
    SetClock(game, "2026-12-25T10:00:00");
    state = State(game);
    ASSERT_EQ(state["dailyQuests"]["list"], 2);
    for (const json& quest : state["dailyQuests"]["quests"]) {
        EXPECT_EQ(quest["count"], 0) << quest;
        EXPECT_EQ(quest["temp"], 0) << quest;
        EXPECT_EQ(quest["claimed"], false) << quest;
    }
    EXPECT_EQ(AchievementOf(state, "WolfEnemy")["count"], 2) << "achievements are never reset";
    game.Quit();

    // The next start on that day clears yesterday's list, ready for its next turn in the cycle.
    DriverProcess again(dir.Path(), {"--assets", assets.string(), "--now", "2026-12-25T10:05:00"});
    Step(again, 0.5);
    EXPECT_EQ(again.Send({{"cmd", "get"}, {"key", "NUMBER_CURRENT" + WolfQuest + "DailyQuest"}, {"type", "int"}})["value"], 0);
    EXPECT_EQ(AchievementOf(State(again), "WolfEnemy")["count"], 2);
    again.Quit();
}

} // namespace brimvale::testing::daily_quest_test
