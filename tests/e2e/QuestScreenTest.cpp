/*
 * Drives a running game through JSON commands and checks the daily quest screen, the achievements
 * beside it, the menu badges and the quest toast. Each test starts the game on a fresh folder at a
 * fixed date and steps past the loading screen before it touches the menu. Progress is written
 * into the store with Set; results are read back from the reported state, the badges and objects
 * found by path. Game time is stepped by the tests, so fades, coin flights and slides can be
 * checked at chosen moments.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "WinLoopSteps.h"

namespace brimvale::testing::quest_screen_test {

using namespace brimvale::testing::winloop;
using nlohmann::json;

namespace {

// Holds the tab buttons. The quest and achievement lists are popups of their own, so a tab swaps
// the list while paths under this prefix stay valid.
const std::string Frame = "PopupCanvas/AchievementDailyQuestPopup/Panel/";
// A row's zero-based index is appended directly: QuestRows + "0" is the first quest.
const std::string QuestRows = "PopupCanvas/DailyQuestPopup/Panel/List/Content/DailyQuestItem";
const std::string AchievementRows = "PopupCanvas/AchievementPopup/Panel/List/Content/AchievementItem";
const std::string GiftClaim = "PopupCanvas/AchievementGiftPopup/Panel/ClaimButton";
// The first day's list starts with a log-in (counted at each start of a level, target 1, 50 coins).
const std::string LoginQuest = "DAILY_QUEST_1_1";

json Popups(DriverProcess& game)
{
    return State(game)["popups"];
}

// Compares whole names, because "AchievementDailyQuestPopup" ends in "DailyQuestPopup" and a
// substring search would take one for the other.
bool Shown(DriverProcess& game, const std::string& popup)
{
    for (const json& name : Popups(game)) {
        if (name == popup) {
            return true;
        }
    }
    return false;
}

// A button with no entry counts as dark, so a false result tells most beside a true one for the
// same path.
bool Lit(DriverProcess& game, const std::string& button)
{
    return State(game)["badges"]["buttons"].value(button, false);
}

int Coins(DriverProcess& game)
{
    return State(game)["coins"].get<int>();
}

// An ASSERT leaves just the function it stands in, which has to return void. Calls to such helpers
// are wrapped in ASSERT_NO_FATAL_FAILURE where the test must stop with them.
void Set(DriverProcess& game, const std::string& key, int value)
{
    ASSERT_TRUE(game.Send({{"cmd", "set"}, {"key", key}, {"int", value}})["ok"]);
}

// The menu is built again, so its badges ask their features afresh (a store write through the
// driver raises no event).
void BackHome(DriverProcess& game)
{
    ASSERT_TRUE(game.Send({{"cmd", "load"}, {"scene", "HomeScene"}})["ok"]);
    Step(game, 0.2);
}

void OpenQuests(DriverProcess& game)
{
    ASSERT_TRUE(Click(game, "Canvas/QuestButton")["ok"]);
    // Lets the fade-in pass, since a popup does not answer taps before that.
    Step(game, 0.4);
    ASSERT_TRUE(Shown(game, "DailyQuestPopup")) << Popups(game);
}

// Taps a claim and waits for the coins to land on `total`, one by one.
void ClaimAndLand(DriverProcess& game, const std::string& row, int total)
{
    ASSERT_TRUE(Click(game, row + "/Button/ButtonActive")["ok"]);
    Step(game, 0.3);
    // `total` is the whole balance after the claim, not the reward. Coins paid in one go would
    // already have reached it here.
    EXPECT_LT(Coins(game), total) << "the coins arrive one by one";
    ASSERT_TRUE(StepUntil(game, 5, [&] { return Coins(game) == total; })) << State(game);
}

// Searches by name under the canvas. The reply carries the toast's full path, which the tests use
// to read its number and to tap it.
json Toast(DriverProcess& game)
{
    return game.Send({{"cmd", "find"}, {"under", "QuestToastCanvas"}, {"name", "NotiQuest"}});
}

} // namespace

// In the seasonal event's weeks, so the event's button and the lucky spin are on the menu too.
TEST(QuestScreen, OnAFreshStartEveryHomeButtonOpensAPopupAndTheBackKeyClosesIt)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-11-20T12:00:00"});
    // Loading takes about two seconds, so after three the home screen is up and its buttons can be
    // clicked.
    Step(game, 3);
    ASSERT_EQ(State(game)["scene"], "HomeScene");
    const std::vector<std::string> buttons{"SettingsButton", "DailyRewardButton", "QuestButton",  "EventButton",
                                           "SocialButton",   "LuckySpinButton",   "ShopButton",   "SkinButton",
                                           "CastleButton",   "LibraryButton",     "RankButton"};
    for (const std::string& button : buttons) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Click(game, "Canvas/" + button)["ok"]);
        Step(game, 0.4);
        EXPECT_FALSE(Popups(game).empty()) << "nothing opened";
        // One press must empty the whole list, whatever the button opened. A popup left behind
        // would also cover the next button in the loop.
        ASSERT_TRUE(game.Send({{"cmd", "back"}})["ok"]);
        Step(game, 0.1);
        EXPECT_TRUE(Popups(game).empty()) << Popups(game);
    }
}

// Follows one finished quest from the lit badge through the claim and the coin flight to the spent
// row, with the unfinished second quest as the contrast.
TEST(QuestScreen, AClaimedQuestPaysThroughTheCoinFlightAndItsBadgeGoesOut)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
    Step(game, 3);
    EXPECT_FALSE(Lit(game, "Canvas/QuestButton"));
    // The key is built around the quest's id, and a count of 1 meets the log-in quest's target of
    // 1.
    Set(game, "NUMBER_CURRENT" + LoginQuest + "DailyQuest", 1);
    ASSERT_NO_FATAL_FAILURE(BackHome(game));
    EXPECT_TRUE(Lit(game, "Canvas/QuestButton"));
    ASSERT_NO_FATAL_FAILURE(OpenQuests(game));
    EXPECT_TRUE(Lit(game, Frame + "DailyQuestButton"));
    const std::string row = QuestRows + "0";
    EXPECT_EQ(Find(game, row + "/ProgressBar/Number")["text"], "1/1");
    EXPECT_EQ(Find(game, row + "/ProgressBar/Progress")["fill"], 1.0);
    EXPECT_TRUE(Active(game, row + "/BackgroundActive"));
    EXPECT_FALSE(Active(game, QuestRows + "1/Button/ButtonActive")) << "the second quest is not done";
    EXPECT_TRUE(Active(game, QuestRows + "1/Button/ButtonDeactive"));
    // Reading the log empties it, so the analytics read after the claim hold nothing from the
    // start-up.
    game.Send({{"cmd", "log"}});

    ASSERT_NO_FATAL_FAILURE(ClaimAndLand(game, row, 50));
    EXPECT_TRUE(Active(game, row + "/Done"));
    EXPECT_FALSE(Active(game, row + "/Button"));
    // There is no BackHome before this check: the badge has to go out on the menu that is already
    // built.
    EXPECT_FALSE(Lit(game, "Canvas/QuestButton")) << "the coins' arrival darkens the menu's badge";
    EXPECT_FALSE(Lit(game, Frame + "DailyQuestButton"));
    const std::vector<std::string> analytics = Names(game.Send({{"cmd", "log"}})["analytics"]);
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "CLAIM_DAILY_QUEST"), 1);
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "CLAIM_FIRST_DAILY_QUEST"), 1);
    EXPECT_FALSE(Click(game, row + "/Button/ButtonActive")["ok"]) << "a claimed quest has no claim";
    EXPECT_EQ(State(game)["dailyQuests"]["quests"][0]["claimed"], true);
}

// Two achievements are claimed already; a third reaches the first milestone (3).
TEST(QuestScreen, ReachingAnAchievementMilestoneOffersItsHeroSkinAfterTheCoinsHaveLanded)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
    Step(game, 3);
    // Two claimed flags give "Complete 2/18", and the count of 100 makes the first row claimable.
    // Claiming it gives 2 + 1 = 3, the first milestone. The writes come before the quest screen
    // opens, so it already shows them.
    Set(game, "ACHIEVEMENT_WOLF_ENEMYClaimed", 1);
    Set(game, "ACHIEVEMENT_DEMON_ENEMYClaimed", 1);
    Set(game, "NUMBER_CURRENTACHIEVEMENT_NORMAL_ENEMYAchievement", 100);
    ASSERT_NO_FATAL_FAILURE(OpenQuests(game));
    ASSERT_TRUE(Click(game, Frame + "AchievementButton/AchievementButtonActive")["ok"]);
    Step(game, 0.4);
    ASSERT_TRUE(Shown(game, "AchievementPopup")) << Popups(game);
    EXPECT_FALSE(Shown(game, "DailyQuestPopup"));
    const std::string bar = "PopupCanvas/AchievementPopup/Panel/ProgressGroup/";
    EXPECT_EQ(Find(game, bar + "Text")["text"], "Complete 2/18");
    EXPECT_TRUE(Active(game, bar + "Milestone0/Hero"));
    EXPECT_FALSE(Active(game, bar + "Milestone0/DoneIcon"));

    ASSERT_NO_FATAL_FAILURE(ClaimAndLand(game, AchievementRows + "0", 200));
    EXPECT_EQ(Find(game, bar + "Text")["text"], "Complete 3/18");
    // ClaimAndLand returned once the balance was complete, so this wait covers only the gap
    // between the last coin and the gift.
    ASSERT_TRUE(StepUntil(game, 1, [&] { return Shown(game, "AchievementGiftPopup"); })) << Popups(game);
    EXPECT_FALSE(Shown(game, "AchievementDailyQuestPopup")) << "the quest screen makes way for the gift";
    Step(game, 0.4);
    const json skinName = Find(game, "PopupCanvas/AchievementGiftPopup/Panel/SkinName");
    // Which skin is offered is left open; the test asks only that it has a name.
    EXPECT_FALSE(skinName["text"].get<std::string>().empty());

    ASSERT_TRUE(Click(game, GiftClaim)["ok"]);
    Step(game, 0.1);
    const json state = State(game);
    EXPECT_TRUE(state["popups"].empty()) << state["popups"];
    EXPECT_EQ(state["achievements"]["milestones"][0]["claimed"], true);
    EXPECT_NE(state["player"]["skinHero"], "hero_default") << "the skin is worn";
    // Opens the screen anew to see that the claimed milestone is drawn as done, with the hero
    // picture gone.
    ASSERT_NO_FATAL_FAILURE(OpenQuests(game));
    ASSERT_TRUE(Click(game, Frame + "AchievementButton/AchievementButtonActive")["ok"]);
    Step(game, 0.4);
    EXPECT_FALSE(Active(game, bar + "Milestone0/Hero"));
    EXPECT_TRUE(Active(game, bar + "Milestone0/DoneIcon"));
}

// The log-in quest is done at the first start of a level; the very first level shows no toast.
TEST(QuestScreen, ADoneQuestShowsItsToastOnceAndATapOpensTheQuestScreen)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
    Step(game, 3);
    ASSERT_NO_FATAL_FAILURE(Play(game));
    EXPECT_FALSE(Toast(game)["exists"]) << "no toast during the very first level";
    EXPECT_EQ(State(game)["dailyQuests"]["quests"][0]["shownNoti"], false);

    ASSERT_NO_FATAL_FAILURE(BackHome(game));
    // Level indexes start at 0, so 1 is the second level, where toasts are allowed.
    Set(game, "INDEX_LEVEL_CURRENT", 1);
    ASSERT_NO_FATAL_FAILURE(Play(game));
    json toast = Toast(game);
    ASSERT_TRUE(toast["exists"]) << "the quest still waiting is announced at its next count";
    // The log-in has been counted at two level starts by now, yet the text stays at the target,
    // 1/1.
    EXPECT_EQ(Find(game, toast["path"].get<std::string>() + "/Number")["text"], "1/1");
    EXPECT_EQ(State(game)["dailyQuests"]["quests"][0]["shownNoti"], true);
    ASSERT_TRUE(Click(game, toast["path"].get<std::string>())["ok"]);
    Step(game, 0.4);
    EXPECT_TRUE(Shown(game, "AchievementDailyQuestPopup")) << Popups(game);
    EXPECT_FALSE(Toast(game)["exists"]) << "a tapped toast slides out at once";

    ASSERT_NO_FATAL_FAILURE(BackHome(game));
    // The level index is still 1, so the silence comes from the quest's shownNoti mark and not
    // from the first-level rule.
    ASSERT_NO_FATAL_FAILURE(Play(game));
    EXPECT_FALSE(Toast(game)["exists"]) << "a quest is announced once";
}

// Left alone, a toast slides in (asked for 0.1 s after the count, 0.3 s to come in), stays two
// seconds and slides out (0.3 s).
TEST(QuestScreen, AnUntouchedToastLeavesByItself)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
    Step(game, 3);
    Set(game, "INDEX_LEVEL_CURRENT", 1);
    ASSERT_NO_FATAL_FAILURE(Play(game)); // 0.5 s
    ASSERT_TRUE(Toast(game)["exists"]);
    EXPECT_EQ(Toast(game)["position"][0], 300.0) << "in at its place";
    // The toast is in place at 0.1 + 0.3 = 0.4 s and waits until 2.4 s. Play used 0.5 s, so this
    // step ends at 2.2 s, still inside the wait.
    Step(game, 1.7);
    EXPECT_EQ(Toast(game)["position"][0], 300.0) << "still waiting";
    // Now at 2.6 s, between the start of the slide-out at 2.4 s and its end at 2.7 s. A longer
    // step could miss the movement.
    Step(game, 0.4);
    const json leaving = Toast(game);
    ASSERT_TRUE(leaving["exists"]);
    EXPECT_LT(leaving["position"][0].get<double>(), 300.0) << "on its way out";
    // At 2.9 s the slide is over and the object itself must be gone, not merely out of view.
    Step(game, 0.3);
    EXPECT_FALSE(Toast(game)["exists"]);
}

} // namespace brimvale::testing::quest_screen_test
