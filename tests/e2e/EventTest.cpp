#include <string>

#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "WinLoopSteps.h"

namespace brimvale::testing::event_test {

using namespace brimvale::testing::winloop;
using nlohmann::json;

namespace {

// The two wolves of the win and lose fixtures, each carrying an event token; the goblin is the
// goal (30 on the lost level, 5 on the won one).
const std::string LostLevel = BRIMVALE_SOURCE_DIR "/tests/e2e/data/pumpkin_wolves_lose.tmj";
const std::string WonLevel = BRIMVALE_SOURCE_DIR "/tests/e2e/data/pumpkin_wolves_win.tmj";
constexpr int WolfA = 3;
constexpr int WolfB = 4;
constexpr int Goblin = 5;

const std::string Counter = "Canvas/HLWPumpkinTotal/Text";
const std::string GiftRow = "PopupCanvas/HLWPopup/Panel/HLWPopupItem0/";

// The path of the first token still in the level, or "" when none is left.
std::string FirstToken(DriverProcess& game)
{
    const json found = game.Send({{"cmd", "find"}, {"under", "GameScreen"}, {"name", "HLWPumpkin"}});
    return found.value("exists", false) ? found["path"].get<std::string>() : "";
}

} // namespace

TEST(EventTest, TokensCountOnlyOnContinueAndTheGiftPaysOnceInsideTheWindow)
{
    TempDir dir;
    const auto assets = AssetsWithLevels(dir.Path(), json::array({LostLevel, WonLevel}));
    DriverProcess game(dir.Path(), {"--assets", assets.string(), "--now", "2026-11-25T10:00:00"});
    Step(game, 0.5);
    json state = State(game);
    ASSERT_EQ(state["event"]["running"], true) << state["event"];
    EXPECT_EQ(state["event"]["timeLeft"], "6d 13h");

    // The tokens fly at each death and are dropped by the replay.
    ASSERT_NO_FATAL_FAILURE(Play(game));
    ASSERT_NE(FirstToken(game).find("wolf_a"), std::string::npos) << FirstToken(game);
    ASSERT_TRUE(game.Send({{"cmd", "tap"}, {"target", WolfA}})["ok"]);
    ASSERT_TRUE(StepUntil(game, 8, [&] { return State(game)["event"]["shown"] == 1; }));
    EXPECT_EQ(Find(game, Counter)["text"], "1") << "the counter moves as the token leaves";
    EXPECT_NE(FirstToken(game).find("wolf_a"), std::string::npos) << "the token is still on its way";
    ASSERT_TRUE(StepUntil(game, 8, [&] {
        const json now = State(game);
        return Dead(now, WolfA) && now["hero"]["state"] == "Wait";
    }));
    EXPECT_NE(FirstToken(game).find("wolf_b"), std::string::npos) << "the first token has landed";
    ASSERT_NO_FATAL_FAILURE(Kill(game, WolfB));
    state = State(game);
    EXPECT_EQ(state["event"]["shown"], 2);
    EXPECT_EQ(state["event"]["total"], 0);
    ASSERT_TRUE(game.Send({{"cmd", "tap"}, {"target", Goblin}})["ok"]);
    ASSERT_TRUE(StepUntil(game, 8, [&] { return State(game)["level"]["result"] == "lost"; }));
    ASSERT_TRUE(StepUntil(game, 2, [&] { return Active(game, LosePanel + "TapToReplayButton"); }));
    ASSERT_TRUE(Click(game, LosePanel + "TapToReplayButton")["ok"]);
    Step(game, 0.5);
    EXPECT_EQ(State(game)["event"]["shown"], 0);
    EXPECT_EQ(Find(game, Counter)["text"], "0");

    // Won: the count shows at once, the total moves only on continue.
    ASSERT_TRUE(game.Send({{"cmd", "set"}, {"key", "INDEX_LEVEL_CURRENT"}, {"int", 1}})["ok"]);
    ASSERT_NO_FATAL_FAILURE(Play(game));
    ASSERT_NO_FATAL_FAILURE(Kill(game, WolfA));
    ASSERT_NO_FATAL_FAILURE(Kill(game, WolfB));
    ASSERT_TRUE(game.Send({{"cmd", "tap"}, {"target", Goblin}})["ok"]);
    ASSERT_TRUE(StepUntil(game, 12, [&] { return Active(game, ContinueButton); })) << State(game);
    state = State(game);
    EXPECT_EQ(state["event"]["shown"], 2);
    EXPECT_EQ(state["event"]["total"], 0);
    ASSERT_TRUE(Click(game, ContinueButton)["ok"]);
    Step(game, 0.5);
    EXPECT_EQ(State(game)["event"]["total"], 2);
    EXPECT_EQ(game.Send({{"cmd", "get"}, {"key", "TURKEY_TOTAL"}, {"type", "int"}})["value"], 2);

    // The gift: not at 49, claimable at 50, 10,000 coins at the end of the flight, once.
    ASSERT_TRUE(game.Send({{"cmd", "set"}, {"key", "TURKEY_TOTAL"}, {"int", 49}})["ok"]);
    ASSERT_TRUE(game.Send({{"cmd", "load"}, {"scene", "HomeScene"}})["ok"]);
    Step(game, 0.5);
    ASSERT_TRUE(Click(game, "Canvas/EventButton")["ok"]);
    Step(game, 0.5);
    EXPECT_FALSE(Active(game, GiftRow + "EnableButton"));
    EXPECT_TRUE(Active(game, GiftRow + "DisableButton"));
    EXPECT_EQ(Find(game, "PopupCanvas/HLWPopup/Panel/Total/PumpkinTotalText")["text"], "49");
    ASSERT_TRUE(Click(game, "PopupCanvas/HLWPopup/Panel/CloseButton")["ok"]);
    Step(game, 0.5);

    ASSERT_TRUE(game.Send({{"cmd", "set"}, {"key", "TURKEY_TOTAL"}, {"int", 50}})["ok"]);
    const int coins = State(game)["coins"].get<int>();
    ASSERT_TRUE(Click(game, "Canvas/EventButton")["ok"]);
    Step(game, 0.5);
    ASSERT_TRUE(Active(game, GiftRow + "EnableButton"));
    ASSERT_TRUE(Click(game, GiftRow + "EnableButton")["ok"]);
    ASSERT_TRUE(StepUntil(game, 5, [&] { return State(game)["coins"] == coins + 10000; })) << State(game)["coins"];
    Step(game, 1);
    EXPECT_EQ(State(game)["coins"], coins + 10000);
    EXPECT_TRUE(Active(game, GiftRow + "IconDone"));
    EXPECT_FALSE(Active(game, GiftRow + "EnableButton"));
    EXPECT_EQ(State(game)["event"]["total"], 50) << "a claim never lowers the total";

    // The first skin row at its threshold: the skin is the player's, and the congratulation says so.
    ASSERT_TRUE(Click(game, "PopupCanvas/HLWPopup/Panel/CloseButton")["ok"]);
    Step(game, 0.5);
    ASSERT_TRUE(game.Send({{"cmd", "set"}, {"key", "TURKEY_TOTAL"}, {"int", 100}})["ok"]);
    ASSERT_TRUE(Click(game, "Canvas/EventButton")["ok"]);
    Step(game, 0.5);
    const std::string skinRow = "PopupCanvas/HLWPopup/Panel/HLWPopupItem1/";
    ASSERT_TRUE(Click(game, skinRow + "EnableButton")["ok"]);
    Step(game, 0.5);
    EXPECT_TRUE(Active(game, "PopupCanvas/CongratPopup/Panel/Hero")) << "the hero's skin shows on the hero";
    EXPECT_EQ(Find(game, "PopupCanvas/CongratPopup/Panel/NameSkin")["text"], "Hero Skin");
    EXPECT_TRUE(Active(game, skinRow + "IconDone"));

    // On 2 December the event is over and its button is gone.
    ASSERT_TRUE(game.Send({{"cmd", "clock"}, {"now", "2026-12-02T00:00:00"}})["ok"]);
    ASSERT_TRUE(game.Send({{"cmd", "load"}, {"scene", "HomeScene"}})["ok"]);
    Step(game, 0.5);
    EXPECT_EQ(State(game)["event"]["running"], false);
    EXPECT_FALSE(Active(game, "Canvas/EventButton"));
}

// The board from the event screen on a fresh install: the login first, then the board with the
// player's posted total; after the event the home screen pays the board's prize once.
TEST(EventTest, TheBoardRanksThePlayerAndTheHomeScreenPaysTheTopHundredOnceAfterTheEvent)
{
    const std::string Board = "PopupCanvas/HLWRankPopup/Panel/";
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-11-25T10:00:00"});
    Step(game, 3);
    ASSERT_TRUE(game.Send({{"cmd", "set"}, {"key", "TURKEY_TOTAL"}, {"int", 77}})["ok"]);
    ASSERT_TRUE(Click(game, "Canvas/EventButton")["ok"]);
    Step(game, 0.5);
    ASSERT_TRUE(Click(game, "PopupCanvas/HLWPopup/Panel/Top100Button")["ok"]);
    Step(game, 0.5);
    ASSERT_TRUE(Click(game, "PopupCanvas/LoginPopup/Panel/NameInput")["ok"]);
    game.Send({{"cmd", "type"}, {"text", "Ann"}});
    ASSERT_TRUE(Click(game, "PopupCanvas/LoginPopup/Panel/OkButton")["ok"]);
    ASSERT_TRUE(StepUntil(game, 5, [&] { return State(game)["event"]["board"]["loaded"] == true; }))
        << State(game)["event"];
    Step(game, 0.5);
    EXPECT_FALSE(Active(game, "PopupCanvas/LoginPopup"));
    EXPECT_EQ(Find(game, Board + "NameText")["text"], "Ann");
    EXPECT_EQ(Find(game, Board + "RankText")["text"], "Rank: 1");
    EXPECT_EQ(Find(game, Board + "Content/Rows/RankItem0/LevelText")["text"], "77");
    EXPECT_TRUE(Active(game, Board + "Content/Rows/RankItem0/BackgroundCurrent"));
    EXPECT_FALSE(Active(game, Board + "Content/Rows/RankItem1"));
    json event = State(game)["event"];
    EXPECT_EQ(event["board"]["entries"], 1);
    EXPECT_EQ(event["top100Offered"], false) << "the event began today";
    EXPECT_EQ(event["top100Granted"], false);

    // The first arrival after the event asks the board and pays; the next asks nothing.
    ASSERT_TRUE(game.Send({{"cmd", "clock"}, {"now", "2026-12-02T00:00:00"}})["ok"]);
    ASSERT_TRUE(game.Send({{"cmd", "load"}, {"scene", "HomeScene"}})["ok"]);
    ASSERT_TRUE(StepUntil(game, 3, [&] { return Active(game, "PopupCanvas/HLWPopupGift"); })) << State(game)["event"];
    event = State(game)["event"];
    EXPECT_EQ(event["checkedTop100"], true);
    EXPECT_EQ(event["top100Granted"], true);
    EXPECT_EQ(game.Send({{"cmd", "get"}, {"key", "SKIN_PRINCESS_CURRENT"}, {"type", "string"}})["value"],
              "princess_night_queen");
    Step(game, 0.5); // faded in
    ASSERT_TRUE(Click(game, "PopupCanvas/HLWPopupGift/Panel/CloseButton")["ok"]);
    ASSERT_TRUE(game.Send({{"cmd", "load"}, {"scene", "HomeScene"}})["ok"]);
    Step(game, 1);
    EXPECT_FALSE(Active(game, "PopupCanvas/HLWPopupGift"));
}

} // namespace brimvale::testing::event_test
